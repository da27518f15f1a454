#pragma once
// The section engine's input records of the girder cross-section page (box girders of every
// family and H-profiles) and the two runs that compute a girder from the page: the record
// written, TORVELCALC run and waited for, its output read. No window: the page fills a
// Querschnittseingaben from its controls, calls a run and shows the messages it returns in
// their order; the result sheet and drawings take Querschnittsrechnung::werte.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "duo/files/Traeger.h"
#include "project/pages/Querschnittslauf.h"
#include "project/report/Traegerblatt.h"

namespace torvel::duo {

// One stiffener row St1 to St5; sichtbar: its position box Stort(r) is shown.
struct Steifenzeile {
    std::string Stort, StLang1, StLang2, StDick;
    bool sichtbar = false;
};

// The page's inputs beyond those the girder writer reads.
struct Querschnittseingaben : Trägerseite {
    bool querschnittgewählt = true;  // Querschnitt has a chosen entry (its item data is qtyp)
    bool schieneinnen = true;        // rail over the inner web ("über Innen")
    bool Steifendatensichtbar = false;
    std::array<Steifenzeile, 5> steifen;
    std::array<std::string, 12> hwert, hlabel;
    // Captions of Stegtext3(0) to Stegtext6(0) ("%HS", "L1:", "L2:", "t:"): the names of the
    // stiffener inputs in the list of missing values.
    std::array<std::string, 4> Stegtext;
    std::string ASchHP = "A-Sch";
    bool SchienemittragendHP = true;
};

// Text of a message of the window's messages file.
using Meldungstext = std::function<std::string(int16_t)>;

struct Kastensatz {
    bool ok = false;
    std::vector<int16_t> meldungen;   // numbered messages, each in its own box, in order
    std::string problemliste;         // shown after them in one box; empty: none
    std::vector<std::string> satz;    // Übergabe0.dat
    std::vector<std::string> zusatz;  // appended in Übergabe2.dat: SF or QS, then DA
    // Abmessung(7) while the run lasts: the lower diaphragm width for codes 30 to 300 (the
    // box itself keeps the typed upper width).
    std::string schottbreite;
};

// The box-girder record of girder trägernummer (1 or 2), with the checks of the dimensions
// against each other. Empties or fills Abmessung(6) (TS2) as the record does. The fifth
// stiffener's L2 reaches the engine negative for girder 2 below code 10 whatever the sign in
// its box, so the page shows the amount of a stored negative L2.
Kastensatz kastensatz(Querschnittseingaben& s, int16_t trägernummer,
                      const std::filesystem::path& pathtext, const Meldungstext& meldungstext);

struct Hprofilsatz {
    int16_t meldung = 0;  // 15 when H, B, S, T or R is empty or 0; nothing written
    std::vector<std::string> satz;
};

// The H-profile record of codes 102, 103 and 110: the typed texts with ".", empty as "0"; a
// catalogue rail that does not co-act as its height and negated head width.
Hprofilsatz hprofilsatz(const Querschnittseingaben& s, const std::filesystem::path& pathtext);

// The wait for the engine, as the page has always given it.
constexpr std::chrono::milliseconds querschnittsfrist{6000};

// The outcome of one press of View on a cross-section tab.
struct Querschnittsrechnung {
    // The section values belong to the inputs: the page sets querschnittgerechnet to this after
    // every run, so a run without a fresh result leaves the section uncomputed.
    bool gerechnet = false;
    bool geändert = false;       // the weld throats were rewritten: the page is marked changed
    bool ansichtsfokus = false;  // the focus goes to Ansichtstaste
    // In order; nummer 0 is a box of text alone (the list of missing values).
    std::vector<Meldung> meldungen;
    project::Querschnittswerte werte;
    std::string schottbreite;  // Abmessung(7) as the sheet's metre mass takes it
};

// trägerergebnis0 without the sheet: limits the weld throats, writes the box record, runs the
// engine. Messages: those of the record; 17 (with the program's path when it cannot be
// started, or when the engine left its input or failed or wrote a short output), 62 without
// an output. The page shows s.Abmessung(6), (12), (13) and (16) afterwards as s holds them.
Querschnittsrechnung trägerergebnis0(Querschnittseingaben& s, int16_t trägernummer,
                                     const common::Motorordner& ordner,
                                     const std::filesystem::path& pathtext,
                                     const Meldungstext& meldungstext);

// trägerergebnishprofil without the sheet: 15 for a missing dimension, 10 when the engine left
// its input, 17 for no, a failed or a short output or a program that cannot be started. On
// success the page takes qtyp from werte.code.
Querschnittsrechnung trägerergebnishprofil(const Querschnittseingaben& s,
                                           const common::Motorordner& ordner,
                                           const std::filesystem::path& pathtext);

// The engine's values as the sheets and drawings take them.
sectioncalc::Querschnittsergebnis alsErgebnis(const project::Querschnittswerte& w);

// The box sheet's values from the inputs as a run left them. The page adds the texts of its
// section list for the result's code, whether the web angle shows and the caption of a
// suspension box's second material.
project::Kastenblattwerte kastenblattwerte(const Querschnittseingaben& e, int16_t trägernummer,
                                           const Querschnittsrechnung& r,
                                           const std::filesystem::path& pathtext);

project::Hprofilblattwerte hprofilblattwerte(const Querschnittseingaben& e, int16_t trägernummer,
                                             const std::filesystem::path& pathtext);

}  // namespace torvel::duo
