/*
 * Builds the object trees of the game in code and registers the builders with the game's module.
 * Register unregisters the module first, then hands over one builder each for the manager with its
 * board, the token, the portal effects and the forms; a builder runs later, when its asset is
 * wanted, and gets the parent to build under. The board builders fill the fields of RealtyManager
 * and RealtyMapPlotItem directly, while the dialog builders only name their widgets and add the
 * view component at the end. Layout on the board is in world units on the x-z plane with y as
 * height, and in the forms it is in interface units around an anchor. The tuning decides the
 * squares, the price shown and the saucer's two places.
 */
#include "games/table/Realty/RealtyTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/table/Realty/RealtyDiceSelectView.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyManagerEntity.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyPlotBuyView.h"
#include "games/table/Realty/RealtyRewardTipsView.h"
#include "games/table/Realty/RealtySprite.h"
#include "games/table/Realty/RealtyTuning.h"
#include "games/table/Realty/RealtyUIPropItem.h"
#include "games/table/Realty/RealtyUIScoreItem.h"
#include "games/table/Realty/RealtyView.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/controller/PauseButton.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;

// Sorting orders of the board's pieces, bottom to top.
constexpr int kBoardOrder = 0;
constexpr int kSquareOrder = 1;
// Above the squares but below the tokens, so a highlighted square never covers who stands on it.
constexpr int kIndicatorOrder = 2;
constexpr int kTokenOrder = 3;
// Roadblocks and bombs are drawn over tokens, so they stay visible on an occupied square.
constexpr int kMarkerOrder = 4;
constexpr int kDiceOrder = 5;
// The ambulance, the saucer and its beam pass over everything else on the board, the die included.
constexpr int kFlyerOrder = 6;

constexpr float kSquareSize = 0.76f;  // of a cell, so neighbours keep a gap

// Makes an empty child that only marks a place. The position is relative to the parent, so the
// marks of a square move along with it.
engine::Transform* Point(engine::Transform* parent, const std::string& name, engine::Vector3 local) {
  engine::Transform* t = engine::GameObject::Create(name, parent)->transform();
  t->SetLocalPosition(local);
  return t;
}

// A sprite lying on the board, seen from the camera above.
engine::SpriteRenderer* Flat(engine::Transform* parent, const std::string& name, const std::string& sprite, float size,
                             int order, engine::Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, {size, size}, order, local);
  // With an empty sprite name the renderer is left as AddFlatSprite made it, and no atlas lookup
  // takes place.
  if (!sprite.empty()) RealtySprite::Set(renderer, sprite);
  return renderer;
}

// A figure drawn by its skin's picture: the sprite renderer beside the skeletal animation.
engine::SkeletonAnimator* Figure(engine::Transform* parent, const std::string& name, const std::string& skinPrefix,
                                 const char* animation, float size, int order) {
  // The figure starts with seat 1's picture, for instance "hero1", until another skin is set.
  engine::SpriteRenderer* sprite = Flat(parent, name, skinPrefix + "1", size, order);
  auto data = std::make_shared<engine::SkeletonData>();
  // Skin names equal sprite names, "hero1" to "hero4" for the prefix "hero", because
  // RealtySprite::Skin uses one string both as the skin and as the picture to show.
  for (int seat = 1; seat <= 4; ++seat) data->AddSkin(skinPrefix + std::to_string(seat));
  data->AddAnimation(animation, 1.0f);
  // The animator has to sit on the same object as the sprite renderer: RealtySprite::Skin looks
  // for the renderer on the animator's own object.
  auto* animator = sprite->gameObject()->AddComponent<engine::SkeletonAnimator>();
  animator->SetData(data);
  animator->SetSortingOrder(order);
  return animator;
}

// Picks the atlas picture by kind; only start squares also depend on the seat, so seat 3 gives
// "start3". A kind without a case here falls through to the plain plot picture.
std::string SquareSprite(const RealtyTuning::Square& square) {
  switch (square.kind) {
    case RealtyPlotType::PlayerStartPoint:
      return "start" + std::to_string(square.seat);
    case RealtyPlotType::TreasureBox:
      return "treasure";
    case RealtyPlotType::Random1Point:
      return "goodluck";
    case RealtyPlotType::Random2Point:
      return "badluck";
    case RealtyPlotType::Hospital:
      return "hospital";
    case RealtyPlotType::Empty:
      return "plot";
  }
  return "plot";
}

