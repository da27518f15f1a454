#pragma once
// The one-page result sheets of a girder section run, printed on the current output object
// between the run's start and end of the output: the box girder's and the H-profile's.
#include <array>
#include <string>
#include <vector>

#include "sectioncalc/Hprofilquerschnitt.h"
#include "sectioncalc/Querschnittsergebnis.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::project {

// What the box sheet prints besides the engine's result: the page's inputs as typed.
struct Kastenblattwerte {
    std::string trägername;
    int trägernummer = 1;
    // The section list's entries whose code is the result's.
    std::vector<std::string> querschnittstexte;
    // The boxes of the section, read for the drawing and the values (ys, zs, apsi are set from
    // the result).
    sectioncalc::Querschnittsbild bild;
    bool schienemittragend = true;
    std::array<std::string, 9> material;  // the material lists 0 to 8
    std::string wstLabel1;                // caption of the second material of a suspension box
    std::string qualitätUG, gammasmUG;    // Z-quality and its partial factor
    bool doppelkehlnaht = false, durchgeschweißt = false;
    bool V2025 = false;
    bool schieneinnen = true;
};

// A failure of the output or of a computation (no diaphragm spacing) throws; the run shows
// "Printererror" and ends the sheet.
void trägerergebnis0(const Kastenblattwerte& w, const sectioncalc::Querschnittsergebnis& e);

struct Hprofilblattwerte {
    std::string trägername;
    int trägernummer = 1;
    std::string typ;  // the profile designation
    // The profile as typed; zs and apsi are set from the result.
    sectioncalc::Hprofilquerschnitt profil;
    std::string material, materialUnten;  // profile, and welded lower part
};

void trägerergebnishprofil(const Hprofilblattwerte& w, const sectioncalc::Querschnittsergebnis& e);

// The section values of a rolled profile's sheet beside its sketch, from y + 9 down: A, IY, IZ
// and IT, then the print text 6 over AY and AZ; the print text 4 labels A.
struct Profilquerschnittswerte {
    float A = 0, IY = 0, IZ = 0, IT = 0, AY = 0, AZ = 0;
};
void druckeprofilwerte(float y, const Profilquerschnittswerte& w);

}  // namespace torvel::project
