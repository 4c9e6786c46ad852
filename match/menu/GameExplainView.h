#pragma once
// The explanation form (form 1007): a game's name, rules text, icon and categories, one per line.
#include <any>
#include <string>

#include "match/MatchUiForm.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GameExplainView : public MatchUiForm {
 public:
  engine::Image* _gameIcon = nullptr;
  engine::Image* _gameBg = nullptr;
  engine::Text* _gameNameTxt = nullptr;
  engine::Text* _gameDecTxt = nullptr;
  engine::Text* _gameTypeTxt = nullptr;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  // Appends the dictionary text of the category, after a line break when the text is not empty.
  void GetTypeString(int type, std::string& text) const;
  void OnCloseButtonClick() { CloseNow(); }
};

}  // namespace Vorn::Main