// Creates one square with its background and all the marks and hidden markers that the manager
// uses during play, and returns the item with its fields pointing at them. The caller has to store
// the item in the manager's lists.
RealtyMapPlotItem* BuildSquare(const RealtyTuning& tuning, const RealtyTuning::Square& square,
                               engine::Transform* board) {
  engine::GameObject* object = engine::GameObject::Create("Square" + std::to_string(square.id), board);
  // CellPosition already centres the whole board on the origin, so the square needs no further
  // offset under the board object.
  object->transform()->SetLocalPosition(tuning.CellPosition(square.cell));
  engine::Transform* t = object->transform();
  auto* item = object->AddComponent<RealtyMapPlotItem>();
  item->_plotType = square.kind;
  item->_plotItemId = square.id;
  // Other kinds keep the item's default owner, since a seat has a meaning only for start squares.
  if (square.kind == RealtyPlotType::PlayerStartPoint) item->OwnPlayerIndex = square.seat;
  float s = kSquareSize;
  engine::SpriteRenderer* bg = Flat(t, "Bg", SquareSprite(square), s, kSquareOrder);
  // Only plots that can be bought get a house, a price and a background to recolour; on other
  // kinds _emptyPlotItemBg and _price are not set here.
  if (square.kind == RealtyPlotType::Empty) {
    item->_emptyPlotItemBg = bg;
    // The neutral grey of a plot that nobody owns yet.
    bg->color = engine::Color(168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1);
    Flat(t, "House", "house", s * 0.4f, kSquareOrder, {0, 0.01f, s * 0.16f});
    engine::GameObject* price = engine::GameObject::Create("Price", t);
    price->transform()->SetLocalPosition({0, 0.02f, -s * 0.2f});
    // Text stands upright by default; a quarter turn about x lays it flat for the camera above.
    price->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* text = price->AddComponent<engine::TextMesh>();
    // Written once from the tuning the board is built with, so a later change of the tuning does
    // not reach this label by itself.
    text->text = std::to_string(tuning.plotItemPrice);
    text->fontSize = 10;
    text->characterSize = 0.17f;
    text->color = engine::Color(0.1f, 0.1f, 0.14f, 1);
    text->sortingOrder = kSquareOrder;
    item->_price = text;
  }
  item->_playerPosTf = Point(t, "PlayerPos", {0, 0.05f, 0});
  // Tokens sharing a square stand 0.76 * 0.22 = about 0.167 off its centre on each axis, well
  // inside the half width of 0.38. Two stand side by side, three form a triangle and four take the
  // corners.
  const float d = s * 0.22f;
  item->twoPlayersPos = {Point(t, "Two0", {-d, 0.05f, 0}), Point(t, "Two1", {d, 0.05f, 0})};
  item->threePlayersPos = {Point(t, "Three0", {-d, 0.05f, d}), Point(t, "Three1", {d, 0.05f, d}),
                           Point(t, "Three2", {0, 0.05f, -d})};
  item->fourPlayersPos = {Point(t, "Four0", {-d, 0.05f, d}), Point(t, "Four1", {d, 0.05f, d}),
                          Point(t, "Four2", {-d, 0.05f, -d}), Point(t, "Four3", {d, 0.05f, -d})};
  // At 1.05 of the square's size, about 0.8, the indicator shows as a rim round the background.
  item->_playerIndicator = Flat(t, "Indicator", "indicator", s * 1.05f, kIndicatorOrder, {0, 0.03f, 0});
  item->_playerIndicator->gameObject()->SetActive(false);
  // Props lie in the square's upper half, above the tokens.
  item->_onePropTf = Point(t, "OneProp", {0, 0.08f, s * 0.22f});
  // Two props are placed left and right at the same height as the single one, so they do not hide
  // each other.
  item->_towPropTfs = {Point(t, "TwoProp0", {-s * 0.22f, 0.08f, s * 0.22f}),
                       Point(t, "TwoProp1", {s * 0.22f, 0.08f, s * 0.22f})};
  item->_roadblockpropItem = Flat(t, "Roadblock", "roadblock", s * 0.42f, kMarkerOrder)->gameObject();
  item->_boompropItem = Flat(t, "Boom", "boom", s * 0.42f, kMarkerOrder)->gameObject();
  // Both markers exist on each square from the start and are switched on when needed, so laying
  // one creates no object.
  item->_roadblockpropItem->SetActive(false);
  item->_boompropItem->SetActive(false);
  return item;
}

