/*
 * Checks how an asset registry turns asset paths into text files and prefab paths into object
 * trees. The file test lays out packaged, updated and generated folders under a temporary root and
 * adds them to the registry one at a time, so each read shows which folder wins. The builder test
 * needs a live engine, because its builder creates game objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight away.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

TEST(AssetRegistry, DataFilesMirrorAssetPathsAndUpdatesComeFirst) {
  // The process id keeps parallel runs apart, and clearing the folder first removes what an
  // aborted run with the same id left.
  fs::path root = fs::temp_directory_path() / ("assets-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  Write(root / "data/DataTables/Txt/A.txt", "packaged");
  Write(root / "data/DataTables/Txt/B.txt", "packaged B");
  Write(root / "update/DataTables/Txt/A.txt", "updated");
  AssetRegistry reg;
  reg.SetDataRoot((root / "data").string());
  EXPECT_EQ(reg.ReadText("Assets/GameMain/VResources/DataTables/Txt/A.txt").value_or(""), "packaged");
  reg.SetUpdateRoot((root / "update").string());
  EXPECT_EQ(reg.ReadText("Assets/GameMain/VResources/DataTables/Txt/A.txt").value_or(""), "updated");
  // B has no updated copy, so the lookup falls back to the packaged file.
  EXPECT_EQ(reg.ReadText("Assets/GameMain/VResources/DataTables/Txt/B.txt").value_or(""), "packaged B");
  EXPECT_FALSE(reg.ReadText("Assets/GameMain/VResources/DataTables/Txt/None.txt").has_value());
  // Generated files (the binary tables) come after the packaged ones.
  Write(root / "gen/DataTables/Bytes/A.bytes", "generated");
  // B now exists both packaged and generated, which shows that the packaged copy wins.
  Write(root / "gen/DataTables/Txt/B.txt", "generated B");
  reg.SetGeneratedRoot((root / "gen").string());
  EXPECT_EQ(reg.ReadText("Assets/GameMain/VResources/DataTables/Bytes/A.bytes").value_or(""), "generated");
  EXPECT_EQ(reg.ReadText("Assets/GameMain/VResources/DataTables/Txt/B.txt").value_or(""), "packaged B");
  // Paths never leave the data folders.
  EXPECT_EQ(reg.DataFilePath("Assets/GameMain/VResources/../../etc/passwd"), "");
  // An absolute path outside the asset prefix gives an empty string, as does one that climbs out
  // with "..".
  EXPECT_EQ(reg.DataFilePath("/etc/passwd"), "");
  fs::remove_all(root);
}

TEST(AssetRegistry, BuildersMakeTreesAndMissingOnesFailSoftly) {
  Engine eng;
  AssetRegistry reg;
  reg.RegisterBuilder("Assets/GameMain/VResources/Entity/Thing.prefab", [](Transform* parent) {
    GameObject* go = GameObject::Create("Thing", parent);
    GameObject::Create("Child", go->transform());
    return go;
  });
  GameObject* built = reg.Build("Assets/GameMain/VResources/Entity/Thing.prefab");
  ASSERT_NE(built, nullptr);
  EXPECT_NE(built->FindChild("Child"), nullptr);
  EXPECT_EQ(reg.Build("Assets/GameMain/VResources/Entity/Missing.prefab"), nullptr);
}

}  // namespace
