#pragma once

// What every test of a text box shares, with a window or without: keys typed
// and pressed as a user does, a widget's picture, and a QLineEdit's picture
// in the box's place, the look the box keeps.

#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <limits>

#include "text_box.h"
#include "window_system_wait.h"

namespace pondrel::test {

// "<Shift+Left>" is a key with its modifiers; anything else is typed as one
// key event carrying that text, as an input of several characters is.
inline void Press(QWidget* widget, const QString& step) {
  if (step.startsWith(u'<') && step.endsWith(u'>')) {
    const QKeyCombination key = QKeySequence::fromString(step.mid(1, step.size() - 2))[0];
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
  } else {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, step, Qt::NoModifier);
  }
}

inline void Press(QWidget* widget, const QStringList& steps) {
  for (const QString& step : steps) Press(widget, step);
}

// What a widget draws, in one format whatever it was drawn in.
inline QImage Picture(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a QLineEdit in the box's place, with its font and colours and without
// the focus, draws for `text` with the cursor at `cursor` and the selection
// from `selectionStart` (none when negative), after `then` if given: the look
// the box keeps.
inline QImage LineEditPicture(TextBox* box, const QString& text, int cursor,
                              int selectionStart = -1, int selectionLength = 0,
                              const std::function<void(QLineEdit&)>& then = {}) {
  // A sibling in the same active window, so that both draw with the same palette group.
  QLineEdit line(box->parentWidget());
  line.setFocusPolicy(Qt::NoFocus);
  line.setMaxLength(std::numeric_limits<int>::max());
  line.setFont(box->font());
  line.setPalette(box->palette());
  line.setGeometry(box->geometry());
  line.setText(text);
  line.setCursorPosition(cursor);
  if (selectionStart >= 0) line.setSelection(selectionStart, selectionLength);
  if (then) then(line);
  line.show();
  return Picture(&line);
}

// The texts a box draws exactly as a line edit does, with the cursor and the
// selection where each row puts them.
inline void AddLookRows() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
  QTest::newRow("empty") << "" << 0 << -1 << 0;
  QTest::newRow("a number") << "12.5" << 4 << -1 << 0;
  QTest::newRow("selection") << "1234.5678" << 0 << 2 << 4;
  QTest::newRow("wider than the box, at its end") << "-0.0000123456789012345" << 22 << -1 << 0;
  QTest::newRow("wider than the box, at its start") << "-0.0000123456789012345" << 0 << -1 << 0;
  QTest::newRow("other scripts") << QString::fromUtf8("12 ünïcödé 中文 ١٢٣") << 0 << -1 << 0;
  QTest::newRow("tab and line feed") << "1\t2\n3" << 5 << -1 << 0;
}

// The box as the current row of AddLookRows has it, without the focus, and
// what a line edit in its place draws for the same.
inline QImage LookRowOnALineEdit(TextBox* box) {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  box->clearFocus();
  box->setText(text);
  box->setCursorPosition(cursor);
  if (selectionStart >= 0) box->setSelection(selectionStart, selectionLength);
  return LineEditPicture(box, text, cursor, selectionStart, selectionLength);
}

}  // namespace pondrel::test