// Builds the board, the die, its six faces and the flyers under one root, and wires them into the
// RealtyManager on it. The tuning must hold at least one square, as the bounds below start from
// the first.
engine::GameObject* BuildManager(const RealtyTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RealtyManager", parent);
  auto* manager = root->AddComponent<RealtyManager>();
  manager->SetTuning(tuning);
  engine::Transform* board = engine::GameObject::Create("Board", root->transform())->transform();
  engine::Vector3 low = tuning.CellPosition(tuning.squares.front().cell), high = low;
  // Finds the outermost cell centres, which gives the table its size whatever shape the board has.
  for (const RealtyTuning::Square& square : tuning.squares) {
    low = glm::min(low, tuning.CellPosition(square.cell));
    high = glm::max(high, tuning.CellPosition(square.cell));
  }
  engine::SpriteRenderer* table = Flat(board, "Table", "table", 1, kBoardOrder, {0, -0.02f, 0});
  // The bounds run between cell centres, so one more cell covers the half cell beyond each edge.
  // The built-in board spans 6 cells between centres, which makes a table 7 cells wide.
  table->SetSize({high.x - low.x + tuning.cellSize, high.z - low.z + tuning.cellSize});
  // Sized beforehand because start squares come in walking order, not seat order: on the built-in
  // board seat 4's start is met before those of seats 2 and 3. Each is then put at index seat - 1.
  manager->_playerInitItems.assign(RealtyTuning::kSeats, nullptr);
  for (const RealtyTuning::Square& square : tuning.squares) {
    RealtyMapPlotItem* item = BuildSquare(tuning, square, board);
    // Keeps the order of the tuning, which is the order of the ring, so neighbours in this list
    // are neighbours on the board.
    manager->_mapPlotItems.push_back(item);
    if (square.kind == RealtyPlotType::PlayerStartPoint)
      manager->_playerInitItems[static_cast<size_t>(square.seat - 1)] = item;
  }

  // The die waits in the middle of the board for its tap.
  engine::GameObject* dice = engine::GameObject::Create(RealtyManager::diceObjectName, root->transform());
  // The object's name comes from RealtyManager, so the two must keep using the same constant.
  dice->transform()->SetLocalPosition({0, 0.1f, 0});
  // The box reaches a little past the picture of size 1.0, which makes the die easier to hit.
  dice->AddComponent<engine::BoxCollider>()->SetSize({1.1f, 0.4f, 1.1f});
  manager->_diceSkeletonAnimation = Figure(dice->transform(), "Skeleton", "player", "roll", 1.0f, kDiceOrder);
  Flat(dice->transform(), "Hint", "tap", 0.42f, kDiceOrder, {0.42f, 0.02f, -0.42f});
  manager->_diceAnim = dice;
  // Hidden when built; it has to be activated before it can be seen or tapped.
  dice->SetActive(false);
  engine::Transform* faces = engine::GameObject::Create("DicePoints", root->transform())->transform();
  // Face n and its background land at index n - 1 of their lists, so a roll of 4 is found at index
  // 3. All six lie on the same spot, which is why each starts hidden and only one should be shown
  // at a time.
  for (int n = 1; n <= 6; ++n) {
    engine::GameObject* face = engine::GameObject::Create("Point" + std::to_string(n), faces);
    face->transform()->SetLocalPosition({0, 0.1f, 0});
    manager->_diceBg.push_back(Flat(face->transform(), "Bg", "dicebg", 1.1f, kDiceOrder));
    Flat(face->transform(), "Face", "point" + std::to_string(n), 0.8f, kDiceOrder, {0, 0.01f, 0});
    face->SetActive(false);
    manager->_dicePointItems.push_back(face);
  }

  manager->_ambulance = Flat(root->transform(), "Ambulance", "ambulance", 0.9f, kFlyerOrder)->transform();
  // The beam is a child of the saucer, so it follows each move without being placed again.
  engine::GameObject* ufo = Flat(root->transform(), "Ufo", "ufo", 1.0f, kFlyerOrder)->gameObject();
  manager->_ufo = ufo->transform();
  // The beam reaches down the screen from the saucer to the token under it.
  manager->_ufoLight = Flat(ufo->transform(), "Light", "light", 0.9f, kFlyerOrder, {0, -0.55f, 0})->gameObject();
  manager->_ufoLight->transform()->SetLocalEulerAngles({0, 0, 180});
  // Index 0 is where the flight starts and index 1 where it ends, both taken from the tuning in
  // world units.
  manager->_ufoPos = {Point(root->transform(), "UfoFrom", tuning.ufoFrom),
                      Point(root->transform(), "UfoTo", tuning.ufoTo)};
  return root;
}

