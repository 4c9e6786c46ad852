#pragma once
// Holds a save folder for one running program: an exclusive lock on the file "SaveFolder.lock"
// inside it, which also names the holder's process id. The system drops the lock when the
// process ends in any way (a crash or kill -9 included), so a lock never outlives its holder. A
// second program that asks for a held folder is refused with a message naming the holder.
#include <string>

namespace engine {

class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "SaveFolder.lock";

  SaveFolderLock() = default;
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // False with `error` when another program holds the folder or the lock file cannot be made.
  bool Acquire(const std::string& folder, std::string& error);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
