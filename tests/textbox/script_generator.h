#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "step.h"

namespace pondrel::test {

// Random scripts over what a user of a unit converter types and presses:
// numbers and their signs, right-to-left scripts with digits, combining
// marks, emoji sequences, CJK, invisible formatting characters, pasted line
// breaks and NULs, every editing key, clicks, drags, compositions and drops,
// the program's calls between them, the focus leaving and coming back, the
// window deactivated and activated, and drags that leave the editor.
// The same start and index give the same script.
class ScriptGenerator {
 public:
  explicit ScriptGenerator(std::uint64_t start) : start_(start) {}

  Script Make(std::uint64_t index);

 private:
  QString Piece(std::span<const char16_t* const> alphabet);
  QString Text(std::span<const char16_t* const> alphabet, int pieces);
  Step Next(std::span<const char16_t* const> alphabet);
  int Offset();

  std::uint64_t start_;
  std::mt19937_64 random_;
  int length_ = 0;         // about how long the text has grown, for offsets that fall in it
  bool away_ = false;      // the focus has been sent to another control
  bool inactive_ = false;  // another window has been activated
};

}  // namespace pondrel::test
