#pragma once
// The cross-section page of a single-girder project without its window: the section types the crane
// offers, the stiffener rows of a type, the checks made when an input box is left, the weld
// throats limited before a run, the section engine's record of the box families with its checks,
// and the run of TORVELCALC on it. The page fills a Querschnittseingaben from its controls and
// shows the messages handed back in their order.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/pages/Querschnittslauf.h"
#include "solo/files/Girder.h"

namespace torvel::solo {

// A box's text as a number with either decimal sign; empty or no number counts 0.
float feldzahl(const std::string& text);

// One entry of the section-type list: its code (the item data) and its text.
struct Querschnittstyp {
    int16_t code = 0;
    std::string text;
    bool operator==(const Querschnittstyp&) const = default;
};

// Orientation of the first angle trolley: 0 perpendicular, 1 parallel to the girder.
// Lines of group 1 of the list file Combo.<lang> that crane type krantyp offers, in file order:
// types 0 and 2 the codes below 11, 51 to 58 and 102; type 1 the two-cell codes 201 to 299
// for a perpendicular trolley, 11 to 19 and 111 to 119 for a parallel one. Nothing when the
// file is missing.
std::optional<std::vector<Querschnittstyp>> querschnittsliste(
    const std::filesystem::path& combodatei, core::Krantyp krantyp, int16_t orientierung);

// The stiffener rows (0 to 4 for St1 to St5) a section type shows; none for the types without
// stiffeners.
std::array<bool, 5> steifenzeilen(core::Querschnittscode qtyp);

// A number text shortened for display: "," to ".", trailing zeros after the point and a bare
// point removed. The argument is rewritten with the commas turned.
std::string zahltextkürzen(std::string& text);

// One stiffener row St1 to St5; sichtbar: its position box Stort(r) is shown.
struct Steifenzeile {
    std::string Stort, StLang1, StLang2, StDick;
    bool sichtbar = false;
};

// The page's inputs beyond those the girder writer reads.
struct Querschnittseingaben : Girderseite {
    bool querschnittgewählt = true;  // Querschnitt has a chosen entry (its item data is qtyp)
    bool schienemittragend = false;
    bool Steifendatensichtbar = false;
    std::array<Steifenzeile, 5> steifen;
    std::array<std::string, 12> hwert;
    // Captions: the names of empty inputs in the list of missing values.
    std::array<std::string, 31> Abmessungslabel;
    std::array<std::string, 12> Hlabel;
    std::array<std::string, 4> Stegtext;  // Stegtext3(0) to Stegtext6(0): "%HS", "L1:", "L2:", "t:"
};

// Text of a message of the window's messages file.
using Meldungstext = std::function<std::string(int16_t)>;

struct Kastensatz {
    bool ok = false;
    std::vector<int16_t> meldungen;  // numbered messages, each in its own box, in order
    std::string problemliste;        // shown after them in one box; empty: none
    std::vector<std::string> satz;   // Übergabe0.dat; empty when refused
};

// rechnequerschnitt without the files: the record of a box section (all codes but 102 and
// 110) with the checks of the dimensions against each other. For codes 51 to 59 the bottom
// flange boxes take the profile's flange (or the top flange's values when no profile is
// chosen); for crane type 1 the web angle becomes "0". pathtext holds the rail list.
Kastensatz rechnequerschnitt(Querschnittseingaben& s, const std::filesystem::path& pathtext,
                             const Meldungstext& meldungstext);

// Limits the weld throats Abmessung(12) and (13) before a result sheet. True when the page is
// then marked changed.
bool nahtmassbegrenzen(Querschnittseingaben& s, bool v2025);

// The limits of the page's number boxes: 0 for a value the box takes, else the message that
// refuses it. The web angle Abmessung(14) takes up to 30 either way (message 26); every other
// Abmessung box a value above 0, also 0 for the effective weld, the secondary flange and the
// weld material of the angle-trolley crane (message 12).
int16_t abmessunggrenze(int index, float wert, core::Krantyp krantyp);
// hwert boxes above 0 (message 12); the root radius hwert(4) also 0 (below: message 2).
int16_t hwertgrenze(int index, float wert);
// A stiffener row's columns: position in % (above 2, below 98), L1 above 1, L2 not below 0,
// thickness at least 1; else message 2.
enum class Steifenspalte { Stort, StLang1, StLang2, StDick };
int16_t steifengrenze(Steifenspalte spalte, float wert);

// What a value newly taken by an Abmessung box does to the other controls.
struct Abmessungsfolgen {
    bool schieneAusListe = false;  // ASchiene := "A-Sch"
    // The through-thickness quality: shown (true), or hidden with its texts reset (false).
    std::optional<bool> zqualität;
    bool zqualitätzurücksetzen = false;  // texts reset, visibility unchanged (codes 51 to 59)
};
Abmessungsfolgen abmessungfolgen(int index, float wert, core::Querschnittscode qtyp);

// The wait for the engine on a box section.
constexpr std::chrono::milliseconds kastenfrist{3000};

// The outcome of one box run from the page.
struct Kastenlauf {
    bool gerechnet = false;  // a fresh, complete result belongs to the inputs
    bool ansichtsfokus = false;
    // In order; 0 is a box of text alone (problemliste).
    std::vector<int16_t> meldungen;
    std::string problemliste;
    project::Querschnittswerte werte;
};

// Removes an old Übergabe0.dat, writes the record and runs the engine on it. Messages: those of
// the record; 17 when the engine cannot be started, leaves its input, fails or writes a short
// output; 62 without an output. The shear centre is read after the angle in every result.
Kastenlauf kastenlauf(Querschnittseingaben& s, const common::Motorordner& ordner,
                      const std::filesystem::path& pathtext, const Meldungstext& meldungstext);

// The rolled-profile record: "102", or "110" with the profile under the bottom flange
// (unten), the angle "0", H, B, S, T, R and for 110 RU, HU, BU, SU, TU; empty texts as "0".
// Refused with message 21 and the caption of the first empty input (H to R, then the material
// of the profile, for 110 the one of the lower profile): nothing written.
struct Hprofilsatz {
    int16_t meldung = 0;
    std::string name;  // the caption named after message 21
    std::vector<std::string> satz;
};
Hprofilsatz hprofilsatz(const Querschnittseingaben& s, bool unten,
                        const std::array<std::string, 2>& werkstofflabel);

constexpr std::chrono::milliseconds hprofilfrist{5000};

// The rolled-profile run: the record and TORVELCALC on it within five seconds. Messages: 21
// with its name in problemliste, or 17 for every failure of the engine.
Kastenlauf hprofillauf(const Querschnittseingaben& s, bool unten,
                       const std::array<std::string, 2>& werkstofflabel,
                       const common::Motorordner& ordner);

}  // namespace torvel::solo
