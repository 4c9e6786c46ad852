/*
 * Builds the match's objects in code and registers the builders under their template paths.
 * Register hands GameModule one builder per path; a builder takes the parent it is given and
 * returns the root of a fresh object tree. The layout comes from TableSoccerTuning: SideYaw gives
 * a seat's direction, SideNormal makes a vector of it and RailPosition scales that, so drawn rails
 * and paddle anchors agree. Child names matter, because the entities look children up by them.
 */
#include "games/floor/TableSoccer/TableSoccerTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"
#include "games/floor/TableSoccer/TableSoccerBallEntity.h"
#include "games/floor/TableSoccer/TableSoccerGoal.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "games/floor/TableSoccer/TableSoccerManagerEntity.h"
#include "games/floor/TableSoccer/TableSoccerMapEntity.h"
#include "games/floor/TableSoccer/TableSoccerPillarZone.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntity.h"
#include "games/floor/TableSoccer/TableSoccerPlayerSkin.h"
#include "games/floor/TableSoccer/TableSoccerReboundSweep.h"
#include "games/floor/TableSoccer/TableSoccerSprite.h"
#include "games/floor/TableSoccer/TableSoccerTuning.h"
#include "games/floor/TableSoccer/TableSoccerUIItem.h"
#include "games/floor/TableSoccer/TableSoccerView.h"
#include "games/floor/common/TwoClocks.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Sorting orders on the table, lowest first.
constexpr int kFloorOrder = 0;
constexpr int kMarkOrder = 1;
constexpr int kPostOrder = 3;
constexpr int kPaddleOrder = 4;
constexpr int kBallOrder = 6;
constexpr int kBurstOrder = 7;

// Seats 1 to 4 sit at the screen's bottom right, top left, bottom left and top right; each side of
// the table faces its seat's corner.
constexpr float kSideYaw[4] = {135, -45, -135, 45};

// The table lies in the xz plane, so the y of a 2D point becomes z and the height is given apart.
Vector3 Flat(Vector2 p, float y = 0) { return {p.x, y, p.y}; }

// A polygon of one colour lying on the table (a fan from its first corner), appended to `mesh`.
void AddFlatPolygon(engine::Mesh& mesh, const std::vector<Vector2>& corners, float y, const Color& colour) {
  // Indices start after the vertices already in the mesh, so many polygons can share one. A second
  // square begins at 4 and adds the triangles 4, 5, 6 and 4, 6, 7.
  int first = mesh.vertexCount();
  for (Vector2 c : corners) {
    mesh.vertices.push_back(Flat(c, y));
    mesh.colors.push_back(colour);
  }
  // A fan fills convex outlines like the ones used here. Fewer than three corners add vertices but
  // no triangle.
  for (int k = 1; k + 1 < static_cast<int>(corners.size()); ++k) {
    mesh.triangles.push_back(first);
    mesh.triangles.push_back(first + k);
    mesh.triangles.push_back(first + k + 1);
  }
}

// A band from a to b, `width` wide, on the table.
void AddBand(engine::Mesh& mesh, Vector2 a, Vector2 b, float width, float y, const Color& colour) {
  // From (0, 0) to (2, 0) with width 0.5, across is (0, 0.25) and the corners run (0, -0.25), (0,
  // 0.25), (2, 0.25), (2, -0.25). The two ends must differ, since the direction comes from their
  // difference.
  Vector2 along = engine::Mathf::Normalized(b - a);
  Vector2 across{-along.y * width / 2, along.x * width / 2};
  AddFlatPolygon(mesh, {a - across, a + across, b + across, b - across}, y, colour);
}

void AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh, int order) {
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  object->AddComponent<engine::MeshRenderer>()->sortingOrder = order;
}

// Corners go round from +x to +z, -x and -z, so neighbours in k share a side of the table. k must
// not be negative: the remainder would be negative too.
Vector2 Corner(const TableSoccerTuning& tuning, int k) {
  const float r = tuning.tableHalfDiagonal;
  const Vector2 corners[4] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
  return corners[k % 4];
}

