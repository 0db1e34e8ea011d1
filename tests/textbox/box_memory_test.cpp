// The bare box with texts that come in from outside: a paste, a middle-click
// paste and a drop are the box's own, so later keys copy nothing, and a text
// past the box's length limit is refused whole, told once.

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

constexpr qsizetype Limit = 12;

// The ways a text comes in; the clipboard and the selection hold `text`.
void Bring(TextBox* box, const QString& way, const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
  if (way == u"Ctrl+V") QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  if (way == u"middle click")
    QTest::mouseClick(box, Qt::MiddleButton, {}, PointBefore(box, int(box->text().size())));
  if (way == u"drop") Drop(box, PointBefore(box, 0), PlainText(text).get());
  if (way == u"typed") Press(box, text);
}

}  // namespace

class BoxMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    bare_ = std::make_unique<BareBox>();
    QVERIFY(bare_->Active());
    bare_->Box()->setFocus();
  }
  void cleanup() { bare_.reset(); }
  void shouldKeepATextThatComesInAsItsOwn_data();
  void shouldKeepATextThatComesInAsItsOwn();
  void shouldRefuseATextPastItsLimit_data();
  void shouldRefuseATextPastItsLimit();

 private:
  std::unique_ptr<BareBox> bare_;
};

void BoxMemoryTest::shouldKeepATextThatComesInAsItsOwn_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Ctrl+V") << "Ctrl+V";
  QTest::newRow("drop") << "drop";
  if (QGuiApplication::clipboard()->supportsSelection())
    QTest::newRow("middle click") << "middle click";
}

// The box's buffer is not the clipboard's, and the keys after the text at
// either end write into the room it was given there.
void BoxMemoryTest::shouldKeepATextThatComesInAsItsOwn() {
  QFETCH(QString, way);
  TextBox* box = bare_->Box();
  const QString megabyte = Megabyte();
  Bring(box, way, megabyte);
  QCOMPARE(box->text(), megabyte);
  QVERIFY(box->text().constData() != QGuiApplication::clipboard()->text().constData());
  QTest::keyClick(box, Qt::Key_End);
  const QChar* start = box->text().constData();
  QTest::keyClick(box, Qt::Key_5);
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_5);
  QCOMPARE(box->text().constData(), start - 1);
  QCOMPARE(box->text(), u'5' + megabyte + u'5');
}

void BoxMemoryTest::shouldRefuseATextPastItsLimit_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("way");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("refused");
  QTest::newRow("Ctrl+V past it") << "123456"
                                  << "Ctrl+V"
                                  << "1234567" << true;
  QTest::newRow("Ctrl+V to it") << "123456"
                                << "Ctrl+V"
                                << "123456" << false;
  QTest::newRow("a drop past it") << "123456789"
                                  << "drop"
                                  << "1234" << true;
  QTest::newRow("a key past it") << "123456789012"
                                 << "typed"
                                 << "3" << true;
  QTest::newRow("a key to it") << "12345678901"
                               << "typed"
                               << "2" << false;
  if (QGuiApplication::clipboard()->supportsSelection())
    QTest::newRow("a middle click past it") << "1234567890"
                                            << "middle click"
                                            << "123" << true;
}

void BoxMemoryTest::shouldRefuseATextPastItsLimit() {
  QFETCH(QString, before);
  QFETCH(QString, way);
  QFETCH(QString, text);
  QFETCH(bool, refused);
  TextBox* box = bare_->Box();
  box->setLengthLimit(Limit);
  box->setText(before);
  QSignalSpy told(box, &TextBox::refused);
  Bring(box, way, text);
  QCOMPARE(told.count(), refused ? 1 : 0);
  if (refused) {
    QCOMPARE(box->text(), before);
  } else {
    QCOMPARE(box->text().size(), before.size() + text.size());
    QVERIFY(box->text().startsWith(before) || box->text().endsWith(before));
  }
  QCOMPARE(box->isUndoAvailable(), !refused);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxMemoryTest)
#include "box_memory_test.moc"
