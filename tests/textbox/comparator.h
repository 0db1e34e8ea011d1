#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "difference.h"
#include "editor.h"
#include "editor_state.h"
#include "step.h"

namespace pondrel::test {

struct KnownException;

// Plays a script on a fresh TextBox and on a fresh QLineEdit, one after the
// other in the same shown and active window at the same place, size and
// font, beside the same other control, each with the focus and the same
// clipboard to start with, and compares what each tells after every step.
class Comparator {
 public:
  // Both widgets get the line edit's own height and this width.
  static constexpr int Width = 300;

  // `geometry` compares the cursor's x as well.
  explicit Comparator(bool geometry = false);

  struct Outcome {
    std::optional<Difference> fault;              // the first difference no exception covers
    const KnownException* excused = nullptr;      // or the exception that ended the comparison
    std::optional<Difference> excusedDifference;  // and the difference it excused
    QStringList awaited;  // the fields of AwaitedFixes that differed on the way, each once
    // The exceptions met on the way after which the comparison went on, each once.
    std::vector<const KnownException*> passed;
  };
  Outcome Run(const Script& script);

  // Only for a window the caller shows and activates once.
  QWidget* Window() { return &window_; }

 private:
  std::vector<EditorState> Play(const std::function<std::unique_ptr<Editor>(QWidget*)>& make,
                                const Script& script);

  bool geometry_;
  QWidget window_;
  QPushButton* other_;  // a child of the window
  QWidget elsewhere_;   // another window of the program
};

}  // namespace pondrel::test
