#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QAccessibleEvent;

namespace pondrel::test {

class Editor;
class CountingInputContext;

// What one editor tells the rest of Qt while a script plays on it, heard
// from its making to its end: its own signals, the events it sends assistive
// tools and its calls to the input method, each in order. One listens at a
// time, so that each widget's are its own.
class Listener {
 public:
  explicit Listener(Editor& editor);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  struct Told {
    QStringList signalsEmitted;
    QStringList accessibleEvents;
    int inputMethodUpdates = 0;
    // For each call to the input method, how many signals came before it.
    QList<int> inputMethodUpdatesAfter;
  };
  // What was told since the last call.
  Told Take();

  // Hears every accessibility event from now on, passing each on to the
  // platform as before; once, before any Listener.
  static void InstallAccessibilityHandler();

 private:
  static void Heard(QAccessibleEvent* event);

  QObject* widget_;
  QObject context_;  // the signals are heard while it lives
  Told told_;
  std::unique_ptr<CountingInputContext> inputContext_;
};

}  // namespace pondrel::test