engine::GameObject* BuildManager(const TableSoccerTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TableSoccerManager", parent);
  // The manager keeps its own copy of the tuning, so a match plays with the numbers its table was
  // built from.
  root->AddComponent<TableSoccerManager>()->SetTuning(tuning);
  return root;
}

engine::GameObject* BuildMap(const TableSoccerTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TableSoccerMap", parent);
  const float r = tuning.tableHalfDiagonal;
  // With r = 10 this is 7.07. It is also half the length of a side, which is why the bands below
  // run from -side to +side along it.
  const float side = r / std::sqrt(2.0f);  // centre to a side

  // The felt, its centre marks, and each seat's goal mouth and rail in the seat's colour.
  auto floor = std::make_shared<engine::Mesh>();
  AddFlatPolygon(*floor, {Corner(tuning, 0), Corner(tuning, 1), Corner(tuning, 2), Corner(tuning, 3)}, 0,
                 FormLayout::Rgb(46, 139, 87));
  // The inner square is lifted by 0.005 so that it does not share a plane with the felt. The marks
  // use further small heights for the same reason.
  const float inner = r * 0.55f;
  AddFlatPolygon(*floor, {{inner, 0}, {0, inner}, {-inner, 0}, {0, -inner}}, 0.005f, FormLayout::Rgb(58, 156, 99));
  auto marks = std::make_shared<engine::Mesh>();
  AddBand(*marks, {-r, 0}, {r, 0}, 0.05f, 0.01f, FormLayout::Rgb(230, 240, 230, 0.5f));
  AddBand(*marks, {0, -r}, {0, r}, 0.05f, 0.01f, FormLayout::Rgb(230, 240, 230, 0.5f));
  engine::GameObject* keepers = engine::GameObject::Create("Goalkeeper", root->transform());
  for (int seat = 1; seat <= 4; ++seat) {
    const Vector3 n = TableSoccerTemplates::SideNormal(seat);
    // Both are unit vectors in table coordinates, along being out turned a quarter. For seat 1 out
    // is (0.707, -0.707) and along is (0.707, 0.707).
    const Vector2 out{n.x, n.z}, along{-n.z, n.x};
    const Color colour = GameCommonUtils::GetPlayerNoAlphaColor(seat);
    // The goal mouth: a band along the side, just outside it, and the goal's net behind.
    const Vector2 mid = out * side;
    // A band is centred on its line: 0.24 wide at 0.12 it covers 0 to 0.24 outside the side, and
    // the net, 0.42 wide at 0.45, goes on from 0.24 to 0.66. Changing one width means moving the
    // other band as well.
    AddBand(*marks, mid + out * 0.12f - along * side, mid + out * 0.12f + along * side, 0.24f, 0.02f, colour);
    AddBand(*marks, mid + out * 0.45f - along * (side - 0.4f), mid + out * 0.45f + along * (side - 0.4f), 0.42f, 0.015f,
            Color{colour.r, colour.g, colour.b, 0.35f});
    // The rail: a thin dark line from end to end of the paddle's run.
    const Vector3 rail = TableSoccerTemplates::RailPosition(tuning, seat);
    // MaxPosX limits the paddle's centre, so half its length is added to reach its tip. A paddle
    // 1.6 long gives 2.2 + 0.8 = 3.
    const float run = TableSoccerPlayerEntity::MaxPosX + tuning.paddleLength / 2;
    AddBand(*marks, Vector2(rail.x, rail.z) - along * run, Vector2(rail.x, rail.z) + along * run, 0.06f, 0.02f,
            FormLayout::Rgb(20, 60, 40, 0.8f));

    // TableSoccerMapEntity finds this anchor as "Goalkeeper/Player1" to "4". Renaming it or its
    // parent would leave the seat without a rail.
    engine::GameObject* anchor = engine::GameObject::Create("Player" + std::to_string(seat), keepers->transform());
    anchor->transform()->SetLocalPosition(rail);
    // The turn points local z out of the table and local x along the side. Paddles slide on x and
    // launch towards -z because of it.
    anchor->transform()->SetLocalRotation(engine::Quat::Euler(0, TableSoccerTemplates::SideYaw(seat), 0));

    // The goal: a trigger over the whole side and a goal's depth behind it.
    engine::GameObject* goal = engine::GameObject::Create("Goal" + std::to_string(seat), root->transform());
    // The box is centred half a depth outside, so its inner face lies on the side itself: side 7
    // and depth 1 cover 7 to 8.
    goal->transform()->SetLocalPosition(n * (side + tuning.goalDepth / 2));
    goal->transform()->SetLocalRotation(engine::Quat::Euler(0, TableSoccerTemplates::SideYaw(seat), 0));
    auto* box = goal->AddComponent<engine::BoxCollider>();
    // The width goes one post radius past each end of the side, so the goal reaches behind the
    // corner posts and leaves no gap beside them.
    box->SetSize({2 * side + 2 * tuning.pillarRadius, 1, tuning.goalDepth});
    box->SetIsTrigger(true);
    goal->AddComponent<TableSoccerGoal>()->PlayerIndex = seat;
  }
  AddMesh(engine::GameObject::Create("Floor", root->transform()), floor, kFloorOrder);
  AddMesh(engine::GameObject::Create("Marks", root->transform()), marks, kMarkOrder);

  // The posts on the corners; each sends a ball back towards the centre (where the middle post
  // turns it aside, so balls do not swing between two corners).
  for (int k = 0; k < 4; ++k) {
    const Vector2 c = Corner(tuning, k);
    engine::GameObject* post = engine::GameObject::Create("Pillar" + std::to_string(k + 1), root->transform());
    post->transform()->SetLocalPosition(Flat(c));
    post->AddComponent<engine::SphereCollider>()->SetRadius(tuning.pillarRadius);
    const Vector2 u = engine::Mathf::Normalized(c);
    engine::GameObject* target = engine::GameObject::Create("ReboundTarget", root->transform());
    // The target lies beside the centre, at right angles to the corner's direction. With an offset
    // of 0.5 the corner on +x aims at x 0, z 0.5 and the one on +z at x -0.5, z 0. It hangs on the
    // root, so these are table coordinates and not the post's.
    target->transform()->SetLocalPosition(Flat(Vector2(-u.y, u.x) * tuning.reboundOffset));
    post->AddComponent<TableSoccerPillarZone>()->ReboundTarget = target->transform();
    TableSoccerSprite::Set(AddFlatSprite(post->transform(), "Post", {tuning.pillarRadius * 2, tuning.pillarRadius * 2},
                                         kPostOrder, {0, 0.05f, 0}),
                           "tablesoccer_post");
  }

  // The post in the middle: it sends each ball it meets towards the side its turning target
  // faces at that moment.
  if (tuning.centrePostRadius > 0) {
    engine::GameObject* post = engine::GameObject::Create("Pillar5", root->transform());
    post->AddComponent<engine::SphereCollider>()->SetRadius(tuning.centrePostRadius);
    engine::GameObject* target = engine::GameObject::Create("ReboundTarget", root->transform());
    // The sweep writes the target's local position, so the target must stay a child of the root
    // for the circle to be centred on the table.
    target->AddComponent<TableSoccerReboundSweep>()->Set({0, 0, 0}, tuning.centreReboundRadius,
                                                         tuning.centreReboundPeriod);
    post->AddComponent<TableSoccerPillarZone>()->ReboundTarget = target->transform();
    TableSoccerSprite::Set(
        AddFlatSprite(post->transform(), "Post", {tuning.centrePostRadius * 2, tuning.centrePostRadius * 2}, kPostOrder,
                      {0, 0.05f, 0}),
        "tablesoccer_post");
  }

  // The table with its posts stays clear of the seats' sticks and the pause button.
  const float reach = r + tuning.pillarRadius;
  std::vector<Vector3> seats;
  for (int seat = 1; seat <= 4; ++seat) seats.push_back(TableSoccerTemplates::RailPosition(tuning, seat));
  FieldFit::Attach(root, {{-reach, -reach}, {reach, reach}}, seats);
  // The map entity looks its rails up below its own transform, so it belongs on the root, above
  // "Goalkeeper".
  root->AddComponent<TableSoccerMapEntity>();
  return root;
}