// One template serves all seats: it is built with the picture of "hero1", and the seat's own skin
// is put on afterwards. The figure's name comes from RealtyPlayerEntity and has to stay shared
// with it.
engine::GameObject* BuildPlayer(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RealtyPlayer", parent);
  Figure(root->transform(), RealtyPlayerEntity::figureName, "hero", "die2", 0.46f, kTokenOrder);
  // A pointer in front of the token shows which way it walks.
  Flat(root->transform(), "Arrow", "arrow", 0.2f, kTokenOrder, {0, 0.01f, 0.3f});
  return root;
}

// A short burst of sparks in the seat's colour where a token leaves and lands.
engine::GameObject* BuildPortal(const std::string& name, engine::Color colour, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  // One burst and no repeat: the steady rate is 0 and 16 sparks leave at time 0. They live 0.5
  // seconds, so the last one is gone before the duration of 0.6 ends.
  particles->main.loop = false;
  particles->main.duration = 0.6f;
  particles->main.startLifetime = 0.5f;
  particles->main.startSpeed = 1.2f;
  particles->main.startSize = 0.12f;
  particles->main.startColor = colour;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 16}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  return root;
}

// A button showing a picture of the atlas.
engine::Button* PictureButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, engine::Color colour) {
  // The button has no text of its own; the picture takes 72% of each side, so a 100 x 100 button
  // carries a 72 x 72 icon and keeps a coloured border.
  engine::Button* button = L::Button(parent, name, "", anchor, pos, size, colour);
  L::Picture(button->transform(), "Icon", sprite, L::Centre, {0, 0}, {size.x * 0.72f, size.y * 0.72f});
  return button;
}

