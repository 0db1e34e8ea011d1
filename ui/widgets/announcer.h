#pragma once

#include <QWidget>

namespace pondrel {

// Tells a screen reader a text that the program put somewhere other than
// where the focus is (a conversion's result in the box, while the focus stays
// on the button), once, and leaves the focus where it is. It draws nothing:
// to assistive tools it is a notification that shows for a moment with the
// text as its name.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Announce(const QString& text);

  // What a reader is told for `text`: the text itself, or a word for a text
  // that would be silent ("blank" for none, "space" for blanks alone).
  QString Spoken() const { return spoken_; }

 private:
  QString spoken_;
};

// Tells assistive tools that an Announcer is a notification named by its
// text; once, before the first one is shown.
void InstallAnnouncerAccessibility();

}  // namespace pondrel
