/*
 * Exercises the object tree: transforms and reparenting, lookup by name and path, cloning,
 * component search, and destruction. GameObject::Create takes no engine argument, yet its objects
 * show up in the local Engine's roots and count, so each test makes its Engine before any object.
 * Destroy only queues work that the next Step carries out, whereas DestroyImmediate acts at once.
 * The destruction tests mix the two and compare the roots before and after a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The parent sits at (10,0,0), scaled by 2 and turned 90 degrees about Y, which takes local +Z to
// world +X and local +X to world -Z. Position, rotation and scale thus all enter the expected
// numbers.
TEST(Transforms, ParentChangeKeepsOrResetsWorldPlacement) {
  Engine eng;
  GameObject* p = GameObject::Create("p");
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  p->transform()->SetRotation(Quat::Euler(0, 90, 0));
  GameObject* a = GameObject::Create("a");
  a->transform()->SetPosition({10, 0, 5});
  a->transform()->SetParent(p->transform(), true);
  ExpectNear(a->transform()->position(), {10, 0, 5});
  // The world offset from the parent is (0,0,5). Undoing the turn gives (-5,0,0), and dividing by
  // the scale of 2 gives (-2.5,0,0).
  ExpectNear(a->transform()->localPosition(), {-2.5f, 0, 0});
  GameObject* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({1, 0, 0});
  b->transform()->SetParent(p->transform(), false);
  ExpectNear(b->transform()->localPosition(), {1, 0, 0});
  // The local offset is kept, so the world place follows from it: (1,0,0) scaled to (2,0,0),
  // turned to (0,0,-2), then added to (10,0,0).
  ExpectNear(b->transform()->position(), {10, 0, -2});
  ExpectNear(p->transform()->InverseTransformPoint(b->transform()->position()), {1, 0, 0});
  // Both children started as roots and left that list when they were given a parent.
  EXPECT_EQ(eng.roots().size(), 1u);
}

TEST(Transforms, FindsChildrenByNameAndPath) {
  Engine eng;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* b = GameObject::Create("B", a->transform());
  GameObject* c = GameObject::Create("C", b->transform());
  c->SetActive(false);
  EXPECT_EQ(root->FindChild("A/B/C"), c);  // inactive children count for paths
  EXPECT_EQ(root->transform()->Find("A"), a->transform());
  EXPECT_EQ(root->FindChild("A/X"), nullptr);
  EXPECT_EQ(root->FindChild(""), nullptr);
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::Find("C"), nullptr);  // inactive objects are not found by name
  EXPECT_EQ(GameObject::Find("Root/A/B"), b);
  // B is the only child of A, so index 0 is where it already is and the order must stay as it was.
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(a->transform()->GetChild(0), b->transform());
}

TEST(Transforms, ReparentingUnderOwnChildIsRefused) {
  Engine eng;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  // B is below A, so accepting this would close a loop in the tree. The call leaves A a root.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

// The counters are plain fields, so a clone starts with the source's values before its own Awake
// adds one.
struct Counter : Behaviour {
  int value = 0;
  int awakes = 0;
  COMPONENT_CLONEABLE(Counter)
  void Awake() override { ++awakes; }
};
// Lacks the cloning macro that Counter has, so Instantiate leaves it out of the copy.
struct NotCopied : Behaviour {};

TEST(Instantiate, CopiesTheSubtreeWithCopyableComponents) {
  Engine eng;
  GameObject* src = GameObject::Create("Src");
  src->SetTag("Player");
  src->SetLayer(3);
  auto* c = src->AddComponent<Counter>();
  c->value = 7;
  src->AddComponent<NotCopied>();
  GameObject* child = GameObject::Create("Kid", src->transform());
  child->transform()->SetLocalPosition({0, 1, 0});
  child->SetActive(false);
  src->transform()->SetPosition({5, 0, 0});

  GameObject* copy = GameObject::Instantiate(src);
  ASSERT_NE(copy, src);
  EXPECT_EQ(copy->name(), "Src");
  EXPECT_EQ(copy->tag(), "Player");
  EXPECT_EQ(copy->layer(), 3);
  ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 2);  // the copied count, then the copy's own Awake
  EXPECT_EQ(copy->GetComponent<NotCopied>(), nullptr);
  GameObject* kid = copy->FindChild("Kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_FALSE(kid->activeSelf());
  // The copied root keeps the source's place (5,0,0), and the kid's local (0,1,0) is added to it.
  ExpectNear(kid->transform()->position(), {5, 1, 0});
}

TEST(Components, LookupOnParentsAndChildren) {
  Engine eng;
  GameObject* root = GameObject::Create("r");
  root->AddComponent<Counter>()->value = 1;
  GameObject* kid = GameObject::Create("k", root->transform());
  GameObject* leaf = GameObject::Create("l", kid->transform());
  leaf->AddComponent<Counter>()->value = 2;
  // The search starts at the object itself: the leaf finds its own Counter, while the kid has none
  // and goes up to the root's.
  EXPECT_EQ(leaf->GetComponentInParent<Counter>()->value, 2);
  EXPECT_EQ(kid->GetComponentInParent<Counter>()->value, 1);
  EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 2u);
  leaf->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
  GameObject::Destroy(leaf->GetComponent<Counter>());
  // A queued component goes away during the step, so the lookup is made after it.
  eng.Step();
  EXPECT_EQ(leaf->GetComponent<Counter>(), nullptr);
}

}  // namespace

namespace {

struct CountsDestroy : Behaviour {
  // OnDestroy writes through this without a null check, so set it right after AddComponent, to an
  // int that outlives the component.
  int* destroyed = nullptr;
  void OnDestroy() override { ++*destroyed; }
};

std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (GameObject* g : objects) names.push_back(g->name());
  return names;
}

TEST(Destruction, RootsLeaveInAnyOrderAndTheRestKeepTheirPlaces) {
  Engine eng;
  std::vector<GameObject*> roots;
  for (int i = 0; i < 8; ++i) roots.push_back(GameObject::Create("r" + std::to_string(i)));
  GameObject* kid = GameObject::Create("kid", roots[5]->transform());
  int destroyed = 0;
  kid->AddComponent<CountsDestroy>()->destroyed = &destroyed;
  GameObject::Destroy(roots[1]);
  GameObject::Destroy(kid);  // its parent goes too: destroyed once, with it
  GameObject::Destroy(roots[5]);
  GameObject::Destroy(roots[1]);  // queued twice
  GameObject::DestroyImmediate(roots[6]);
  roots[3]->transform()->SetParent(roots[0]->transform());
  // r6 went at once and r3 is now a child, while r1 and r5 are only queued and still listed.
  EXPECT_EQ(NamesOf(eng.roots()), (std::vector<std::string>{"r0", "r1", "r2", "r4", "r5", "r7"}));
  roots[3]->transform()->SetParent(nullptr);  // a root again, now the last one
  eng.Step();
  EXPECT_EQ(destroyed, 1);
  // The step removes r1 and r5 without disturbing the others' order. r3 comes last because
  // becoming a root again appends it.
  EXPECT_EQ(NamesOf(eng.roots()), (std::vector<std::string>{"r0", "r2", "r4", "r7", "r3"}));
  EXPECT_EQ(eng.objectCount(), 5u);
  GameObject::Create("new");
  EXPECT_EQ(eng.roots().back()->name(), "new");
  EXPECT_EQ(GameObject::Find("r7"), roots[7]);
  eng.DestroyAllObjects();
  EXPECT_TRUE(eng.roots().empty());
  EXPECT_EQ(eng.objectCount(), 0u);
}

TEST(Destruction, AComponentDestroyedTwiceOrWithItsObjectGoesOnce) {
  Engine eng;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int destroyed = 0;
  auto* onA = a->AddComponent<CountsDestroy>();
  onA->destroyed = &destroyed;
  b->AddComponent<CountsDestroy>()->destroyed = &destroyed;
  GameObject::Destroy(onA);
  GameObject::Destroy(onA);
  GameObject::Destroy(b->GetComponent<CountsDestroy>());
  GameObject::DestroyImmediate(b);  // its queued component goes with it
  // Only b's component has gone so far. The one on a was queued twice but waits for the step,
  // which brings the count to 2 and not 3.
  EXPECT_EQ(destroyed, 1);
  eng.Step();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(a->GetComponent<CountsDestroy>(), nullptr);
  EXPECT_EQ(eng.objectCount(), 1u);
}

}  // namespace
