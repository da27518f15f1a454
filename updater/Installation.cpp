#include "updater/Installation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "core/PathName.h"
#include "platform/Cabinet.h"
#include "updater/Mod_DiskIO.h"

namespace torvel::updater {

namespace fs = std::filesystem;

namespace {

bool ordnerBeschreibbar(const fs::path& ordner) {
    struct stat st {};
    return ::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) &&
           ::access(ordner.c_str(), W_OK | X_OK) == 0;
}

struct Schritt {
    std::string name;
    fs::path ziel;
    fs::path neu;  // extracted, waiting beside the destination
    fs::path alt;  // the replaced file, while the run may still go back
    bool hatteAlt = false;
    bool altVerschoben = false;
    bool neuAmPlatz = false;
};

}  // namespace

std::vector<std::string> programmeDerInstallation() {
    std::vector<std::string> liste;
    const std::string alle = TORVEL_PROGRAMME;
    for (std::size_t anfang = 0; anfang <= alle.size();) {
        const auto ende = std::min(alle.find(',', anfang), alle.size());
        if (ende > anfang) liste.push_back(alle.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return liste;
}

bool gehörtNachExefiles(const std::string& name, const std::vector<std::string>& programme) {
    return name.ends_with(".exe") ||
           std::find(programme.begin(), programme.end(), name) != programme.end();
}

std::string Installation::ausführen(const fs::path& kabinett, const std::vector<std::string>& namen,
                                    const Installationsziel& ziel, std::string* fehlname) const {
    std::string ohneName;
    std::string& gescheitert = fehlname ? *fehlname : ohneName;
    gescheitert.clear();
    std::vector<Schritt> schritte;
    for (const auto& name : namen) {
        gescheitert = name;
        if (!core::isSinglePathComponent(name) || name.find('\\') != std::string::npos ||
            name.find(':') != std::string::npos)
            return "not a file name: " + name;
        if (std::any_of(schritte.begin(), schritte.end(),
                        [&](const Schritt& s) { return s.name == name; }))
            continue;
        const fs::path ordner =
            gehörtNachExefiles(name, ziel.programme) ? ziel.exefiles : ziel.texte;
        if (!ordnerBeschreibbar(ordner)) return "cannot write to " + ordner.string();
        Schritt s;
        s.name = name;
        s.ziel = ordner / name;
        if (!ersetzbar(s.ziel.string())) return "cannot replace " + s.ziel.string();
        const std::string kennung = ".torvelpatch-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(schritte.size()) + "-";
        s.neu = ordner / (kennung + "neu");
        s.alt = ordner / (kennung + "alt");
        schritte.push_back(std::move(s));
    }

    std::error_code ec;
    const auto aufräumen = [&] {
        for (const auto& s : schritte) {
            fs::remove(s.neu, ec);
        }
    };

    // Extract everything; any failure or abort leaves the destinations untouched.
    for (const auto& s : schritte) {
        if (abgebrochen()) {
            aufräumen();
            gescheitert.clear();
            return "aborted";
        }
        gescheitert = s.name;
        beiName(s.name);
        const std::string fehler = platform::extractFromCabinetTo(kabinett, s.name, s.neu);
        if (!fehler.empty()) {
            aufräumen();
            return fehler;
        }
        const bool programm = s.ziel.parent_path() == ziel.exefiles;
        if (::chmod(s.neu.c_str(), programm ? 0755 : 0644) != 0) {
            aufräumen();
            return "cannot set the mode of " + s.neu.string();
        }
    }

    // Rename into place; on a failure put back what was replaced.
    for (auto& s : schritte) {
        gescheitert = s.name;
        s.hatteAlt = fs::exists(fs::symlink_status(s.ziel, ec));
        bool gut = true;
        if (s.hatteAlt) {
            gut = umbenennen(s.ziel.c_str(), s.alt.c_str()) == 0;
            s.altVerschoben = gut;
        }
        if (gut) {
            gut = umbenennen(s.neu.c_str(), s.ziel.c_str()) == 0;
            s.neuAmPlatz = gut;
        }
        if (gut) continue;
        for (auto z = schritte.rbegin(); z != schritte.rend(); ++z) {
            if (z->neuAmPlatz) fs::remove(z->ziel, ec);
            if (z->altVerschoben) fs::rename(z->alt, z->ziel, ec);
        }
        aufräumen();
        return "cannot put " + s.name + " into place";
    }
    for (const auto& s : schritte)
        if (s.altVerschoben) fs::remove(s.alt, ec);
    gescheitert.clear();
    return {};
}

}  // namespace torvel::updater
