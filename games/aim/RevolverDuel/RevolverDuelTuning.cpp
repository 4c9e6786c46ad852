#include "games/aim/RevolverDuel/RevolverDuelTuning.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace Vorn::Main {

namespace {

using json = nlohmann::json;

bool ReadFloat(const json& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number()) return false;
  out = it->get<float>();
  return true;
}

bool ReadVector3(const json& j, engine::Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j) {
    if (!v.is_number()) return false;
  }
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

}  // namespace

bool RevolverDuelTuning::Parse(const std::string& text) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Error("RevolverDuel tuning is not a JSON object; built-in values are used.");
    return false;
  }
  RevolverDuelTuning t = *this;
  bool ok = true;
  if (auto ring = root.find("ring"); ring != root.end()) {
    ok &= ring->is_object();
    if (ok) {
      ok &= ReadFloat(*ring, "playerRadius", t.playerRadius);
      ok &= ReadFloat(*ring, "playerMoveSpeed", t.playerMoveSpeed);
      ok &= ReadFloat(*ring, "cowboyBodyRadius", t.cowboyBodyRadius);
      ok &= ReadFloat(*ring, "shootPointForward", t.shootPointForward);
    }
  }
  if (auto list = root.find("obstacleSpawnList"); ok && list != root.end()) {
    ok &= list->is_array();
    t.obstacleSpawnList.clear();
    for (const auto& entry : ok ? *list : json::array()) {
      Spawn spawn;
      auto name = entry.find("name");
      auto pos = entry.find("position");
      if (!entry.is_object() || name == entry.end() || !name->is_string() || pos == entry.end() ||
          !ReadVector3(*pos, spawn.position) || !ReadFloat(entry, "rotationY", spawn.rotationY)) {
        ok = false;
        break;
      }
      spawn.name = name->get<std::string>();
      t.obstacleSpawnList.push_back(spawn);
    }
  }
  if (auto size = root.find("coverSize"); ok && size != root.end()) ok &= ReadVector3(*size, t.coverSize);
  if (ok) ok &= ReadFloat(root, "pickupRadius", t.pickupRadius);
  if (ok) ok &= ReadFloat(root, "bulletRadius", t.bulletRadius);
  if (auto speeds = root.find("aiShootSpeed"); ok && speeds != root.end()) {
    ok &= speeds->is_array() && speeds->size() == 3;
    t.aiShootSpeed.clear();
    for (const auto& row : ok ? *speeds : json::array()) {
      if (!row.is_array() || row.size() != 2 || !row[0].is_number() || !row[1].is_number() ||
          row[0].get<float>() > row[1].get<float>()) {
        ok = false;
        break;
      }
      t.aiShootSpeed.emplace_back(row[0].get<float>(), row[1].get<float>());
    }
  }
  if (auto anims = root.find("animations"); ok && anims != root.end()) {
    ok &= anims->is_object();
    t.animations.clear();
    if (ok) {
      for (auto it = anims->begin(); it != anims->end(); ++it) {
        if (!it.value().is_number()) {
          ok = false;
          break;
        }
        t.animations.emplace_back(it.key(), it.value().get<float>());
      }
    }
  }
  if (!ok) {
    engine::Log::Error("RevolverDuel tuning has a malformed member; built-in values are used.");
    return false;
  }
  *this = std::move(t);
  return true;
}

RevolverDuelTuning RevolverDuelTuning::Load() {
  RevolverDuelTuning tuning;
  std::optional<std::string> text = engine::AssetRegistry::Get().ReadText(assetPath);
  if (!text) {
    engine::Log::Error(std::string("RevolverDuel tuning not found: ") + assetPath + "; built-in values are used.");
    return tuning;
  }
  tuning.Parse(*text);
  return tuning;
}

}  // namespace Vorn::Main