// Builds the form with a score panel and a prop panel for each seat, and the pause button. Panels
// are placed by seat through the shared four-player helper, with the offsets that RealtyView
// defines.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "RealtyView");
  L::Fill(root, RealtyView::flightsName);
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string k = std::to_string(seat);
    // Seats 2 and 4 start in the top corners of the built-in board; what their panels show is
    // given a half turn relative to the panel.
    const bool across = seat == 2 || seat == 4;
    engine::RectTransform* score = L::Place(root, "Score" + k, {0.5f, 0.5f}, {0, 0}, {250, 64});
    GameCommonUtils::SetObliqueFourPlayerUIPosition(score, seat, RealtyView::panelOffsetX, RealtyView::scoreOffsetY);
    auto* scoreItem = score->gameObject()->AddComponent<RealtyUIScoreItem>();
    scoreItem->_scoreBg = L::Paint(score, GameCommonUtils::GetPlayerColor(seat), true);
    engine::RectTransform* content = L::Fill(score, "Content");
    // Turning the container turns the amount and the coins together and leaves the background as
    // it is.
    if (across) content->SetLocalEulerAngles({0, 0, 180});
    scoreItem->_scoreText =
        L::Label(content, "Score", "0", {0, 0.5f}, {62, 0}, {110, 56}, 32, engine::TextAnchor::MiddleCenter);
    scoreItem->_scoreText->SetFontStyle(engine::FontStyle::Bold);
    // Ten coins in a row, 11 apart from x = 134 to 233. Each is 26 wide, so they overlap like a
    // stack and still fit the panel's 250. Index c counts away from the amount.
    for (int c = 0; c < 10; ++c) {
      scoreItem->_moneyObjs.push_back(L::Picture(content, "Coin" + std::to_string(c), RealtySprite::Path("coin"),
                                                 {0, 0.5f}, {134 + 11.0f * static_cast<float>(c), 0}, {26, 26})
                                          ->gameObject());
    }

    engine::RectTransform* props = L::Place(root, "Prop" + k, {0.5f, 0.5f}, {0, 0}, {250, 86});
    GameCommonUtils::SetObliqueFourPlayerUIPosition(props, seat, RealtyView::panelOffsetX, RealtyView::propOffsetY);
    L::Paint(props, GameCommonUtils::GetPlayerColor(seat), true);
    auto* propItem = props->gameObject()->AddComponent<RealtyUIPropItem>();
    // One row of the table below: the look of a button, and the addresses of the two fields of the
    // prop item that receive the button and its counter. The addresses are used only inside this
    // loop pass.
    struct Prop {
      const char* name;
      const char* sprite;
      float x;
      engine::Button** button;
      engine::Text** count;
    };
    // The centres are 80 apart and the buttons 72 wide, which leaves a gap of 8. Each sprite must
    // match the prop whose fields stand in the same row.
    const Prop buttons[] = {{"DiceBtn", "daoju_3", 45, &propItem->_diceBtn, &propItem->_diceAmount},
                            {"RoadblockBtn", "daoju_2", 125, &propItem->_roadblockBtn, &propItem->_roadblockAmount},
                            {"BoomBtn", "daoju_1", 205, &propItem->_boomBtn, &propItem->_boomAmount}};
    for (const Prop& p : buttons) {
      engine::Button* button = PictureButton(props, p.name, RealtySprite::Path(p.sprite), {0, 0.5f}, {p.x, 0}, {72, 72},
                                             L::Palette::PanelDark);
      // Here each button turns about its own place, so the order along the panel stays the same
      // for all seats, unlike the score content, which is turned as a whole.
      if (across) button->transform()->SetLocalEulerAngles({0, 0, 180});
      *p.button = button;
      *p.count = L::Label(button->transform(), "Count", "0", {1, 0}, {-12, 13}, {28, 26}, L::SmallSize);
      (*p.count)->SetFontStyle(engine::FontStyle::Bold);
    }
  }
  // The picture comes from the "Widgets" atlas, so its path is written in full and not made by
  // RealtySprite::Path.
  engine::Button* pause =
      PictureButton(root, "PauseBtn", "Widgets/pause", L::Bottom, {0, 65.5f}, {100, 100}, L::Rgb(255, 152, 0));
  pause->gameObject()->AddComponent<PauseButton>();
  root->gameObject()->AddComponent<RealtyView>();
  return root->gameObject();
}

// Builds the dialog for choosing a roll: six faces named "Dice1" to "Dice6" and a cancel button.
// No fields of the view are set here, so the names are what identifies a face.
engine::GameObject* BuildDiceSelectView(engine::Transform* parent) {
  engine::RectTransform* root = L::FormRoot(parent, "RealtyDiceSelectView", L::Palette::Backdrop);
  L::Panel(root, "Panel", L::Centre, {0, 0}, {560, 500});
  L::Localize(L::Label(root, "Caption", "Realty/ChooseRoll", L::Centre, {0, 190}, {480, 60}, L::TitleSize - 6));
  for (int n = 1; n <= 6; ++n) {
    // Three columns and two rows: face 5 gives (5 - 1) % 3 = 1, so x = 0, and as it is above 3 it
    // goes to the lower row at y = -80.
    float x = -150.0f + 150.0f * static_cast<float>((n - 1) % 3);
    float y = n <= 3 ? 70.0f : -80.0f;
    engine::Button* face = L::Button(root, "Dice" + std::to_string(n), "", L::Centre, {x, y}, {130, 130},
                                     RealtyManager::DefaultSeatColor(1));
    L::Picture(face->transform(), "Point", RealtySprite::Path("point" + std::to_string(n)), L::Centre, {0, 0},
               {96, 96});
  }
  L::Localize(L::Button(root, "CloseBtn", "Realty/Cancel", L::Centre, {0, -195}, {240, 80}, L::Palette::Danger));
  root->gameObject()->AddComponent<RealtyDiceSelectView>();
  return root->gameObject();
}

