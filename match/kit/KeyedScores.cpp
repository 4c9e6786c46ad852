/*
 * Finds scores by scanning the entries in order; reading an unknown key adds nothing, while Slot
 * appends it.
 */
#include "match/kit/KeyedScores.h"

namespace Vorn::Main {

int KeyedScores::Score(int key) const {
  for (const Entry& entry : _entries) {
    if (entry.first == key) return entry.second;
  }
  return 0;
}

int& KeyedScores::Slot(int key) {
  for (Entry& entry : _entries) {
    if (entry.first == key) return entry.second;
  }
  // Appending may move the entries, so a reference from an earlier Slot call must not be kept
  // across this one.
  _entries.emplace_back(key, 0);
  return _entries.back().second;
}

}  // namespace Vorn::Main
