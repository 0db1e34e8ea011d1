/*
 * Cuts a failing script down greedily, keeping a cut only when `fails` still holds for what is
 * left. Shrink has DropChunks try chunks from half the script down to one step, then ShortenTexts
 * trims the steps that stayed.
 */
#include "shrinker.h"

#include <algorithm>

namespace pondrel::test {
namespace {

// Drops chunks of `chunk` steps; true when one could go.
bool DropChunks(Script& script, std::size_t chunk,
                const std::function<bool(const Script&)>& fails) {
  bool dropped = false;
  for (std::size_t at = 0; at < script.size();) {
    Script shorter = script;
    const auto first = shorter.begin() + qsizetype(at);
    shorter.erase(first, first + qsizetype(std::min(chunk, script.size() - at)));
    if (!shorter.empty() && fails(shorter)) {
      // `at` stays put here, since the steps behind the dropped chunk have moved up to it.
      script = std::move(shorter);
      dropped = true;
    } else {
      at += chunk;
    }
  }
  return dropped;
}

// Halves each step's text from either end while the script still fails.
void ShortenTexts(Script& script, const std::function<bool(const Script&)>& fails) {
  for (Step& step : script) {
    for (bool shortened = true; shortened && step.text.size() > 1;) {
      shortened = false;
      qsizetype half = step.text.size() / 2;
      if (step.text.at(half).isLowSurrogate()) ++half;  // never half a code point
      for (const QString& candidate : {step.text.left(half), step.text.mid(half)}) {
        // A lone emoji of two units gets half 2: one candidate is the whole text, the other is
        // empty, so both are skipped and the loop ends.
        if (candidate.isEmpty() || candidate.size() == step.text.size()) continue;
        const QString old = step.text;
        step.text = candidate;
        if (fails(script)) {
          shortened = true;
          break;
        }
        step.text = old;
      }
    }
  }
}

}  // namespace

Script Shrink(Script script, const std::function<bool(const Script&)>& fails) {
  for (std::size_t chunk = std::max<std::size_t>(1, script.size() / 2);; chunk /= 2) {
    // Repeated because dropping a later step can make an earlier one dispensable.
    while (DropChunks(script, chunk, fails)) {
    }
    if (chunk == 1) break;
  }
  ShortenTexts(script, fails);
  return script;
}

}  // namespace pondrel::test
