// The mass window's text box, with the window's font, colours and size,
// drawn as a QLineEdit in its place draws; the box alone is tested in
// tests/textbox.

#include <QTest>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

class TextBoxTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldDrawAsALineEditDoes_data();
  void shouldDrawAsALineEditDoes();
  void shouldScrollBackAsTheTextShrinks();

 private:
  TextBox* FocusedBox() {
    TextBox* box = Box(OpenForm(Form1));
    if (box) box->setFocus();
    return box;
  }
};

void TextBoxTest::shouldDrawAsALineEditDoes_data() { AddLookRows(); }

// Pixel for pixel, with the box's font, colours and size, without the focus.
void TextBoxTest::shouldDrawAsALineEditDoes() {
  TextBox* box = Box(OpenForm(Form1));
  QVERIFY(box);
  // The row is set on the box first, then both are pictured.
  const QImage line = LookRowOnALineEdit(box);
  QCOMPARE(Picture(box), line);
}

// A text scrolled to its end, here by less than a character, and then cut
// short shows from its start again.
void TextBoxTest::shouldScrollBackAsTheTextShrinks() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  const QString text = QStringLiteral("-0.0000123456789012345");
  Press(box, text);
  box->clearFocus();
  QVERIFY(Picture(box) != LineEditPicture(box, text, 0));
  box->setFocus();
  Press(box, QStringList(6, QStringLiteral("<Backspace>")));
  box->clearFocus();
  QCOMPARE(Picture(box), LineEditPicture(box, box->text(), box->cursorPosition()));
  QCOMPARE(Picture(box), LineEditPicture(box, box->text(), 0));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::TextBoxTest)
#include "text_box_test.moc"
