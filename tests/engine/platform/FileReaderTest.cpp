/*
 * Checks reading files under a size cap and locking a save folder, both against real entries in a
 * temporary directory. Each test starts with a Folder, which gives it an empty directory and
 * deletes it at the end. The reader test runs a table of paths through ReadText and Check and
 * expects the same status from both. The lock test lets two locks compete for one directory inside
 * a single process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileReader.h"
#include "engine/platform/SaveFolderLock.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Folder {
  // Process id plus test name keeps parallel runs and tests apart. The name comes from the running
  // test, so a Folder must be created while a test runs; outside one, current_test_info() is null.
  fs::path path = fs::temp_directory_path() / ("vorn_files_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
};

TEST(FileReader, ReadsOnlyRegularFilesWithinTheCap) {
  Folder dir;
  std::ofstream(dir.path / "ok.txt") << "hello";
  std::ofstream(dir.path / "big.txt") << std::string(100, 'x');
  fs::create_directory(dir.path / "folder");
  ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir.path / "zero");
  fs::create_symlink(dir.path / "ok.txt", dir.path / "link.txt");

  const struct {
    const char* name;
    FileReader::Status status;
    const char* says;
  } cases[] = {
      {"ok.txt", FileReader::Status::Ok, ""},
      {"link.txt", FileReader::Status::Ok, ""},  // a link to a file reads the file
      {"missing.txt", FileReader::Status::Missing, "does not exist"},
      {"folder", FileReader::Status::NotAFile, "is a directory"},
      {"pipe", FileReader::Status::NotAFile, "is a pipe"},  // returns at once, though nobody writes
      {"zero", FileReader::Status::NotAFile, "is a device"},
      {"big.txt", FileReader::Status::TooLarge, "larger than the limit of 64 bytes"},
  };
  for (const auto& c : cases) {
    // A sentinel: a failed read must leave the caller's string as it was.
    std::string text = "untouched";
    FileReader::Result r = FileReader::ReadText((dir.path / c.name).string(), text, 64);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
    EXPECT_EQ(text, c.status == FileReader::Status::Ok ? "hello" : "untouched") << c.name;
    EXPECT_EQ(FileReader::Check((dir.path / c.name).string(), 64).status, c.status) << c.name;
  }
}

TEST(SaveFolderLock, OneHolderAtATimeAndFreeAgainOnRelease) {
  // Declared before the locks, so it is destroyed after them and the directory outlives both.
  Folder dir;
  SaveFolderLock first, second;
  std::string error;
  ASSERT_TRUE(first.Acquire(dir.path.string(), error)) << error;
  EXPECT_FALSE(second.Acquire(dir.path.string(), error));
  EXPECT_NE(error.find("in use by another running program (process " + std::to_string(::getpid()) + ")"),
            std::string::npos)
      << error;
  first.Release();
  EXPECT_TRUE(second.Acquire(dir.path.string(), error)) << error;
}

}  // namespace
