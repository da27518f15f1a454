#include "updater/Herunterladen.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace torvel::updater {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kVorsilbe = "torvelpatch-";
constexpr std::string_view kMuster = "XXXXXX";
constexpr const char* kSperrdatei = ".torvelpatch-lauf";

}  // namespace

Laufordner::Laufordner() {
    std::error_code ec;
    std::string muster =
        (fs::temp_directory_path(ec) / (std::string(kVorsilbe) + std::string(kMuster))).string();
    if (!::mkdtemp(muster.data())) return;
    ::chmod(muster.c_str(), 0700);
    const fs::path sperrdatei = fs::path(muster) / kSperrdatei;
    sperre_ = ::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (sperre_ >= 0 && ::flock(sperre_, LOCK_EX) == 0) {
        pfad_ = muster;
        return;
    }
    if (sperre_ >= 0) ::close(sperre_);
    sperre_ = -1;
    fs::remove_all(muster, ec);
}

Laufordner::~Laufordner() {
    std::error_code ec;
    if (!pfad_.empty()) fs::remove_all(pfad_, ec);
    if (sperre_ >= 0) ::close(sperre_);
}

void Laufordner::verwaisteEntfernen() {
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) return;
    std::vector<fs::path> verwaist;
    for (fs::directory_iterator it(tmp, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kVorsilbe) || name.size() != kVorsilbe.size() + kMuster.size())
            continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700)
            continue;
        const int fd =
            ::open((it->path() / kSperrdatei).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) verwaist.push_back(it->path());
        ::close(fd);
    }
    for (const auto& ordner : verwaist) fs::remove_all(ordner, ec);
}

UserControl1::UserControl1(fs::path ordner, const common::Konfiguration& konfiguration)
    : ordner_(std::move(ordner)) {
    common::updatedownloadEinstellen(download_, konfiguration, common::Updatedownload::Update);
}

void UserControl1::main(const std::string& filename) {
    const fs::path ziel = ordner_ / ("download" + std::to_string(++nummer_));
    download_.start(filename, ziel);
    läuft_ = download_.status() == platform::Download::Status::Running;
    if (!läuft_) status_ = 1;
}

int UserControl1::status() {
    if (läuft_) {
        switch (download_.status()) {
            case platform::Download::Status::Running:
                break;
            case platform::Download::Status::Done:
                läuft_ = false;
                tmpfile = download_.file().string();
                status_ = 3;
                break;
            default:
                läuft_ = false;
                status_ = 2;
                break;
        }
    }
    return status_;
}

void UserControl1::abbrechen() {
    download_.start("", ordner_ / "abgebrochen");  // stops the running read
    läuft_ = false;
}

}  // namespace torvel::updater
