#pragma once
// The scores of a match by key: a seat, or in two against two a team (1 for the odd seats, 2 for
// the even ones). The entries keep the order they were made in, so a ranking over them keeps seat
// order for equal scores (FlipCow, GoldMiner).
#include <cstddef>
#include <utility>
#include <vector>

namespace Vorn::Main {

class KeyedScores {
 public:
  using Entry = std::pair<int, int>;  // key, score

  // The key a seat scores for.
  static int KeyOf(int playerIndex, bool is2v2) { return is2v2 ? (playerIndex % 2 == 1 ? 1 : 2) : playerIndex; }
  // The number of keys of a match: two teams in two against two, else one per seat.
  static int KeyCount(int playerCount, bool is2v2) { return is2v2 ? 2 : playerCount; }

  // The score of a key; 0 for a key without an entry.
  int Score(int key) const;
  // The entry of a key, made at 0 when it has none.
  int& Slot(int key);

  void clear() { _entries.clear(); }
  std::size_t size() const { return _entries.size(); }
  const std::vector<Entry>& entries() const { return _entries; }
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Vorn::Main
