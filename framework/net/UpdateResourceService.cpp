/*
 * Builds the service object on first use and runs InitData before handing it out.
 */
#include "framework/net/UpdateResourceService.h"

namespace Vorn {

UpdateResourceService* UpdateResourceService::Instance() {
  static UpdateResourceService* instance = [] {
    auto* s = new UpdateResourceService();
    s->InitData();
    return s;
  }();
  return instance;
}

}  // namespace Vorn
