#pragma once
// The box-girder result sheet of the single-girder cross-section page: the engine's result,
// the scaled section with its stress points, section values, materials, welds, diaphragms,
// mass per metre and the stress table, one page on the current output object.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Querschnittscode.h"
#include "project/pages/Querschnittslauf.h"
#include "sectioncalc/Querschnittsauftrag.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "solo/files/Girder.h"

namespace torvel::common {
class Druckfenster;
}

namespace torvel::solo {

// The cross-section page as the sheet and its drawings read it, texts as typed.
struct Blattdaten {
    // krantyp, Abmessung, Combo1, QuMatCombo, ASchiene, ComboUG, GammasmUG, the weld boxes,
    // Trägername, v2025 and today's date (datum, dd.mm.yyyy).
    Girderseite seite;
    std::array<std::string, 12> hwert;
    std::array<sectioncalc::Steifenzeile, 5> steifen;  // Stort, StLang1, StLang2, StDick
    bool schienemittragend = false;
    // Value of the check box ugurtnaht: 1 ticked, 0 not, anything else neither text.
    int16_t ugurtnahtwert = 0;
    // The entries of the section-type list: text and item data (the code).
    std::vector<std::pair<std::string, int16_t>> querschnitte;
    std::string Datum;               // caption of the page's date label (date of the section)
    std::filesystem::path pathtext;  // texts folder: rail list and profile tables
    // The rolled profile: "SchUG" ticked (code 110), the captions that name a missing input.
    bool HUGCheck = false;
    std::array<std::string, 5> Hlabel{"H =", "B =", "S =", "T =", "R ="};
    std::string Werkstofflabel4 = "Material", Werkstofflabel5 = "UG";
};

// Index 1 to 5: St1 to St5 named by the engine.
using Steifenflags = sectioncalc::Steifenflags;

// The box drawing of codes below 10 (variant 1, first web on the right) and 11 to 199 but 51
// to 59 (variant 2, first web on the left under the rail); y0 the top of the drawing area, ende
// receives the y below the drawing.
void zeichnekastenpunkte(const Blattdaten& d, const project::Querschnittswerte& w, float& y0,
                         float& ende, const Steifenflags& flags, int variante);

// The page's boxes as the section calculator's drawings read them (codes 51 to 59 and the
// two-cell sections): second web TS2 and HS2, second rail height and width moved to its slots.
sectioncalc::Querschnittsbild querschnittsbild(const Blattdaten& d,
                                               const project::Querschnittswerte& w);

// Mass per metre [kg] of a box girder: diaphragms and the area, with a rail that does not act
// added to it.
float metermasse(const Blattdaten& d, core::Querschnittscode qtyp, float A);

// The sheet itself on the current output object (an output already started). qudatum receives
// the section's date where the angle-trolley weld line reads it. A failure of the output
// throws, except after that line.
void querschnittsblatt(const Blattdaten& d, const project::Querschnittswerte& w,
                       std::string& qudatum);

// The box sheet, or the rolled sheet, on the current output object; a failure of the output
// shows "Printererror" and gives false.
bool kastenblattgedruckt(const Blattdaten& d, const project::Querschnittswerte& w,
                         std::string& qudatum);
bool profilblattgedruckt(const Blattdaten& d, const project::Querschnittswerte& w);

// What the page does with a sheet: computed is querschnittgerechnet.
struct Blattausgang {
    bool gerechnet = false;
    bool fokusAnsicht = false;  // the engine did not answer: focus back on "Ansicht"
    std::string qudatum;
};

// The view button's sheet from the page's computed run: printed into an output of its own,
// which is ended.
Blattausgang trägerergebnis0(const Blattdaten& d, const project::Querschnittswerte& w,
                             bool testansicht, common::Druckfenster& rufform);

// The rolled-profile sheet (codes 102, 110) on the current output object.
void profilblatt(const Blattdaten& d, const project::Querschnittswerte& w);

// The view button's rolled sheet from the page's computed run, in an output of its own.
Blattausgang trägerergebnishprofil(const Blattdaten& d, const project::Querschnittswerte& w,
                                   bool testansicht, common::Druckfenster& rufform);

}  // namespace torvel::solo
