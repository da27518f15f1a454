#pragma once
// The girder file Girder of a single-girder project: the section engine's input of the
// accepted section, the cross-section page's further values, editor, girder name and date,
// then the engine's results. The accept of the section page writes it (girderschreiben) through
// the table of page values (seitenwerte); the readers take a welded girder through the file's
// description (core/Girdersatz), which the optimisers write by, and a rolled one by the table.
// Also the clearance check of an angle-trolley girder against the trolley's buffer stop.
// Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "core/Girdersatz.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Durchbiegung.h"

namespace torvel::solo {

// The cross-section page as its controls hold it: texts as typed.
struct Girderseite {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    core::Querschnittscode qtyp;
    std::array<std::string, 22> Abmessung;
    bool Abmessung6sichtbar = true;  // a hidden effective weld is stored as "0"
    std::array<std::string, 7> Combo1;
    std::array<std::string, 7> QuMatCombo;
    std::string ASchiene = "A-Sch";  // rail list: "A-Sch" or a rail of the list
    std::string ComboUG, GammasmUG;
    bool doppelkehlnaht = false, ugurtnaht = false, CheckParallelflansch = false;
    std::string Trägername, Typ;
    bool v2025 = true;
    std::string bearbeiter;
    std::string datum;  // today as the short date text
};

// One value the page appends to the engine input.
enum class Girderfeld {
    Abmessung,     // Abmessung(index)
    Schienenwert,  // angle-trolley rail: index 0 height (or value 3), 1 width (or -size)
    QuMatCombo,    // QuMatCombo(index)
    Nahtmaterial,  // -1 and Abmessung(21), only with the 2025 edition and not 235
    doppelkehlnaht,
    ugurtnaht,
    ComboUG,
    GammasmUG,
    Combo1,      // Combo1(index)
    Profilname,  // Combo1(6) for the series "IPE", else Combo1(1)
    Trägername,
    Typ,
    CheckParallelflansch,
};

struct Girderzeile {
    Girderfeld feld;
    int16_t index = 0;
    bool zitiert = false;  // a text in quotes; numbers and check boxes bare
    // Empty or "0" is reported with message 16 and the caption of Abmessungslabel(pflichtlabel).
    int16_t pflichtlabel = -1;
};

bool gewalztergirder(core::Krantyp krantyp, core::Querschnittscode qtyp);

// The page values of a section in file order: the rolled branch for crane types 0 and 2 with
// codes 102 and 110, the welded one for every other section.
std::vector<Girderzeile> seitenwerte(core::Krantyp krantyp, core::Querschnittscode qtyp);

// Message 16 names Abmessungslabel(label); message 22 warns of implausible proportions.
struct Girdermeldung {
    int16_t nummer = 0;
    int16_t label = -1;
    bool operator==(const Girdermeldung&) const = default;
};

struct Girderschreiben {
    enum class Stand {
        geschrieben,
        übergabefehlt,     // Übergabe0.dat or Übergabe1.dat missing, short or not this section
        nichtgeschrieben,  // the project folder refused the file; the old one stays
    };
    Stand stand = Stand::übergabefehlt;
    bool vollständig = false;              // written and no value reported missing
    std::vector<Girdermeldung> meldungen;  // in the order the page shows them
    // Flag 5 after this accept: -1 complete, 0 incomplete; nothing when the file stayed.
    std::optional<int16_t> fertig5() const;
};

// Accept of the section page with edits: Girder in pathakt from Übergabe0.dat and
// Übergabe1.dat in pathben and the page. Written through a temporary file, so a failure
// keeps the old one. pathtext holds the rail list.
Girderschreiben girderschreiben(const std::filesystem::path& pathakt,
                                const std::filesystem::path& pathben,
                                const std::filesystem::path& pathtext, const Girderseite& s);

inline constexpr std::size_t ehszeilen = 17;  // stress points the engine writes at most

// What trägerlesen hands back. A value the family does not set keeps what the caller put in.
struct Trägerdaten {
    float trägerhöhe = 0, ys = 0, zs = 0, apsi = 0;
    double metergewicht = 0;  // N/mm
    float ugurtdicke = 0, ugurtbreite = 0, ogurtdicke = 0, ogurtbreite = 0;
    float stegdicke = 0, steghöhe = 0, steg2höhe = 0, steg2dicke = 0;
    float hprofilsteg = 0, hprofilhöhe = 0, amassug = 0, amassog = 0;
    int16_t ugurtnaht = 0, doppelkehlnaht = 0;
    float schottbreite = 0, schottabstand = 0, shmass = 0;
    std::array<std::string, 5> werkstoff;  // werkstoff0 to werkstoff4
    // st0[row][value]: a stiffener per row, number (after reading the engine's value), position,
    // L1, L2, t.
    std::array<std::array<float, 5>, 5> st0{};
    int16_t npu = 0;
    std::vector<std::array<float, 7>> ehs;  // at most ehszeilen points
    core::Querschnittscode qtyp0;
    float stegwinkel = 0, ait = 0;
    int16_t parallelflansch = 0;
    float schienenhöhe = 0, schienenbreite = 0;
    int16_t schienemittragend = 0;
    // Main-window values.
    float fybrnaht = 235, gammasmugwert = 0.95f;
    float ysmp = 0, zsmp = 0;
    std::string qudatum;               // dd.mm.yyyy
    std::string Trägername;            // the section page's text box
    std::array<std::string, 5> hwert;  // the H-profile boxes of an angle-trolley girder
};

struct Trägerauftrag {
    std::filesystem::path pathakt, pathtext;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float span = 0, ktrbreite = 0;
    std::string heute;  // dd.mm.yyyy
    // How the girder file's bytes are taken (a report run gives its read of it).
    core::Bytequelle girder = core::readFileBytes;
};

enum class Trägerlesestand {
    gelesen,
    fehlt,       // no Girder in the project
    beschädigt,  // short, a value of the wrong kind, too many stiffeners or stress points
    nullteiler,  // girder length or diaphragm spacing 0
};

// The girder of the project for the proofs. On a failure what was read before it stays.
Trägerlesestand trägerlesen(const Trägerauftrag& a, Trägerdaten& d);

// The angle-trolley girder's rail as the trolley wheels take it: the rail width without its
// sign, the top-flange width, the web thickness and the diaphragm width. Nothing when the file
// is missing, short or damaged.
struct Girderschiene {
    float breite = 0, ogurtbreite = 0, stegdicke = 0, schottbreite = 0;
};
// The girder file's bytes from girder.
std::optional<Girderschiene> girderschienelesen(
    const std::filesystem::path& pathakt, const core::Bytequelle& girder = core::readFileBytes);

// The section code of a girder file, its first record as stored, taken as the sequential
// reader takes a whole number (blanks only around it); nothing when the file cannot be opened
// or the record is missing or no whole number of 16 bits.
std::optional<core::Querschnittscode> girdercodelesen(const std::filesystem::path& datei);
// The code as girdercodelesen takes it, from the file's bytes.
std::optional<core::Querschnittscode> girdercode(const std::string& bytes);
// The code of the file's bytes taken by the girder readers' rule: blanks anywhere dropped, the
// number rounded half to even in single precision.
std::optional<core::Querschnittscode> girderfeldcode(const std::string& bytes);

// What the report's functionality chapter takes from the girder: Iy, Iz, A (for an angle
// trolley with a rail that does not act, with the rail's area), the volume of one diaphragm
// and the spacing (0 and 1 for rolled girders); the main window's section members, set only
// from a welded girder (kasten).
struct Metergewichtlesung {
    project::Metergewichtwerte werte;
    core::Querschnittscode qtyp;
    bool kasten = false;
    float ys = 0, zs = 0, apsi = 0, ysmp = 0, zsmp = 0;
    std::optional<float> fybrnaht;  // only when the file holds the weld strength
    // No γsm,UG: the proofs take the stored one through trägerlesen.
};
// Nothing when the project has no girder file or it is short or damaged. pathtext holds the
// rail list; the girder file's bytes from girder.
std::optional<Metergewichtlesung> metergewichtlesen(
    const std::filesystem::path& pathakt, const std::filesystem::path& pathtext,
    core::Krantyp krantyp, const core::Bytequelle& girder = core::readFileBytes);

// Clearance check of an angle-trolley girder before its result sheet: q and o are the buffer-
// stop measure and the orientation (1 parallel, 0 perpendicular) of the first trolley's record,
// hwert1 the flange width "B =" of the rolled part that the profile table gives for Combo1(2),
// Combo1(3) (used for codes above 100 only).
enum class Freigang {
    frei,
    meldung178,   // beyond the buffer stop: a warning, the sheet follows
    profilfehlt,  // message 16 with "H-Prof.": no sheet
};
Freigang freigangprüfen(const Girderseite& s, float q, int16_t o, float hwert1);

}  // namespace torvel::solo
