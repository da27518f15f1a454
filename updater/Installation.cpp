#include "updater/Installation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

#include "core/PathName.h"
#include "platform/Cabinet.h"
#include "platform/FileLock.h"
#include "updater/Dateiablage.h"
#include "updater/Herunterladen.h"

namespace torvel::updater {

namespace fs = std::filesystem;

namespace {

// In exefiles/: the journal, written before the first rename and renamed to its second name
// once the run goes back; the lock of whoever changes the installation.
constexpr const char* kJournal = ".torvelpatch-journal";
constexpr const char* kJournalZurück = ".torvelpatch-journal-zurueck";
constexpr const char* kSperre = ".torvelpatch-lock";
constexpr const char* kJournalkopf = "torvelpatch-journal 1";
// The temporaries beside the destinations: the extracted files ".torvelpatch-…-neu", and the
// files of mkstemp on the way to one of our names, "..torvelpatch-….XXXXXX".
constexpr std::string_view kTemporär = ".torvelpatch-";
constexpr std::string_view kHalbfertig = "..torvelpatch-";

using Umbenennen = std::function<int(const char*, const char*)>;

bool ordnerBeschreibbar(const fs::path& ordner) {
    struct stat st {};
    return ::stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) &&
           ::access(ordner.c_str(), W_OK | X_OK) == 0;
}

bool dateiname(const std::string& name) {
    return core::isSinglePathComponent(name) && name.find(':') == std::string::npos;
}

bool vorhanden(const fs::path& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0;
}

// A regular file of that size.
bool dateiDerGröße(const fs::path& pfad, std::uintmax_t größe) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<std::uintmax_t>(st.st_size) == größe;
}

// The file's or folder's bytes and names on the disk before what follows relies on them.
bool sichern(const fs::path& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut = ::fsync(fd) == 0;
    return ::close(fd) == 0 && gut;
}

struct Schritt {
    std::string name;
    bool programm = false;     // in exefiles/, else in the texts
    bool hatteAlt = false;     // a file stood at the destination
    std::uintmax_t größe = 0;  // of the new file
    fs::path ziel, neu, alt;   // the destination, the new file beside it, the replaced one
};

// One run as its journal names it; the names of its temporaries carry its process number.
struct Lauf {
    std::string kennung;
    std::vector<Schritt> schritte;

    void hinzufügen(Schritt s, const Installationsziel& ziel) {
        const fs::path& ordner = s.programm ? ziel.exefiles : ziel.texte;
        const std::string vorsilbe =
            std::string(kTemporär) + kennung + "-" + std::to_string(schritte.size()) + "-";
        s.ziel = ordner / s.name;
        s.neu = ordner / (vorsilbe + "neu");
        s.alt = ordner / (vorsilbe + "alt");
        schritte.push_back(std::move(s));
    }
};

std::string journaltext(const Lauf& lauf) {
    std::string text = std::string(kJournalkopf) + "\n" + lauf.kennung + "\n";
    for (const auto& s : lauf.schritte)
        text += std::string(s.programm ? "E " : "T ") + (s.hatteAlt ? "1 " : "0 ") +
                std::to_string(s.größe) + " " + s.name + "\n";
    return text;
}

