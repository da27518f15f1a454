#pragma once
// An exclusive lock file such as handle.tmp: held while the object lives, taken
// over when left behind by a program that no longer runs, never deleted while
// another program holds it.
#include <filesystem>

namespace torvel::platform {

class FileLock {
  public:
    explicit FileLock(std::filesystem::path path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, creating the file; false when another program holds it or the file
    // cannot be made (heldByAnother tells which).
    bool tryLock();
    bool isHeld() const { return fd_ >= 0; }
    bool heldByAnother() const { return heldByAnother_; }
    // Deletes the file and gives the lock up.
    void release();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace torvel::platform
