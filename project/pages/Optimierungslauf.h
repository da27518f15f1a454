#pragma once
// The optimiser runs of a project program: one case per section form with a rule file,
// the transfer file, the optimiser process, the watch for its return file, the result rows
// and the take-over of a result as the project's girder file. Plain C++; each program plugs
// in its file names and optimiser.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Rueckgabezeile.h"
#include "platform/Process.h"

namespace torvel::project {

// The layout of the girder files an optimiser writes.
enum class Girderdatei { zweiträger, einträger, winkelkatze };

struct Optimierungsvariante {
    std::string übergabedatei;   // in the user work folder, e.g. "ZOPTÜbergabe.dat"
    std::string rückgabedatei;   // in the optimisation folder, e.g. "ZOPTRückgabefile0.dat"
    std::string optimierer;      // program in exefiles, e.g. "TORVELOPTDUO"
    bool falldruckform = false;  // the transfer file's code set off by blanks
    Girderdatei girderdatei = Girderdatei::zweiträger;
};

// The row status of an optimiser that ended without a return line.
inline constexpr int16_t ohneRückgabe = -9;

// Rail offset of the section codes: 0 for crane types 3 and 4; for 1 and 2 by rail option
// 0 ("Schiene über Steg") 10, 1 30, 2 110.
int16_t schienenversatz(core::Krantyp krantyp, int schienenort);

// The first case k from `ab` to `ab` + 10, and to `bis` at most, with a rule file for code
// versatz + k.
std::optional<int> nächsterfall(const std::filesystem::path& pathopt, int16_t versatz, int ab,
                                std::optional<int> bis = std::nullopt);

// Whether any case 1 to 9 of the offset has a rule file.
bool regeldateienda(const std::filesystem::path& pathopt, int16_t versatz);

// Two CR LF lines: the folder with "/" appended and blanks as "?", the code (with
// `druckform` between a blank and a blank). False when it could not be written.
bool übergabeschreiben(const std::filesystem::path& datei, const std::filesystem::path& pathopt,
                       int code, bool druckform = false);

using core::Rückgabe;
// Its return line (core::rückgabezeilelesen); nothing when the file is missing.
std::optional<Rückgabe> rückgabelesen(const std::filesystem::path& datei);

// One result row as shown.
struct Ergebniszeile {
    bool gezeigt = false;
    std::string text, kostentext;
    bool angeboten = false;  // its option is shown
    float kosten = 0;
    int code = 0;  // the case's section code; 0 an empty row
};
// The row of a case: the section-form name or "Fehler/Error  <status>", the cost as
// "##,##0.00" in the given number format or "--".
Ergebniszeile ergebniszeile(const std::string& formname, const Rückgabe& r,
                            const std::function<std::string(float)>& kostenformat);

// The offered row of least cost below 1,000,000; on equal costs the lower row; nothing when
// none qualifies.
std::optional<std::size_t> besterzeile(const std::vector<Ergebniszeile>& zeilen);

// One run, case by case.
class Optimierungslauf {
  public:
    struct Ordner {
        std::filesystem::path pathopt, pathben, exefiles;
    };
    enum class Start {
        gestartet,
        vorbei,          // no further case: the run is over
        rückgabealt,     // a stale return file could not be deleted
        übergabefehler,  // the transfer file could not be written
        startfehler,     // the optimiser could not be started
    };

    Optimierungslauf(Optimierungsvariante variante, Ordner ordner);
    // Ends an optimiser this run started that still runs.
    ~Optimierungslauf();
    Optimierungslauf(const Optimierungslauf&) = delete;
    Optimierungslauf& operator=(const Optimierungslauf&) = delete;

    // Starts the next case from `ab` on, to `bis` at most (see nächsterfall); fall() is then
    // its number.
    Start starten(int16_t versatz, int ab, std::optional<int> bis = std::nullopt);

    // One watch tick. The case's result once the return file has been read or the
    // optimiser has ended without one (status ohneRückgabe); the return file is deleted.
    std::optional<Rückgabe> beobachten();

    bool läuft() const { return aktiv_; }
    int fall() const { return fall_; }
    int code() const { return code_; }
    std::int64_t prozessid() const { return prozess_.id(); }
    // Ends the optimiser of the case if it still runs; the watch stops.
    void beenden();

    std::filesystem::path rückgabepfad() const;
    std::filesystem::path übergabepfad() const;

  private:
    Optimierungsvariante v_;
    Ordner o_;
    platform::Process prozess_;
    bool aktiv_ = false;
    bool gesehen_ = false;
    int fall_ = 0, code_ = 0;
};

// The text of a result girder file with each material field (plates, cells, rolled chord or
// profile) that names a steel of the grade list (by name and norm, or by name alone, blanks
// and case aside) in the spelling of the material lists, "S355J2 , EN 10025-2"; every other
// line byte for byte. A text that is no whole girder file of the layout, one record a line,
// stays as it is.
std::string werkstoffschreibweise(const std::string& text, Girderdatei art,
                                  const std::filesystem::path& werkstoffdaten);

// A result girder file, its materials spelled as the lists do, written over `ziel` through a
// temporary name beside it; false leaves `ziel` as it was.
bool ergebniseinsetzen(const std::filesystem::path& ergebnis, const std::filesystem::path& ziel,
                       Girderdatei art, const std::filesystem::path& werkstoffdaten);

// The take-over: the result girder file (ergebniseinsetzen) replaces `Girder`; only then
// `Girder2` goes. False, with the project unchanged, when the result is missing or the
// project folder cannot be written.
bool ergebnisübernehmen(const std::filesystem::path& ergebnis, const std::filesystem::path& pathakt,
                        Girderdatei art, const std::filesystem::path& werkstoffdaten);

// Whether the girder taken over (section code `neu`) keeps the name of the one it replaces
// (code `alt`): a rolled profile's name names the profile, so the name goes along only between
// girders of the same kind, rolled or built up.
bool namebleibt(int alt, int neu);

}  // namespace torvel::project
