/*
 * Checks that typed settings written through a setting component read back unchanged, and that
 * absent or unreadable ones give the caller's default. One test stores scalars, strings and a
 * small struct, and looks into the backend to see the stored text. The struct travels as JSON
 * through two free functions, which the JSON library finds by argument-dependent lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/MemorySettingBackend.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct Pair {
  std::string mKey, mValue;
};
// ordered_json keeps insertion order, so mKey is written before mValue; the exact text compared in
// the test depends on it.
void to_json(nlohmann::ordered_json& j, const Pair& p) { j = {{"mKey", p.mKey}, {"mValue", p.mValue}}; }
void from_json(const nlohmann::ordered_json& j, Pair& p) {
  p.mKey = j.at("mKey").get<std::string>();
  p.mValue = j.at("mValue").get<std::string>();
}

TEST(SettingComponent, TypedValuesObjectsAndDefaultsOverTheMemoryBackend) {
  Engine eng;
  auto* s = GameObject::Create("Framework")->AddComponent<SettingComponent>();
  EXPECT_TRUE(s->GetBool("Setting.MusicMuted", true));  // absent: the default
  EXPECT_FLOAT_EQ(s->GetFloat("Setting.MusicVolume", 0.7f), 0.7f);
  s->SetBool("Setting.MusicMuted", false);
  s->SetInt("ResourceVersion", -45);
  s->SetFloat("Setting.SoundVolume", 0.1f);
  s->SetString("Setting.Language", "Korean");
  EXPECT_FALSE(s->GetBool("Setting.MusicMuted", true));
  EXPECT_EQ(s->GetInt("ResourceVersion"), -45);
  EXPECT_EQ(s->GetFloat("Setting.SoundVolume"), 0.1f);  // reads back exactly
  EXPECT_EQ(s->backend().GetString("Setting.SoundVolume", ""), "0.1");
  EXPECT_EQ(s->GetString("Setting.Language"), "Korean");
  // Four distinct keys were set; reading the absent Setting.MusicVolume with a default stored
  // nothing.
  EXPECT_EQ(s->Count(), 4);

  s->SetObject("Pair", Pair{"OffLineData", "x"});
  EXPECT_EQ(s->GetString("Pair"), R"({"mKey":"OffLineData","mValue":"x"})");
  EXPECT_EQ(s->GetObject<Pair>("Pair").mValue, "x");
  // An unreadable object gives the default, without throwing.
  s->SetString("Broken", "{not json");
  EXPECT_EQ(s->GetObject<Pair>("Broken", Pair{"d", "d"}).mKey, "d");
  EXPECT_FALSE(s->GetObjectJson("Missing").has_value());

  EXPECT_TRUE(s->RemoveSetting("Broken"));
  EXPECT_FALSE(s->HasSetting("Broken"));
  s->RemoveAllSettings();
  EXPECT_EQ(s->Count(), 0);
  eng.DestroyAllObjects();
}

}  // namespace
