#pragma once
// All-or-nothing installation of the names an update lists from its cabinet: every file
// is extracted beside its destination first; only when all are there are they renamed
// into place, the replaced files kept until every rename succeeded and put back otherwise.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace torvel::updater {

struct Installationsziel {
    std::filesystem::path exefiles;      // programs, mode 0755
    std::filesystem::path texte;         // everything else, mode 0644
    std::vector<std::string> programme;  // names of the suite's programs
};

// The programs of exefiles/ as the build made them.
std::vector<std::string> programmeDerInstallation();

// exefiles/ for a name ending in ".exe" or naming one of the programs.
bool gehörtNachExefiles(const std::string& name, const std::vector<std::string>& programme);

struct Installation {
    // Asked before each name; true stops the run, nothing installed.
    std::function<bool()> abgebrochen = [] { return false; };
    // Told each name as its extraction begins.
    std::function<void(const std::string&)> beiName = [](const std::string&) {};
    // The rename of the last phase (replaceable to test the way back).
    std::function<int(const char*, const char*)> umbenennen = [](const char* a, const char* b) {
        return std::rename(a, b);
    };

    // Empty on success, else what went wrong; then the destinations are as before and
    // fehlname, when given, holds the name that failed (empty after an abort).
    std::string ausführen(const std::filesystem::path& kabinett,
                          const std::vector<std::string>& namen, const Installationsziel& ziel,
                          std::string* fehlname = nullptr) const;
};

}  // namespace torvel::updater