bool ziffern(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The run a journal names, or nothing when the file is no journal of ours: each line
// "E|T 0|1 size name".
std::optional<Lauf> journallesen(const fs::path& datei, const Installationsziel& ziel) {
    std::ifstream in(datei, std::ios::binary);
    std::string zeile;
    Lauf lauf;
    if (!std::getline(in, zeile) || zeile != kJournalkopf || !std::getline(in, lauf.kennung) ||
        !ziffern(lauf.kennung))
        return std::nullopt;
    while (std::getline(in, zeile)) {
        const auto leer = zeile.find(' ', 4);
        if (zeile.size() < 4 || (zeile[0] != 'E' && zeile[0] != 'T') || zeile[1] != ' ' ||
            (zeile[2] != '0' && zeile[2] != '1') || zeile[3] != ' ' || leer == std::string::npos)
            return std::nullopt;
        Schritt s;
        s.programm = zeile[0] == 'E';
        s.hatteAlt = zeile[2] == '1';
        const std::string_view zahl(zeile.data() + 4, leer - 4);
        if (!ziffern(zahl) ||
            std::from_chars(zahl.data(), zahl.data() + zahl.size(), s.größe).ec != std::errc())
            return std::nullopt;
        s.name = zeile.substr(leer + 1);
        if (!dateiname(s.name)) return std::nullopt;
        lauf.hinzufügen(std::move(s), ziel);
    }
    return lauf;
}

// Written whole beside its place and renamed there.
bool journalschreiben(const Lauf& lauf, const Installationsziel& ziel,
                      const Umbenennen& umbenennen) {
    const std::string text = journaltext(lauf);
    const std::string temp =
        schreibeTemporär(ziel.exefiles.string() + "/", kJournal,
                         reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (temp.empty()) return false;
    if (umbenennen(temp.c_str(), (ziel.exefiles / kJournal).c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    sichern(ziel.exefiles);
    return true;
}

// Every new file whole, still beside its destination or already at it.
bool neuVollständig(const Lauf& lauf) {
    return std::all_of(lauf.schritte.begin(), lauf.schritte.end(), [](const Schritt& s) {
        return dateiDerGröße(s.neu, s.größe) ||
               (!vorhanden(s.neu) && dateiDerGröße(s.ziel, s.größe));
    });
}

// Each new file still beside its destination into place, the file there aside first; the
// step that failed, or none.
const Schritt* vorwärts(const Lauf& lauf, const Umbenennen& umbenennen) {
    for (const auto& s : lauf.schritte) {
        if (!vorhanden(s.neu)) continue;
        if (s.hatteAlt && vorhanden(s.ziel) && !vorhanden(s.alt) &&
            umbenennen(s.ziel.c_str(), s.alt.c_str()) != 0)
            return &s;
        if (umbenennen(s.neu.c_str(), s.ziel.c_str()) != 0) return &s;
    }
    return nullptr;
}

// The names in the folders the run changes, and the journal's, on the disk.
bool ordnerSichern(const Lauf& lauf, const Installationsziel& ziel) {
    const bool texte = std::any_of(lauf.schritte.begin(), lauf.schritte.end(),
                                   [](const Schritt& s) { return !s.programm; });
    return (!texte || sichern(ziel.texte)) && sichern(ziel.exefiles);
}

// After the last rename forward: the replaced files go, then the journal.
void abschließen(const Lauf& lauf, const Installationsziel& ziel, const fs::path& journal) {
    ordnerSichern(lauf, ziel);
    std::error_code ec;
    for (const auto& s : lauf.schritte) fs::remove(s.alt, ec);
    fs::remove(journal, ec);
    sichern(ziel.exefiles);
}

// Last step first: each replaced file back over the new one, a new file where none stood
// removed; the journal is renamed first, so that a start after a kill goes on back. Only
// then do the journal and the new files beside the destinations go: until the last file is
// back, a start may still go forward. Empty, or the file that could not go back; the journal
// then stays.
fs::path zurück(const Lauf& lauf, const Installationsziel& ziel, fs::path journal,
                const Umbenennen& umbenennen) {
    const fs::path zurückJournal = ziel.exefiles / kJournalZurück;
    if (journal != zurückJournal && umbenennen(journal.c_str(), zurückJournal.c_str()) == 0)
        journal = zurückJournal;
    std::error_code ec;
    for (auto s = lauf.schritte.rbegin(); s != lauf.schritte.rend(); ++s) {
        if (vorhanden(s->alt)) {
            if (umbenennen(s->alt.c_str(), s->ziel.c_str()) != 0) return s->ziel;
        } else if (!s->hatteAlt && !vorhanden(s->neu) && dateiDerGröße(s->ziel, s->größe)) {
            if (!fs::remove(s->ziel, ec)) return s->ziel;
        }
    }
    ordnerSichern(lauf, ziel);
    fs::remove(journal, ec);
    sichern(ziel.exefiles);
    for (const auto& s : lauf.schritte) fs::remove(s.neu, ec);
    return {};
}

bool temporär(std::string_view name) {
    return (name.starts_with(kTemporär) && name.ends_with("-neu")) ||
           (name.starts_with(kHalbfertig) && name.size() > kHalbfertig.size() + 7 &&
            name[name.size() - 7] == '.');
}

std::vector<fs::path> temporäreIn(const fs::path& ordner) {
    std::vector<fs::path> gefunden;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
        if (temporär(it->path().filename().string()) && it->is_regular_file(ec))
            gefunden.push_back(it->path());
    return gefunden;
}

bool journalDa(const Installationsziel& ziel) {
    return vorhanden(ziel.exefiles / kJournal) || vorhanden(ziel.exefiles / kJournalZurück);
}

// Anything a run leaves: its journal, its lock file, its temporaries.
bool spurenDa(const Installationsziel& ziel) {
    return journalDa(ziel) || vorhanden(ziel.exefiles / kSperre) ||
           !temporäreIn(ziel.exefiles).empty() || !temporäreIn(ziel.texte).empty();
}

// With the lock held: the journal of a run that is gone worked off, forward when all its new
// files are whole, else back; then the temporaries removed. Empty, or the file that could not
// be read or changed.
fs::path nachholen(const Installationsziel& ziel, const Umbenennen& umbenennen) {
    const fs::path vor = ziel.exefiles / kJournal, rück = ziel.exefiles / kJournalZurück;
    if (journalDa(ziel)) {
        const fs::path journal = vorhanden(rück) ? rück : vor;
        const std::optional<Lauf> lauf = journallesen(journal, ziel);
        if (!lauf) return journal;
        if (journal == vor && neuVollständig(*lauf) && !vorwärts(*lauf, umbenennen)) {
            abschließen(*lauf, ziel, journal);
        } else if (fs::path fehler = zurück(*lauf, ziel, journal, umbenennen); !fehler.empty()) {
            return fehler;
        }
    }
    std::error_code ec;
    for (const auto& ordner : {ziel.exefiles, ziel.texte})
        for (const auto& datei : temporäreIn(ordner)) fs::remove(datei, ec);
    return {};
}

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

Installationsziel installationsziel(const fs::path& install, const fs::path& daten) {
    return {install / "exefiles", daten / "TEXTE", programmeDerInstallation()};
}

bool gehörtNachExefiles(const std::string& name, const std::vector<std::string>& programme) {
    return name.ends_with(".exe") ||
           std::find(programme.begin(), programme.end(), name) != programme.end();
}

std::string Installation::ausführen(const fs::path& kabinett, const std::vector<std::string>& namen,
                                    const Installationsziel& ziel, std::string* fehlname) const {
    std::string ohneName;
    std::string& gescheitert = fehlname ? *fehlname : ohneName;
    gescheitert = namen.empty() ? "" : namen.front();
    platform::FileLock sperre(ziel.exefiles / kSperre);
    if (!sperre.tryLock())
        return sperre.heldByAnother() ? "another update is running"
                                      : "cannot write to " + ziel.exefiles.string();
    if (const fs::path fehler = nachholen(ziel, umbenennen); !fehler.empty())
        return "cannot finish the interrupted update at " + fehler.string();

    Lauf lauf{std::to_string(::getpid()), {}};
    for (const auto& name : namen) {
        gescheitert = name;
        if (!dateiname(name)) return "not a file name: " + name;
        if (std::any_of(lauf.schritte.begin(), lauf.schritte.end(),
                        [&](const Schritt& s) { return s.name == name; }))
            continue;
        Schritt s;
        s.name = name;
        s.programm = gehörtNachExefiles(name, ziel.programme);
        const fs::path& ordner = s.programm ? ziel.exefiles : ziel.texte;
        if (!ordnerBeschreibbar(ordner)) return "cannot write to " + ordner.string();
        if (!ersetzbar((ordner / name).string()))
            return "cannot replace " + (ordner / name).string();
        s.hatteAlt = vorhanden(ordner / name);
        lauf.hinzufügen(std::move(s), ziel);
    }

    std::error_code ec;
    const auto aufräumen = [&] {
        for (const auto& s : lauf.schritte) fs::remove(s.neu, ec);
    };

    // Extract everything; any failure or abort leaves the destinations untouched.
    for (auto& s : lauf.schritte) {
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
        if (::chmod(s.neu.c_str(), s.programm ? 0755 : 0644) != 0) {
            aufräumen();
            return "cannot set the mode of " + s.neu.string();
        }
        s.größe = fs::file_size(s.neu, ec);
        if (ec || !sichern(s.neu)) {
            aufräumen();
            return "cannot write " + s.neu.string();
        }
    }
    if (lauf.schritte.empty()) {
        gescheitert.clear();
        return {};
    }

    // The journal names every file before the first rename: a run killed from here on is
    // finished or undone by the next start.
    gescheitert = lauf.schritte.front().name;
    if (!ordnerSichern(lauf, ziel) || !journalschreiben(lauf, ziel, umbenennen)) {
        aufräumen();
        return "cannot write the journal in " + ziel.exefiles.string();
    }
    const fs::path journal = ziel.exefiles / kJournal;
    if (const Schritt* s = vorwärts(lauf, umbenennen)) {
        gescheitert = s->name;
        const fs::path zurückFehler = zurück(lauf, ziel, journal, umbenennen);
        return "cannot put " + s->name + " into place" +
               (zurückFehler.empty() ? "" : "; cannot put back " + zurückFehler.string());
    }
    abschließen(lauf, ziel, journal);
    gescheitert.clear();
    return {};
}

fs::path Installation::unterbrochenesBeenden(const Installationsziel& ziel) const {
    Laufordner::verwaisteEntfernen();
    if (!spurenDa(ziel)) return {};
    platform::FileLock sperre(ziel.exefiles / kSperre);
    if (!sperre.tryLock()) {
        // A run at work; or no right to change the installation, which matters only when a
        // journal waits.
        if (sperre.heldByAnother() || !journalDa(ziel)) return {};
        return ziel.exefiles;
    }
    return nachholen(ziel, umbenennen);
}

}  // namespace torvel::updater
