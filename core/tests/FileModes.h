#pragma once
// Whether this process writes where the file modes forbid it, as root with its full rights does:
// then the tests of read-only folders and files have nothing to check and skip. scripts/test.sh
// runs the tests as root without those rights.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace torvel::core::test {

inline constexpr const char* pastFileModes =
    "this user writes past file modes (root): scripts/test.sh runs it without that right";

inline bool writesPastFileModes() {
    static const bool writes = [] {
        namespace fs = std::filesystem;
        std::string name = (fs::temp_directory_path() / "torvel-core-modes-XXXXXX").string();
        if (!::mkdtemp(name.data())) return false;
        const fs::path folder = name;
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        const int fd = ::open((folder / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) ::close(fd);
        fs::permissions(folder, fs::perms::owner_all);
        std::error_code ec;
        fs::remove_all(folder, ec);
        return fd >= 0;
    }();
    return writes;
}

}  // namespace torvel::core::test