// Builds one dialog for two offers. "BuyGroup" and "UpgradeGroup" fill the same area and are both
// active when built, so one has to be hidden before the dialog makes sense to a player.
engine::GameObject* BuildPlotBuyView(engine::Transform* parent) {
  engine::RectTransform* root = L::FormRoot(parent, "RealtyPlotBuyView", L::Palette::Backdrop);
  L::Panel(root, "Panel", L::Centre, {0, 0}, {560, 460});
  engine::RectTransform* buy = L::Fill(root, "BuyGroup");
  L::Localize(L::Label(buy, "Caption", "Realty/BuyTitle", L::Centre, {0, 160}, {480, 60}, L::TitleSize - 6));
  L::Picture(buy, "Plot", RealtySprite::Path("house"), L::Centre, {0, 50}, {110, 110});
  L::Localize(L::Label(buy, "Note", "Realty/BuyNote", L::Centre, {0, -45}, {500, 72}, L::BodySize));
  engine::RectTransform* upgrade = L::Fill(root, "UpgradeGroup");
  L::Localize(L::Label(upgrade, "Caption", "Realty/UpgradeTitle", L::Centre, {0, 160}, {480, 60}, L::TitleSize - 6));
  L::Localize(L::Label(upgrade, "LevelTollLabel", "Realty/TollNow", L::Centre, {-110, 80}, {220, 44}, L::BodySize));
  L::Label(upgrade, "LevelToll", "0", L::Centre, {-110, 30}, {220, 56}, L::TitleSize);
  L::Localize(
      L::Label(upgrade, "NextLevelTollLabel", "Realty/TollAfter", L::Centre, {110, 80}, {220, 44}, L::BodySize));
  L::Label(upgrade, "NextLevelToll", "0", L::Centre, {110, 30}, {220, 56}, L::TitleSize);
  // A quarter turn clockwise lets the arrow lead from the present toll on the left to the next one
  // on the right.
  L::Picture(upgrade, "Arrow", RealtySprite::Path("arrow"), L::Centre, {0, 30}, {40, 40})
      ->transform()
      ->SetLocalEulerAngles({0, 0, -90});
  // Both offers share this button. Its two captions lie on top of each other and start empty, one
  // for the price of a plot and one for that of an upgrade.
  engine::Button* ok = L::Button(root, "BuyBtn", "", L::Centre, {-120, -150}, {260, 90}, L::Palette::Primary);
  L::Caption(ok->transform(), "BuyPrice", "", L::ButtonSize);
  L::Caption(ok->transform(), "UpgradePrice", "", L::ButtonSize);
  L::Localize(L::Button(root, "CancelBtn", "Realty/Cancel", L::Centre, {145, -150}, {200, 90}));
  root->gameObject()->AddComponent<RealtyPlotBuyView>();
  return root->gameObject();
}

// A picture of the tips dialog with a figure for each seat in a row under it.
void TipsPicture(engine::Transform* root, const std::string& name, const std::string& sprite) {
  // Every picture group gets the same place and size, so the dialog can swap one for another
  // without moving anything.
  engine::RectTransform* picture = L::Place(root, name, L::Centre, {0, -40}, {560, 220});
  L::Picture(picture, "Picture", RealtySprite::Path(sprite), L::Centre, {0, 45}, {120, 120});
  // Figures are 110 apart from -165 to 165, which centres the row of four on the picture.
  for (int seat = 1; seat <= 4; ++seat) {
    L::Picture(picture, "Player" + std::to_string(seat), RealtySprite::Path("hero" + std::to_string(seat)), L::Centre,
               {-165 + 110.0f * static_cast<float>(seat - 1), -60}, {70, 70});
  }
}

