#include "platform/Leftovers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <limits>
#include <string_view>

#include "core/SaveTemporary.h"
#include "platform/Process.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;

std::string privateFolderPrefix(const std::string& program) { return "torvel-" + program + "-"; }

// The process id in "torvel-<program>-<pid>-XXXXXX", or 0 for any other name.
long privateFolderOwner(std::string_view name, const std::string& program) {
    const std::string prefix = privateFolderPrefix(program);
    if (name.substr(0, prefix.size()) != prefix) return 0;
    name.remove_prefix(prefix.size());
    long id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    const std::string_view rest(end, std::size_t(name.data() + name.size() - end));
    if (error != std::errc() || id <= 0 || rest.size() != 7 || rest[0] != '-') return 0;
    return id;
}

// An entry of that type (not followed through a link) that belongs to us.
bool ownEntry(const fs::path& path, mode_t type) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type &&
           info.st_uid == ::getuid();
}

// Named after a process that no longer runs. A number no process can have names none.
bool abandoned(long id) {
    return id > 0 && id <= std::numeric_limits<pid_t>::max() && id != long(::getpid()) &&
           !isProcessRunning(id);
}

}  // namespace

std::string privateFolderTemplate(const fs::path& base, const std::string& program) {
    return (base / (privateFolderPrefix(program) + std::to_string(::getpid()) + "-XXXXXX"))
        .string();
}

void removeAbandonedPrivateFolders(const fs::path& base, const std::string& program) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const fs::path& path = entry.path();
        if (abandoned(privateFolderOwner(path.filename().string(), program)) &&
            ownEntry(path, S_IFDIR))
            fs::remove_all(path, error);
    }
}

void removeAbandonedTemporaries(const fs::path& folder) {
    std::error_code error;
    // Links to folders are not followed: what the lock holds is this tree.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        if (abandoned(core::temporaryWriterId(path.filename().string())) && ownEntry(path, S_IFREG))
            fs::remove(path, error);
    }
}

}  // namespace torvel::platform
