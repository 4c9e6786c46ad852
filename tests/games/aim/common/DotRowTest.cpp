/*
 * Checks a row of dots cloned from one template through prepare, place and prepare again, under a
 * parent that is moved and mirrored so that world and local coordinates differ.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "games/aim/common/DotRow.h"

namespace Vorn::Main {
namespace {

TEST(DotRow, CopiesTheTemplateOncePlacesEachDotAndSwitchesOffDotsWithoutAPoint) {
  engine::Engine eng;
  engine::GameObject* parent = engine::GameObject::Create("Dots");
  parent->transform()->SetPosition({5, 1, 0});
  parent->transform()->SetLocalScale({-1, 1, 1});  // under a mirrored archer
  engine::GameObject* dot = engine::GameObject::Create("Dot", parent->transform());
  dot->AddComponent<engine::SpriteRenderer>();
  dot->transform()->SetLocalScale({0.2f, 0.2f, 1});
  dot->transform()->SetLocalPosition({3, 3, 0});
  dot->SetActive(false);

  DotRow row;
  row.Prepare(dot, parent->transform(), 4);
  ASSERT_EQ(row.count(), 4);
  // Prepare also resets the template's own scale, here from 0.2 to 1.
  EXPECT_EQ(dot->transform()->localScale(), engine::Vector3(1, 1, 1));
  for (engine::GameObject* copy : row.dots()) {
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NE(copy->GetComponent<engine::SpriteRenderer>(), nullptr);
  }

  // The points are world positions: with the parent at x = 5 and mirrored, dot 3 at world x = 3
  // has local x = 2.
  row.Place([](int i) { return engine::Vector3(1.0f * i, 2, 0); });
  EXPECT_NEAR(row.dots()[3]->transform()->position().x, 3, 1e-5f);
  EXPECT_NEAR(row.dots()[3]->transform()->position().y, 2, 1e-5f);
  // Two points for four dots, so dot 2 is the first without one and goes off.
  row.Place(std::vector<engine::Vector3>{{7, 7, 0}, {8, 8, 0}});
  EXPECT_NEAR(row.dots()[1]->transform()->position().x, 8, 1e-5f);
  EXPECT_TRUE(row.dots()[1]->activeSelf());
  EXPECT_FALSE(row.dots()[2]->activeSelf());

  row.Prepare(dot, parent->transform(), 2);  // replaces the first copies
  // Children are counted after a frame, when the four earlier copies must be gone.
  eng.Step();
  EXPECT_EQ(row.count(), 2);
  EXPECT_EQ(parent->transform()->childCount(), 3);  // the template and two dots
}

}  // namespace
}  // namespace Vorn::Main
