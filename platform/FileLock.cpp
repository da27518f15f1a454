#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvel::platform {

FileLock::FileLock(std::filesystem::path path) : path_(std::move(path)) {}

FileLock::~FileLock() { release(); }

bool FileLock::tryLock() {
    if (fd_ >= 0) return true;
    heldByAnother_ = false;
    // A file left behind by a program that ended holds no lock and is taken
    // over. After the lock is won the file must still be the one at the path:
    // its holder may have deleted it in between.
    for (;;) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            heldByAnother_ = true;
            return false;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::stat(path_.c_str(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
}

void FileLock::release() {
    if (fd_ < 0) return;
    // Deleted while still locked, so that no other program takes the old file.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace torvel::platform
