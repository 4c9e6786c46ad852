/*
 * Ties each public field to a JSON member through VisitJson, which passes name and field to the
 * visitor one by one; code then reads the fields directly or through the const accessors.
 */
#pragma once
// The build-information record served by the build-information command, read from JSON whose
// member names are the field names.
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class BuildInfo {
 public:
  std::string mGameVersion;
  // The integers start at 0 so that a record not yet filled has a defined value.
  int mInternalGameVersion = 0;
  std::string mNewVersion;
  std::string mResourceVersionName;
  std::string mCheckVersionUrl;
  std::string mCheckVersionIosUrl;
  std::string mCheckVersionAndroidUrl;
  std::string mStandaloneAppUrl;
  std::string mIosAppUrl;
  int mStronger = 0;
  int mShenhe = 0;
  std::string mAndroidAppUrl;
  std::string mEND_OF_JSON;

  int InternalGameVersion() const { return mInternalGameVersion; }
  // The string accessors return references into this object, so they must not be kept longer than
  // it lives.
  const std::string& CheckVersionUrl() const { return mCheckVersionUrl; }
  const std::string& CheckVersionIosUrl() const { return mCheckVersionIosUrl; }
  const std::string& CheckVersionAndroidUrl() const { return mCheckVersionAndroidUrl; }
  const std::string& StandaloneAppUrl() const { return mStandaloneAppUrl; }
  const std::string& IosAppUrl() const { return mIosAppUrl; }
  const std::string& AndroidAppUrl() const { return mAndroidAppUrl; }
  int Stronger() const { return mStronger; }
  int Shenhe() const { return mShenhe; }

  // The quoted names are the JSON format: changing one changes which member is matched. A new
  // field needs its own line here, or the visitor never sees it and it keeps its default.
  void VisitJson(VornJsonMembers& m) {
    m.Field("mGameVersion", mGameVersion);
    m.Field("mInternalGameVersion", mInternalGameVersion);
    m.Field("mNewVersion", mNewVersion);
    m.Field("mResourceVersionName", mResourceVersionName);
    m.Field("mCheckVersionUrl", mCheckVersionUrl);
    m.Field("mCheckVersionIosUrl", mCheckVersionIosUrl);
    m.Field("mCheckVersionAndroidUrl", mCheckVersionAndroidUrl);
    m.Field("mStandaloneAppUrl", mStandaloneAppUrl);
    m.Field("mIosAppUrl", mIosAppUrl);
    m.Field("mStronger", mStronger);
    m.Field("mShenhe", mShenhe);
    m.Field("mAndroidAppUrl", mAndroidAppUrl);
    m.Field("mEND_OF_JSON", mEND_OF_JSON);
  }
};

}  // namespace Vorn
