#include "updater/UserControl1.h"

#include <sys/stat.h>

#include <cstdlib>

namespace torvel::updater {

namespace fs = std::filesystem;

Laufordner::Laufordner() {
    std::error_code ec;
    std::string muster = (fs::temp_directory_path(ec) / "torvelpatch-XXXXXX").string();
    if (::mkdtemp(muster.data())) {
        ::chmod(muster.c_str(), 0700);
        pfad_ = muster;
    }
}

Laufordner::~Laufordner() {
    std::error_code ec;
    if (!pfad_.empty()) fs::remove_all(pfad_, ec);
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