engine::GameObject* BuildPlayer(const TableSoccerTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TableSoccerPlayer", parent);
  root->SetTag(TableSoccerPlayerEntity::playerTag);
  // Length goes on local x and thickness on z, matching the anchor's axes. The skin below uses the
  // same two numbers, so what is seen is what is hit.
  root->AddComponent<engine::BoxCollider>()->SetSize({tuning.paddleLength, 1, tuning.paddleThickness});
  // Minus z points to the table's centre, so the ball starts on the field side of the paddle.
  engine::GameObject::Create(TableSoccerPlayerEntity::ballSpawnName, root->transform())
      ->transform()
      ->SetLocalPosition({0, 0, -tuning.ballSpawnForward});
  auto* skin = root->AddComponent<TableSoccerPlayerSkin>();
  skin->_skinRenderer = AddFlatSprite(root->transform(), "Skin", {tuning.paddleLength, tuning.paddleThickness},
                                      kPaddleOrder, {0, 0.06f, 0});
  // Entry 0 must stay, because SetSkin uses the seat number as the index: seat 1 takes
  // "tablesoccer_paddle1".
  for (int seat = 0; seat <= 4; ++seat) skin->_skinSprites.push_back("tablesoccer_paddle" + std::to_string(seat));
  root->AddComponent<TableSoccerPlayerEntity>();
  return root;
}

