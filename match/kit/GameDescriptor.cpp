/*
 * Collects one descriptor per game while static objects are initialised, then runs their
 * registration on request. Entries insert into a shared sorted list; RegisterAll and Register both
 * go through RegisterOne, so a game gets the same set-up either way.
 */
#include "match/kit/GameDescriptor.h"

#include <algorithm>
#include <utility>

#include "match/GamingComponent.h"

namespace Vorn::Main {

namespace {

// Filled by the static entries before main runs; a function-local static, so it exists whatever
// order the entries' files are initialised in.
std::vector<GameDescriptor>& Descriptors() {
  static std::vector<GameDescriptor> descriptors;
  return descriptors;
}

}  // namespace

GameDescriptor::Entry::Entry(GameDescriptor descriptor) {
  std::vector<GameDescriptor>& all = Descriptors();
  // Keeps the list ordered by id: 5 added to 3 and 7 goes between them.
  auto at = std::lower_bound(all.begin(), all.end(), descriptor.gameID,
                             [](const GameDescriptor& d, GameID id) { return d.gameID < id; });
  all.insert(at, std::move(descriptor));
}

const std::vector<GameDescriptor>& GameDescriptor::All() { return Descriptors(); }

// The pointer refers into the vector, so adding another Entry can invalidate it.
const GameDescriptor* GameDescriptor::Find(GameID gameID) {
  for (const GameDescriptor& d : Descriptors())
    if (d.gameID == gameID) return &d;
  return nullptr;
}

namespace {

void RegisterOne(const GameDescriptor& d) {
  if (d.registerGame) d.registerGame();
  // Either hook alone is enough to store the pair; the other is then an empty function, to be
  // tested before it is called.
  if (d.enterGame || d.exitGame) GamingComponent::EnterExitHooks()[d.gameID] = {d.enterGame, d.exitGame};
}

}  // namespace

void GameDescriptor::RegisterAll() {
  for (const GameDescriptor& d : Descriptors()) RegisterOne(d);
}

bool GameDescriptor::Register(GameID gameID) {
  const GameDescriptor* d = Find(gameID);
  if (d == nullptr) return false;
  RegisterOne(*d);
  return true;
}

}  // namespace Vorn::Main
