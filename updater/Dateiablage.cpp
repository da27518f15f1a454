/*
 * Puts unpacked files on disk so that a target path holds either its previous content or the
 * complete new file. WriteUnpackedFile drives the rest: it derives and creates the folder, checks
 * the target, writes a temporary file beside it, stamps the time and renames it over the target.
 * The date helpers turn packed DOS date and time words into a time_t for that stamp.
 */
#include "updater/Dateiablage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/Dialogs.h"

namespace torvel::updater {

namespace fs = std::filesystem;

std::string PathSeparator() { return "/"; }

// Also rewrites the caller's path with forward slashes, which WriteUnpackedFile relies on when it
// reuses pfad. The result ends in a slash; a path without one yields the current directory.
std::string FolderOfPath(std::string& path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string ordner;
    const auto letzter = path.rfind('/');
    if (letzter != std::string::npos) {
        ordner = path.substr(0, letzter + 1);
    } else {
        std::error_code ec;
        ordner = fs::current_path(ec).string();
    }
    if (ordner.empty() || ordner.back() != '/') ordner += '/';
    return ordner;
}

bool CreateFolderTree(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    std::error_code ec;
    if (!p.empty() && fs::is_directory(p, ec)) return true;
    fs::create_directories(p, ec);
    // The directory's existence decides, not the result of create_directories, which is also false
    // when nothing new had to be created.
    if (!p.empty() && fs::is_directory(p, ec)) return true;
    platform::dialogs().msgBox("Error While Attempting to Create Directories on Destination Drive.",
                               platform::vbExclamation, "SETUP");
    return false;
}

std::optional<std::time_t> DosToDate(std::uint16_t datum, std::uint16_t zeit) {
    std::tm t{};
    // Example: 0x5A6F gives 45 + 80 = 125 (2025), month 3 - 1 = 2 (March), day 15.
    t.tm_year = (datum >> 9) + 80;
    t.tm_mon = ((datum >> 5) & 0x0F) - 1;
    t.tm_mday = datum & 0x1F;
    t.tm_hour = zeit >> 11;
    t.tm_min = (zeit >> 5) & 0x3F;
    t.tm_sec = (zeit & 0x1F) * 2;
    t.tm_isdst = -1;
    // mktime normalises t in place, so the requested fields are kept for the comparison below.
    const std::tm gewollt = t;
    if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 59)
        return std::nullopt;
    const std::time_t d = std::mktime(&t);
    if (d == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime rolls 30 February over into March: such a date encodes no moment.
    if (t.tm_year != gewollt.tm_year || t.tm_mon != gewollt.tm_mon || t.tm_mday != gewollt.tm_mday)
        return std::nullopt;
    return d;
}

bool SetFileTimes(const std::string& path, std::time_t lastWrite) {
    timespec zeiten[2];
    zeiten[0].tv_sec = 0;
    zeiten[0].tv_nsec = UTIME_NOW;
    zeiten[1].tv_sec = lastWrite;
    zeiten[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, path.c_str(), zeiten, 0) == 0;
}

bool SetFileTimesFromDos(const std::string& path, std::uint16_t datum, std::uint16_t zeit) {
    const auto d = DosToDate(datum, zeit);
    return d && SetFileTimes(path, *d);
}

bool ersetzbar(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    // A rename needs write permission on the folder only, so a read-only target must be refused
    // here. The mode bit is tested too because access succeeds for root regardless.
    return (st.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// folder must end in a slash. Returns the temporary path, or an empty string on failure with
// nothing left behind.
std::string schreibeTemporär(const std::string& folder, const std::string& name,
                             const std::uint8_t* data, std::size_t n) {
    std::string basis = name;
    const auto s = basis.rfind('/');
    if (s != std::string::npos) basis = basis.substr(s + 1);
    std::string muster = folder + "." + basis + ".XXXXXX";
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) return {};
    bool gut = true;
    while (gut && n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        gut = w > 0;
        if (gut) {
            data += w;
            n -= static_cast<std::size_t>(w);
        }
    }
    // fsync and close stand before the && so that both run even after a failed write.
    gut = ::fsync(fd) == 0 && gut;
    gut = ::close(fd) == 0 && gut;
    if (!gut) {
        ::unlink(muster.c_str());
        return {};
    }
    return muster;
}

int WriteUnpackedFile(const std::string& name, std::string folder,
                      const std::vector<std::uint8_t>& data, std::uint16_t datum,
                      std::uint16_t zeit) {
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += PathSeparator();
    std::string pfad = folder + name;
    const std::string ordner = FolderOfPath(pfad);
    if (!CreateFolderTree(ordner)) return 1;
    if (!ersetzbar(pfad)) return 2;
    const std::string temp = schreibeTemporär(ordner, pfad, data.data(), data.size());
    if (temp.empty()) return 3;
    ::chmod(temp.c_str(), 0644);
    // Stamped after the last write, which would otherwise reset the time. A failure here doesn't
    // fail the unpacking.
    if (datum != 0 || zeit != 0) SetFileTimesFromDos(temp, datum, zeit);
    if (::rename(temp.c_str(), pfad.c_str()) != 0) {
        ::unlink(temp.c_str());
        return 4;
    }
    return 0;
}

}  // namespace torvel::updater