engine::GameObject* BuildBall(const TableSoccerTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TableSoccerBall", parent);
  // Physics does not push a kinematic body, and a trigger reports contacts without resolving them.
  // The ball's travel and its bounces therefore have to come from code.
  root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.ballRadius);
  body->SetIsTrigger(true);
  // The sprite is a tenth larger than the collider: a radius of 0.25 is drawn 0.55 wide and
  // collides as 0.5.
  const float size = tuning.ballRadius * 2.2f;
  TableSoccerSprite::Set(
      AddFlatSprite(root->transform(), TableSoccerBallEntity::spriteName, {size, size}, kBallOrder, {0, 0.1f, 0}),
      "tablesoccer_ball");
  engine::GameObject* trail = engine::GameObject::Create(TableSoccerBallEntity::trailName, root->transform());
  trail->transform()->SetLocalPosition({0, 0.08f, 0});
  auto* particles = trail->AddComponent<engine::ParticleSystem>();
  particles->main.startLifetime = 0.25f;
  particles->main.startSpeed = 0;
  particles->main.startSize = tuning.ballRadius * 1.6f;
  particles->main.startColor = Color{1, 1, 1, 0.45f};
  // At 50 particles a second living 0.25 s, about 13 exist at once, so the cap of 24 does not thin
  // the trail. Raising the rate or the lifetime means checking it again.
  particles->main.maxParticles = 24;
  particles->emission.rateOverTime = 50;
  particles->shape.enabled = false;
  engine::SpriteRenderer* burst =
      AddFlatSprite(root->transform(), TableSoccerBallEntity::goalEffectName, {1.0f, 1.0f}, kBurstOrder, {0, 0.12f, 0});
  TableSoccerSprite::Set(burst, "tablesoccer_burst");
  // The burst starts inactive, so a new ball does not show it.
  burst->gameObject()->SetActive(false);
  root->AddComponent<TableSoccerBallEntity>();
  return root;
}

