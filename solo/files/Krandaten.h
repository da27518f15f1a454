#pragma once
// The crane-data file Krandaten of a single-girder project: the page's writer, fill and
// clearing over its field texts, and the readers the other pages, the proofs and the report
// take values from. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "database/katzen/Katzdaten.h"
#include "project/files/Krandatenfolge.h"

namespace torvel::solo {

inline constexpr const core::Krandatenblöcke& krandatenblöcke = core::einträgerblöcke;
// The first number of the file: the wheel base; then the overhang, then the track clearance.
inline constexpr std::size_t radstandfeld = core::Krandatensatz::wertbeginn;

// A mass grid of the page: row 0 and column 0 hold the titles, rows 1 to 9 the masses.
struct Massengrid {
    explicit Massengrid(int spalten) : zelle(10, std::vector<std::string>(spalten)) {}
    int spalten() const { return static_cast<int>(zelle.front().size()); }
    // A row with any data cell filled.
    bool zeilebelegt(int zeile) const;
    std::vector<std::vector<std::string>> zelle;  // [row][column]
};

// The controls of the crane-data page as texts and choices.
struct Krandatenseite {
    std::string namebearbeiter;  // caption
    std::string Datum;           // caption
    std::array<std::string, 8> Krandaten;
    bool Krandaten7sichtbar = false;
    std::array<std::string, 3> KranKatzCombo = {"0", "0", "0"};
    std::array<bool, 6> RichtungsOption0 = {true, false, true, false, true, false};
    std::array<Massengrid, 2> Flexgrid = {Massengrid(1 + krandatenblöcke.einzelmassefelder),
                                          Massengrid(1 + krandatenblöcke.streckenmassefelder)};
    std::string KopfträgerCombo = "0";
    std::array<bool, 3> Führungsoption = {true, false, false};
    bool AsymKt = false;
    bool Frame_Krandaten = false;  // page shown
};

// The members of the main window these procedures use.
struct Kranprojekt {
    std::filesystem::path pathakt{};
    std::filesystem::path pathdbek{};  // trolley records of crane types 0 and 2
    std::filesystem::path pathdbwk{};  // trolley records of crane type 1
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    std::string bearbeiter{};
    bool change = false;
    bool noentry = false;
    bool KtAsymm = false;
};

std::filesystem::path krandatenpfad(const std::filesystem::path& pathakt);

// Writes the file from the page through a temporary one and hides the page. False when it
// cannot be written: the old file, the page and `change` stay as they were.
bool krandatenspeichern(Kranprojekt& p, Krandatenseite& s, const std::string& heute);

// Fills the page from the file; the reading stops at the first damaged value and keeps what
// it has. kopfträgerklick is the click handling of the end-carriage list, run with noentry set.
void krandatenset(Kranprojekt& p, Krandatenseite& s,
                  const std::function<void()>& kopfträgerklick = {});
// The same from the file's blocks already read (krandatensatz; nothing: no file).
void krandatenset(Kranprojekt& p, Krandatenseite& s, const std::optional<core::Krandatensatz>& satz,
                  const std::function<void()>& kopfträgerklick = {});

void krandatenleeren(Kranprojekt& p, Krandatenseite& s);

// The file as its blocks, read once for the readers below that take it; nothing when it is
// missing or cannot be read.
std::optional<core::Krandatensatz> krandatensatz(const std::filesystem::path& pathakt);

project::Katzenwahl suchekatze(const std::filesystem::path& pathakt);

struct Kopfträgerwahl {
    std::string ktname;
    bool ok = false;    // an end carriage is named
    int16_t fall3 = 0;  // 1 when the guide is not the wheel flanges
    float radstand = 0;
};
// A damaged file gives ok false with what was read.
Kopfträgerwahl suchektname(const std::filesystem::path& pathakt);
Kopfträgerwahl suchektname(const std::optional<core::Krandatensatz>& satz);
Kopfträgerwahl suchektname(const core::Krandatensatz& satz);

// The whole file for the proofs. Set katzrichtung, gesamtmasse and führung before: a slot
// without a direction keeps its code, the masses are added, a guide without a flag keeps it.
struct Kranstatik {
    bool ok = false;  // false: file missing or damaged, or a named trolley without its record
    int16_t kragarm1 = 0, kragarm2 = 0;
    float radstand = 0, spurspiel = 0;
    std::string pufferstop;
    float Hkorrwert = 0, Asymwert = 0;
    int16_t anzahlkatzen = 0;
    std::array<std::string, 3> katzname;
    std::array<int16_t, 3> katzrichtung = {0, 0, 0};  // 1 "+ Y", 2 "- Y"
    int16_t anzahlpunktmassen = 0;
    std::vector<std::array<float, 4>> punktmassen;
    float gesamtmasse = 0;
    int16_t anzahlvertMassen = 0;
    std::vector<std::array<float, 5>> vertMassen;
    std::string ktname;
    int16_t führung = 0;
};
void kranlesenstatikET(const Kranprojekt& p, Kranstatik& w);
void kranlesenstatikET(const Kranprojekt& p, const std::optional<core::Krandatensatz>& satz,
                       Kranstatik& w);
struct Datenbankpfade;
struct Katzauftrag;
// The kind of the trolley records of the crane type: angle trolleys for type 1.
database::Katzenart katzenart(core::Krantyp krantyp);
// The same for the project at pathakt, with the trolley records of the database folders.
Kranstatik kranstatiklesen(const std::filesystem::path& pathakt, const Datenbankpfade& db,
                           core::Krantyp krantyp);
Kranstatik kranstatiklesen(const std::filesystem::path& pathakt, const Datenbankpfade& db,
                           core::Krantyp krantyp, const std::optional<core::Krandatensatz>& satz);
// The order for the trolleys the file names (a slot with a name other than "0"), with their
// directions and the buffer stops, over the given span, support distance and end-carriage width.
Katzauftrag katzauftrag(const Kranstatik& kd, core::Krantyp krantyp, float span, float stützweite,
                        float ktrbreite);

}  // namespace torvel::solo
