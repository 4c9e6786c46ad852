/*
 * Holds the names and flags that describe a form and exposes them both through accessors and as
 * JSON properties. The asset path is not stored: it is built from the asset, module and root names
 * on each call, so a changed name shows at once. Accessors and JSON visiting work on the same
 * protected fields.
 */
#pragma once
// The descriptor of a form: where its template lies, its group and how it opens.
#include <string>

#include "framework/AssetUtility.h"
#include "framework/VornModelBase.h"

namespace Vorn {

class VornUIFormInfoBase : public VornModelBase {
 public:
  // m_Id is inherited, and VisitJson below does not visit it.
  int Id() const override { return m_Id; }

  const std::string& RootName() const { return mRootName; }
  void SetRootName(const std::string& v) { mRootName = v; }
  const std::string& ModuleName() const { return mModuleName; }
  void SetModuleName(const std::string& v) { mModuleName = v; }
  const std::string& AssetName() const { return mAssetName; }
  void SetAssetName(const std::string& v) { mAssetName = v; }
  const std::string& UIGroupName() const { return mUIGroupName; }
  void SetUIGroupName(const std::string& v) { mUIGroupName = v; }
  bool AllowMultiInstance() const { return mAllowMultiInstance; }
  void SetAllowMultiInstance(bool v) { mAllowMultiInstance = v; }
  bool PauseCoveredUIForm() const { return mPauseCoveredUIForm; }
  void SetPauseCoveredUIForm(bool v) { mPauseCoveredUIForm = v; }

  // The form's asset path.
  std::string AssetPath() const { return AssetUtility::GetUIFormAsset(mAssetName, mModuleName, mRootName); }

  // Each property pairs a reader with a writer that touches the field directly, so logic added to
  // a setter would not run for JSON. The lambdas capture this and must not be called after the
  // object is gone.
  void VisitJson(VornJsonMembers& m) override {
    m.Property(
        "RootName", [this] { return mRootName; }, [this](const std::string& v) { mRootName = v; });
    m.Property(
        "ModuleName", [this] { return mModuleName; }, [this](const std::string& v) { mModuleName = v; });
    m.Property(
        "AssetName", [this] { return mAssetName; }, [this](const std::string& v) { mAssetName = v; });
    m.Property(
        "UIGroupName", [this] { return mUIGroupName; }, [this](const std::string& v) { mUIGroupName = v; });
    m.Property(
        "AllowMultiInstance", [this] { return mAllowMultiInstance; }, [this](bool v) { mAllowMultiInstance = v; });
    m.Property(
        "PauseCoveredUIForm", [this] { return mPauseCoveredUIForm; }, [this](bool v) { mPauseCoveredUIForm = v; });
  }

 protected:
  std::string mRootName;
  std::string mModuleName;
  std::string mAssetName;
  std::string mUIGroupName;
  // Both flags stay false until a setter or a JSON writer changes them.
  bool mAllowMultiInstance = false;
  bool mPauseCoveredUIForm = false;
};

}  // namespace Vorn
