/*
 * Plain data whose VisitJson ties each field to its JSON key, so the mapper that passes in the
 * visitor reaches the fields by name.
 */
#pragma once
// The version information served at the check-version address (read by the object mapper).
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn::Main {

class VersionInfo {
 public:
  bool ForceGameUpdate = false;
  std::string LatestGameVersion;
  std::string InternalGameVersion;
  int InternalResourceVersion = 0;
  std::string GameUpdateUrl;
  std::string GameUpdateTestUrl;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListZipLength = 0;
  int VersionListZipHashCode = 0;

  // The strings are the keys as served: a member can be renamed freely, but a changed string no
  // longer matches. A new field needs its own line here, or the mapper never sees it.
  void VisitJson(Vorn::VornJsonMembers& m) {
    m.Field("ForceGameUpdate", ForceGameUpdate);
    m.Field("LatestGameVersion", LatestGameVersion);
    m.Field("InternalGameVersion", InternalGameVersion);
    m.Field("InternalResourceVersion", InternalResourceVersion);
    m.Field("GameUpdateUrl", GameUpdateUrl);
    m.Field("GameUpdateTestUrl", GameUpdateTestUrl);
    m.Field("VersionListLength", VersionListLength);
    m.Field("VersionListHashCode", VersionListHashCode);
    m.Field("VersionListZipLength", VersionListZipLength);
    m.Field("VersionListZipHashCode", VersionListZipHashCode);
  }
};

}  // namespace Vorn::Main
