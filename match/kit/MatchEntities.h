#pragma once
// Showing and hiding a game's entities through the match's entity component, with the checks
// every game needs written once: no entity component (nothing shown, id 0), hiding an id that is
// no longer shown (nothing happens), and lists of shown ids that hide together.
//
//   int id = MatchEntities::Show<RevolverDuelBuffEntity>(revolverDuelBuffPath, data);
//   _bulletEntityIds.Show<RevolverDuelBulletEntity>(revolverDuelBulletPath, data);  // a MatchEntityList
//   _bulletEntityIds.HideAll();
//   _playerEntityDic.Register(seat, this);  // a SeatEntities<XPlayerEntity>, from the seat's OnShow
//
// Show data travel as shared pointers (EntityData::Of); the entity is shown under the data's id.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EntityComponent.h"
#include "framework/EntityData.h"
#include "match/kit/GamingManager.h"

namespace Vorn::Main {

class MatchEntities {
 public:
  static constexpr const char* gameGroup = "Game";

  // Shows `data` from `assetPath` as a TLogic in `group`: the data's id, or 0 when nothing was shown.
  template <class TLogic, class TData>
  static int Show(const std::string& assetPath, std::shared_ptr<TData> data, const std::string& group = gameGroup) {
    engine::EntityComponent* entities = RunningContext().entities();
    if (entities == nullptr || data == nullptr) return 0;
    int id = data->Id();
    return entities->ShowEntity<TLogic>(id, assetPath, group, EntityData::Of(std::move(data))) ? id : 0;
  }
  // Hides the entity when it is shown; false otherwise.
  static bool Hide(int entityId);
  static bool Hide(engine::EntityLogic* entity);
  // The shown entity of that id as a T, or nullptr.
  template <class T> static T* Get(int entityId) {
    engine::EntityComponent* entities = RunningContext().entities();
    return entities != nullptr ? dynamic_cast<T*>(entities->GetEntity(entityId)) : nullptr;
  }
};

// The ids of one kind of a game's entities, in the order they were shown.
class MatchEntityList {
 public:
  // Shows as MatchEntities::Show does and keeps the id (kept before the show, so an entity that
  // reports back from its own OnShow finds itself listed).
  template <class TLogic, class TData>
  int Show(const std::string& assetPath, std::shared_ptr<TData> data,
           const std::string& group = MatchEntities::gameGroup) {
    if (data == nullptr) return 0;
    int id = data->Id();
    ids_.push_back(id);
    if (MatchEntities::Show<TLogic>(assetPath, std::move(data), group) == 0) Remove(id);
    return Contains(id) ? id : 0;
  }
  void Add(int entityId) { ids_.push_back(entityId); }
  // Forgets the id (the entity hid itself); false when it was not listed.
  bool Remove(int entityId);
  bool Contains(int entityId) const;
  // Hides every listed entity that is still shown, then empties the list.
  void HideAll();
  void Clear() { ids_.clear(); }

  const std::vector<int>& ids() const { return ids_; }
  size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }

 private:
  std::vector<int> ids_;
};

// The seats' own entities (players, cars, cowboys) in the order they registered, by seat.
template <class TEntity> class SeatEntities {
 public:
  using Entry = std::pair<int, TEntity*>;

  // A seat registered again keeps its place and takes the new entity.
  void Register(int seat, TEntity* entity) {
    for (Entry& entry : entries_) {
      if (entry.first == seat) {
        entry.second = entity;
        return;
      }
    }
    entries_.emplace_back(seat, entity);
  }
  // Forgets the seat (its entity is out of play but stays shown); false when it was not registered.
  bool Remove(int seat) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first != seat) continue;
      entries_.erase(it);
      return true;
    }
    return false;
  }
  TEntity* Get(int seat) const {
    for (const Entry& entry : entries_) {
      if (entry.first == seat) return entry.second;
    }
    return nullptr;
  }
  // Every registered entity but that seat's, in registration order.
  std::vector<TEntity*> Others(int seat) const {
    std::vector<TEntity*> others;
    for (const Entry& entry : entries_) {
      if (entry.first != seat) others.push_back(entry.second);
    }
    return others;
  }
  // Hides every registered entity that is still shown and forgets them all.
  void HideAll() {
    std::vector<Entry> entries;
    entries.swap(entries_);
    for (const Entry& entry : entries) MatchEntities::Hide(entry.second);
  }

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Vorn::Main
