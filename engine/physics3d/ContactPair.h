#pragma once
// Two colliders touching after a physics step, under the key of their ids (lower first), with
// their points kept in one list for the step; and the contact events a step makes of the pairs
// touching after it and those touching after the step before. Both worlds (3D and 2D) use it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class ColliderT> struct ContactPair {
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    const ContactPair* pair;
    Phase phase;
  };

  ColliderT* a = nullptr;  // lower id
  ColliderT* b = nullptr;
  uint64_t idA = 0, idB = 0;  // checked before the pointers are used
  bool trigger = false;
  size_t firstPoint = 0, pointCount = 0;  // in the step's points, seen from a
  float impulse = 0;

  static bool KeyBefore(const ContactPair& x, const ContactPair& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
  }
  bool SameKey(const ContactPair& o) const { return idA == o.idA && idB == o.idB; }

  // The items found in a step (each holding a pair in its `member`) ordered by the pair's key,
  // those of one key in the order found.
  template <class Item>
  static std::vector<std::reference_wrapper<const Item>> ByKey(const std::vector<Item>& items,
                                                               ContactPair Item::*member) {
    std::vector<uint32_t> order(items.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
      const ContactPair& px = items[x].*member;
      const ContactPair& py = items[y].*member;
      return KeyBefore(px, py) || (px.SameKey(py) && x < y);
    });
    std::vector<std::reference_wrapper<const Item>> sorted;
    sorted.reserve(items.size());
    for (uint32_t i : order) sorted.push_back(std::cref(items[i]));
    return sorted;
  }

  // Enter or stay for each pair of `now`, as `before` held it or not, then exit for each pair of
  // `before` that `now` lacks; both sorted by key, each in key order.
  static std::vector<Event> Events(const std::vector<ContactPair>& now, const std::vector<ContactPair>& before) {
    std::vector<Event> events;
    events.reserve(now.size() + before.size());
    std::vector<const ContactPair*> gone;
    size_t j = 0;
    for (const ContactPair& p : now) {
      while (j < before.size() && KeyBefore(before[j], p)) gone.push_back(&before[j++]);
      const bool held = j < before.size() && before[j].SameKey(p);
      if (held) ++j;
      events.push_back({&p, held ? Phase::Stay : Phase::Enter});
    }
    for (; j < before.size(); ++j) gone.push_back(&before[j]);
    for (const ContactPair* p : gone) events.push_back({p, Phase::Exit});
    return events;
  }

  // Makes `now` the touching pairs and calls `send(pair, phase)` for each event against the pairs
  // held before, in the order of Events.
  template <class Send>
  static void Dispatch(std::vector<ContactPair>& touching, const std::vector<ContactPair>& now, Send&& send) {
    const std::vector<ContactPair> before = std::move(touching);
    const auto events = Events(now, before);
    touching = now;
    for (const Event& e : events) send(*e.pair, e.phase);
  }
};

}  // namespace engine
