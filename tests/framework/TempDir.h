#pragma once
// A fresh folder under the system's temporary folder, removed at the end of the test.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace Vorn::Testing {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vorn_") + std::to_string(::getpid()) + "_" + (info ? info->name() : "x");
    path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string(); }
};

}  // namespace Vorn::Testing
