#pragma once

// The offscreen platform warns each time a window is raised or asks for its
// size hints; the thousands of those in a long run would hide every warning
// that matters, and the test log stops printing after 2,000.

#include <QString>
#include <QtGlobal>

namespace pondrel::test {

inline QtMessageHandler testLogHandler = nullptr;

inline void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
    return;
  testLogHandler(type, context, message);
}

// Call from initTestCase, after Qt Test has put its own handler in place.
inline void QuietPlatformWarnings() {
  testLogHandler = qInstallMessageHandler(DropPlatformWarnings);
}

inline void RestoreWarnings() { qInstallMessageHandler(testLogHandler); }

}  // namespace pondrel::test
