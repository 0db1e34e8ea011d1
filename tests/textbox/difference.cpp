#include "difference.h"

namespace pondrel::test {

namespace {

// What a field tells of: the accessible fields repeat the widget's own, and
// count only when those agree.
QString Group(const QString& field) {
  if (field.startsWith(u"selection")) return QStringLiteral("selection");
  if (field == u"undo" || field == u"redo") return QStringLiteral("history");
  if (field.startsWith(u"accessible")) return QStringLiteral("accessible");
  return field;
}

}  // namespace

QString Difference::Signature(const Script& script) const {
  QStringList names;
  for (const QString& field : fields)
    if (const QString group = Group(field.section(u':', 0, 0)); !names.contains(group))
      names << group;
  if (names.size() > 1) names.removeAll(QStringLiteral("accessible"));
  const Step& last = script.at(step);
  // Keys are told apart by name; other steps by their kind alone.
  const QString what =
      last.kind == Step::Kind::Key ? last.Describe() : last.Describe().section(u' ', 0, 0);
  return what + QStringLiteral(": ") + names.join(u' ');
}

QString Difference::Report(const Script& script) const {
  const Script before(script.begin(), script.begin() + qsizetype(step));
  return QStringLiteral(
             "after\n%1\nthe step\n  %2. %3\ndiffers in\n  %4\nbox:       %5\nline edit: %6")
      .arg(before.empty() ? QStringLiteral("  (nothing)") : Describe(before))
      .arg(step + 1)
      .arg(script.at(step).Describe(), fields.join(QStringLiteral("\n  ")), box.Describe(),
           line.Describe());
}

}  // namespace pondrel::test
