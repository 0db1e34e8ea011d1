// Words for the translation check's own test, never built: one translated,
// one whose translation loses its number, one left unfinished and one that
// the catalogue beside it has not seen yet.
#include <QCoreApplication>

QString Words(int count) {
  return QCoreApplication::translate("Stale", "Kept") +
         QCoreApplication::translate("Stale", "Counts %1").arg(count) +
         QCoreApplication::translate("Stale", "Unfinished") +
         QCoreApplication::translate("Stale", "New");
}
