#pragma once
// One typed value set in the scene for the configuration's dictionaries; m_Type tells which value
// field is meant.
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
}

namespace Vorn {

class VornGroup {
 public:
  enum class DataType { String = 0, Font = 1, Sprite = 2, Int = 3, Bool = 4, Vector3 = 5, Float = 6, GamObject = 7 };

  std::string m_Name;
  DataType m_Type = DataType::String;
  std::string m_Tooltip;
  std::string mFontValue;    // font asset name
  std::string mSpriteValue;  // sprite asset name
  std::string mStrValue;
  int mIntValue = 0;
  bool mBoolValue = false;
  engine::Vector3 mVec3Value{0, 0, 0};
  float mFloatValue = 0;
  engine::GameObject* mGameObjcet = nullptr;

  const std::string& Font() const { return mFontValue; }
  const std::string& Sprite() const { return mSpriteValue; }
  const std::string& StrValue() const { return mStrValue; }
  int Int() const { return mIntValue; }
  bool Bool() const { return mBoolValue; }
  engine::Vector3 Vector3() const { return mVec3Value; }
  float Float() const { return mFloatValue; }
  engine::GameObject* GamObject() const { return mGameObjcet; }
};

}  // namespace Vorn
