#pragma once
// Open data of the package picker: the game whose packages it shows.
#include <any>
#include <cstdint>
#include <memory>

namespace Vorn::Main {

class GamingPackageViewData {
 public:
  int32_t GameID = 0;

  // The data a form was opened with, given by value or shared; nullptr for anything else.
  static const GamingPackageViewData* Of(const std::any& userData) {
    if (auto* data = std::any_cast<GamingPackageViewData>(&userData)) return data;
    if (auto* shared = std::any_cast<std::shared_ptr<GamingPackageViewData>>(&userData)) return shared->get();
    return nullptr;
  }
};

}  // namespace Vorn::Main