// One seat's badge: a pill in the seat's colour with the points kept.
void BuildBadge(engine::RectTransform* root, int seat) {
  engine::RectTransform* item = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
  item->SetSizeDelta({TableSoccerView::itemWidth, TableSoccerView::itemHeight});
  GameCommonUtils::SetObliqueFourPlayerUIPosition(item, seat, TableSoccerView::itemOffsetX,
                                                  TableSoccerView::itemOffsetY);
  auto* bg = item->gameObject()->AddComponent<engine::Image>();
  // The badge is display only and must not catch touches meant for what lies under it.
  bg->SetRaycastTarget(false);
  bg->SetCornerRadius(18);
  engine::RectTransform* content = FormLayout::Fill(item, "Content");
  // Seats 2 and 4 sit at the top of the screen, so their text is turned to face them. Only the
  // content turns; the badge keeps its place.
  if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
  FormLayout::Label(content, "Score", "100", FormLayout::Centre, {0, 0},
                    {TableSoccerView::itemWidth - 6, TableSoccerView::itemHeight - 6}, 28);
  item->gameObject()->AddComponent<TableSoccerUIItem>();
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("TableSoccerView", parent);
  // Anchors at opposite corners with no extra size stretch the view over its whole parent,
  // whatever the screen's size.
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  for (int seat = 1; seat <= 4; ++seat) BuildBadge(root, seat);
  // The match clock faces the seats at the top, the second display those at the bottom (above the
  // pause button); both sit between the sticks, beyond the table's top and bottom corners.
  auto* view = root->gameObject()->AddComponent<TableSoccerView>();
  view->_clocks = TwoClocks::Build(root, TableSoccerView::clockOffsetY, TableSoccerSprite::Path("tablesoccer_clock"));
  return root->gameObject();
}

}  // namespace

float TableSoccerTemplates::SideYaw(int playerIndex) {
  // Another seat gets 0, for which SideNormal gives (0, 0, 1), a direction that belongs to no side
  // of the table.
  return playerIndex >= 1 && playerIndex <= 4 ? kSideYaw[playerIndex - 1] : 0;
}

Vector3 TableSoccerTemplates::SideNormal(int playerIndex) {
  // The angle is measured from +z towards +x. Seat 2 at -45 degrees gives (-0.707, 0, 0.707), the
  // top left.
  const float a = SideYaw(playerIndex) * engine::Mathf::Deg2Rad;
  return {std::sin(a), 0, std::cos(a)};
}

Vector3 TableSoccerTemplates::RailPosition(const TableSoccerTuning& tuning, int playerIndex) {
  const float side = tuning.tableHalfDiagonal / std::sqrt(2.0f);
  // With a half diagonal of 10 and an inset of 1 the rail lies 6.07 from the centre, for seat 1 at
  // about (4.29, 0, -4.29). The inset must stay below side, or the rail would cross to the
  // opposite half.
  return SideNormal(playerIndex) * (side - tuning.railInset);
}

std::string TableSoccerTemplates::ManagerPath() {
  return GameModule::Of(GameID::TableSoccer).TemplatePath("TableSoccerManager");
}
std::string TableSoccerTemplates::ViewPath() {
  return GameModule::Of(GameID::TableSoccer).TemplatePath("TableSoccerView");
}

void TableSoccerTemplates::Register() { Register(TableSoccerTuning::Load()); }

void TableSoccerTemplates::Register(const TableSoccerTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::TableSoccer);
  // Clearing the module first lets Register be called again with another tuning without keeping
  // the earlier builders.
  module.Unregister();
  // The builders capture the tuning by value because they can run after this call has returned,
  // when the reference may no longer be valid.
  module.ManagerEntity<TableSoccerManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(TableSoccerManager::mapPath, [tuning](engine::Transform* p) { return BuildMap(tuning, p); });
  module.Template(TableSoccerManager::playerPath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(TableSoccerManager::ballPath, [tuning](engine::Transform* p) { return BuildBall(tuning, p); });
  // The view takes no tuning, so its builder is passed as it is.
  module.Form(static_cast<int>(UIFormId::TableSoccerView), ViewPath(), "First", BuildView);
  // Loaded ahead, so the paddles and balls of the first match are drawn from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(TableSoccerSprite::atlasName, "Modules");
}

void TableSoccerTemplates::Unregister() { GameModule::Of(GameID::TableSoccer).Unregister(); }

}  // namespace Vorn::Main
