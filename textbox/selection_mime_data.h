#pragma once

#include <QMimeData>
#include <QString>

namespace pondrel {

// The X11 selection a box offers: its selected text, copied out only when a
// program asks for it, so that offering a selection of any length on every
// key costs nothing. It reads the box's text while that stays as it was;
// the box calls Keep before it changes the text, or goes.
class SelectionMimeData : public QMimeData {
  Q_OBJECT

 public:
  // The part from `from` to `to` of `text`, which must outlive it or be kept.
  SelectionMimeData(const QString& text, qsizetype from, qsizetype to)
      : text_(&text), from_(from), to_(to) {}

  // Copies the selected text out; from then on it needs nothing of the box.
  void Keep();

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  QString Selected() const;

  const QString* text_;  // null once kept
  qsizetype from_;
  qsizetype to_;
  QString kept_;
};

}  // namespace pondrel
