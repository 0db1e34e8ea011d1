#include "selection_mime_data.h"

#include <QStringList>

namespace pondrel {
namespace {

const QString PlainText = QStringLiteral("text/plain");

}  // namespace

void SelectionMimeData::Keep() {
  if (!text_) return;
  kept_ = Selected();
  text_ = nullptr;
}

QString SelectionMimeData::Selected() const {
  return text_ ? text_->mid(from_, to_ - from_) : kept_;
}

QStringList SelectionMimeData::formats() const { return {PlainText}; }

bool SelectionMimeData::hasFormat(const QString& mimeType) const { return mimeType == PlainText; }

// A program that pastes asks as bytes, this one as a string.
QVariant SelectionMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
  if (mimeType != PlainText) return {};
  if (type.id() == QMetaType::QByteArray) return Selected().toUtf8();
  return Selected();
}

}  // namespace pondrel
