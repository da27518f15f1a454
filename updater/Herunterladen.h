#pragma once
// Download control of the updater window: one address at a time into a file of the run's
// private folder; the window polls status and reads tmpfile.

#include <filesystem>
#include <string>

#include "common/Konfiguration.h"
#include "platform/Download.h"

namespace torvel::updater {

// A private folder (0700) in TMPDIR for one run, removed with everything in it at the end;
// it holds the lock of its run while the run lives.
class Laufordner {
  public:
    Laufordner();
    ~Laufordner();
    Laufordner(const Laufordner&) = delete;
    Laufordner& operator=(const Laufordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }
    bool gültig() const { return !pfad_.empty(); }

    // Removes the folders of this user's runs that ended without removing them (killed):
    // only private folders of the name and with the lock file, whose lock nobody holds.
    static void verwaisteEntfernen();

  private:
    std::filesystem::path pfad_;
    int sperre_ = -1;
};

class UserControl1 {
  public:
    // Downloads go into the folder, with the download settings of an update: only https
    // addresses are read, the authorities of update-ca-file trusted when it is given.
    UserControl1(std::filesystem::path ordner, const common::Konfiguration& konfiguration);

    std::string propname;
    std::string tmpfile;

    // Starts reading the address into a new file of the folder; a read started before is
    // stopped, so only the last one can complete.
    void main(const std::string& filename);
    // 0 running or idle, 1 refused at the start, 2 failed, 3 completed. Set back to 0 by
    // the caller before a second download.
    int status();
    void setStatus(int s) { status_ = s; }
    // Stops a running download.
    void abbrechen();

  private:
    std::filesystem::path ordner_;
    platform::Download download_;
    int status_ = 0;
    int nummer_ = 0;
    bool läuft_ = false;
};

}  // namespace torvel::updater