// Builds the dialog for all events at once: four picture groups, the money group and three buttons
// share the space, and the view has to leave visible only what suits the event.
engine::GameObject* BuildTipsView(engine::Transform* parent) {
  engine::RectTransform* root = L::FormRoot(parent, "RealtyRewardTipsView", L::Palette::Backdrop);
  L::Panel(root, "Panel", L::Centre, {0, 0}, {620, 680});
  L::Picture(root, "Title", RealtySprite::Path("gantanh"), L::Centre, {0, 265}, {99, 101});
  // Starts empty and is not passed to Localize, unlike the fixed captions, because the text
  // depends on the event.
  engine::Text* des = L::Label(root, "Des", "", L::Centre, {0, 145}, {560, 130}, L::BodySize);
  des->SetColor(L::Palette::Text);
  TipsPicture(root, "TpObj", "tp");
  TipsPicture(root, "TurnAround", "turnaround");
  TipsPicture(root, "SubPlot", "subplot");
  TipsPicture(root, "Ufo", "ufo");
  // The money picture: a badge per seat, its figure and the amount gained or lost.
  engine::RectTransform* money = L::Place(root, "RewardScore", L::Centre, {0, -40}, {560, 220});
  L::Picture(money, "Picture", RealtySprite::Path("money"), L::Centre, {0, 60}, {90, 90});
  // Badges are 130 apart from -195 to 195 and 120 wide, so 10 stays free between them.
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* badge = L::Place(money, "Player" + std::to_string(seat), L::Centre,
                                            {-195 + 130.0f * static_cast<float>(seat - 1), -50}, {120, 110});
    L::Paint(badge, L::Palette::PanelDark, false);
    L::Picture(badge, "Figure", RealtySprite::Path("hero" + std::to_string(seat)), L::Top, {0, -30}, {52, 52});
    L::Label(badge, "Amount", "+0", L::Bottom, {0, 24}, {112, 40}, L::BodySize);
  }
  // This button lies across the inner halves of the two video buttons at the same height: it
  // covers -130 to 130, they begin at 20 on either side. It is therefore an alternative to the
  // pair and not a third choice.
  L::Localize(L::Button(root, "OkBtn", "UI/OK", L::Centre, {0, -265}, {260, 90}, L::Palette::Primary));
  L::Localize(L::Button(root, "VideoBtn", "Realty/Watch", L::Centre, {-140, -265}, {240, 90}, L::Palette::Gold));
  L::Localize(L::Button(root, "VideoCancelBtn", "Realty/NoThanks", L::Centre, {140, -265}, {240, 90}));
  root->gameObject()->AddComponent<RealtyRewardTipsView>();
  return root->gameObject();
}

}  // namespace

// Uses the module's own path rule, so callers ask for the same path under which the manager is
// registered.
std::string RealtyTemplates::ManagerPath() { return GameModule::Of(GameID::Realty).TemplatePath("RealtyManager"); }

void RealtyTemplates::Register() { Register(RealtyTuning::Load()); }

void RealtyTemplates::Register(const RealtyTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::Realty);
  // Drops what an earlier call registered, so registering again, for example with another tuning,
  // replaces the builders instead of adding to them.
  module.Unregister();
  // The tuning is captured by value: the builder runs long after this call, when the caller's
  // object may be gone.
  module.ManagerEntity<RealtyManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(RealtyManager::_playerEntityPath, BuildPlayer);
  // The effect names carry a colour, but the sparks take theirs from DefaultSeatColor for the seat
  // in the same row; keep both in step.
  const std::pair<const char*, int> portals[] = {
      {"SpinPortalRed", 1}, {"SpinPortalBlue", 2}, {"SpinPortalGold", 3}, {"SpinPortalGreen", 4}};
  for (const auto& [name, seat] : portals) {
    // Copied into a string of its own so that the builder can hold it by value, as with the
    // colour.
    std::string effect = name;
    engine::Color colour = RealtyManager::DefaultSeatColor(seat);
    module.Template(
        EntityExtension::EffectAssetPath(effect),
        [effect, colour](engine::Transform* p) { return BuildPortal(effect, colour, p); }, true);
  }
  // The board form goes to the group "First" and the three dialogs to "Second", which keeps them
  // apart from the board they are opened over.
  module.Form(static_cast<int>(UIFormId::RealtyView), module.TemplatePath("RealtyView"), "First", BuildView);
  module.Form(static_cast<int>(UIFormId::RealtyDiceSelectView), module.TemplatePath("RealtyDiceSelectView"), "Second",
              BuildDiceSelectView);
  module.Form(static_cast<int>(UIFormId::RealtyRewardTipsView), module.TemplatePath("RealtyRewardTipsView"), "Second",
              BuildTipsView);
  module.Form(static_cast<int>(UIFormId::RealtyPlotBuyView), module.TemplatePath("RealtyPlotBuyView"), "Second",
              BuildPlotBuyView);
  // Loaded ahead, so the first match is drawn with its pictures from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(RealtySprite::atlasName, "Modules");
}

// Register makes the same call before it adds anything, so it also has to work when nothing is
// registered.
void RealtyTemplates::Unregister() { GameModule::Of(GameID::Realty).Unregister(); }

}  // namespace Vorn::Main
