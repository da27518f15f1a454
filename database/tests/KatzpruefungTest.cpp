/*
 * Runs the two trolley checks prüfeekatze and prüfezkatze over tables of altered inputs. Both base
 * sets pass as they stand; a row changes them or leaves them alone and names the finding it
 * expects: message number, text, focus and grid cell. prüfe makes fresh inputs for each row and
 * picks the check by the kind of trolley. Several rows hold two mistakes at once, so the tables
 * also fix which one is reported first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "database/katzen/Katzpruefung.h"

namespace torvel::database {
namespace {

Katzbeschriftung beschriftung() {
    Katzbeschriftung t;
    // The position is the key: a cell's index in e.maße is its column here, so 0 to 9 are L1 to
    // L10, 10 is D, 12 Li and 13 La. Column 11 is H_max for the angle trolley, but the double-rail
    // rows expect it to act as Sk.
    const char* spalten[14] = {"L1", "L2", "L3",  "L4", "L5",    "L6", "L7",
                               "L8", "L9", "L10", "D",  "H_max", "Li", "La"};
    for (int i = 0; i < 14; ++i) t.spalten[i] = spalten[i];
    t.eigenmasse = "Eigenmasse";
    t.lam = "Masse LAM";
    t.last = "Last";
    t.hubweg = "max. Hubweg";
    t.antriebsart = "Antriebsart";
    t.stützenzahl = "StAnzahl";
    t.stützenabstand = "Absti";
    t.lastfälle = {"Windfläche", "Delta F Heben", "Delta F Senken", "Delta F Notaus"};
    t.führung = {"FR Abstand", "Sp.Spiel 1", "Sp.2"};
    t.phi2 = "Φ2";
    t.meldung12 = "größer 0";
    return t;
}

// A single-rail trolley that passes: wheelbase 2000 from L1 = 500, hooks inside.
Katzeingaben einschienig() {
    Katzeingaben e;
    e.maße = {"500", "2000", "400", "1500", "1000", "2000", "300", "100", "150", "", "250"};
    // werte[2], werte[4] and werte[6] stay empty: Masse LAM and Delta-mh are asked for once
    // betrieb is 1, Vh,CS by classes such as HD2 but not by HD1.
    e.werte[1] = "1000";
    e.werte[3] = "5000";
    e.werte[5] = "8";
    e.werte[7] = "12";
    e.werte[8] = "1.3";
    for (int i = 13; i <= 16; ++i) e.werte[i] = "2";
    e.antriebsklasse = "HD1";
    return e;
}

// A double-rail trolley that passes in the arrangement "Senkrecht".
Katzeingaben zweischienig() {
    Katzeingaben e = einschienig();
    e.maße = {"500",  "2000", "400",  "800", "400",  "1200", "300",
              "1500", "150",  "1000", "250", "1600", "80",   ""};
    e.führungswerte = {"", "5", "5"};
    return e;
}

struct Fall {
    const char* name;
    std::function<void(Katzeingaben&, Katzzustand&)> ändern;
    int16_t meldung;
    std::string text;
    // Index in werte of the first missing input; 0 means no box, as when only the drive type is
    // missing.
    int fokus = 0;
    int zelle = -1;  // the empty geometry cell the cell editor opens on
};

// basis is a function, not a value, so each row alters its own copy and no mistake carries over
// into the next row.
void prüfe(const std::vector<Fall>& fälle, Katzeingaben (*basis)(), Katzenart art) {
    const Katzbeschriftung t = beschriftung();
    const bool ekatze = art == Katzenart::einschienen || art == Katzenart::winkel;
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Katzeingaben e = basis();
        // The angle trolley needs H_max and L10. They are set before the row's change so that a
        // row can empty them again; the comma keeps both assignments under the one if.
        if (art == Katzenart::winkel) e.maße[spalteHmax] = "900", e.maße[9] = "700";
        Katzzustand z;
        fall.ändern(e, z);
        const Prüfbefund b = ekatze ? prüfeekatze(e, art, z, t) : prüfezkatze(e, art, z, t);
        EXPECT_EQ(b.meldung, fall.meldung);
        EXPECT_EQ(b.text, fall.text);
        EXPECT_EQ(b.fokus, fall.fokus);
        EXPECT_EQ(b.zelle, fall.zelle);
    }
}

// Message 35 weighs the overhang of the hook: at L6 = 400 it is 100, and 100 × 8000 × 1.3 =
// 1,040,000 stays below 1,100,000. At L6 = L1 no overhang is left, so even a load of 1e6 passes.
TEST(Katzprüfung, SingleRailTrolleyInTheOrderOfItsTests) {
    const auto nichts = [](Katzeingaben&, Katzzustand&) {};
    // Equality matters: L4 = 2500 = L1 + L2 passes, L4 = 500 = L1 does not. L10 = 250 = D is
    // refused, yet L10 = 0 passes just as an empty L10 does. Texts are compared whole, including
    // the leading blank of " D" and " L9".
    prüfe(
        {
            {"passes", nichts, 0, ""},
            {"empty L3", [](auto& e, auto&) { e.maße[2] = ""; }, 26, "L3", 0, 2},
            {"abc as D", [](auto& e, auto&) { e.maße[10] = "abc"; }, 12, " D"},
            {"L9 0", [](auto& e, auto&) { e.maße[8] = "0"; }, 12, " L9"},
            {"L10 equal to D", [](auto& e, auto&) { e.maße[9] = "250"; }, 27, "L10<=D"},
            {"L10 0", [](auto& e, auto&) { e.maße[9] = "0"; }, 0, ""},
            {"L4 equal to L1", [](auto& e, auto&) { e.maße[3] = "500"; }, 27, "L4<L1"},
            {"L4 equal to L1 + L2", [](auto& e, auto&) { e.maße[3] = "2500"; }, 0, ""},
            {"L5 at L1", [](auto& e, auto&) { e.maße[4] = "500"; }, 27, "L5<L1"},
            {"L6 beyond", [](auto& e, auto&) { e.maße[5] = "2600"; }, 27, "L6>L1+L2"},
            {"no dead mass", [](auto& e, auto&) { e.werte[1] = ""; }, 20, "Eigenmasse", 1},
            {"no load", [](auto& e, auto&) { e.werte[3] = ""; }, 20, "Last", 3},
            {"grab without devices or delta m", [](auto& e, auto&) { e.betrieb = 1; }, 20,
             "Masse LAM, Delta-mh", 2},
            {"grab releasing more than the load",
             [](auto& e, auto&) { e.betrieb = 2, e.werte[2] = "1", e.werte[4] = "6000"; }, 21, ""},
            {"grab without delta m", [](auto& e, auto&) { e.betrieb = 1, e.werte[2] = "1"; }, 20,
             "Delta-mh", 4},
            {"no vh,max", [](auto& e, auto&) { e.werte[5] = ""; }, 20, "Vh,max", 5},
            {"no travel", [](auto& e, auto&) { e.werte[7] = ""; }, 20, "max. Hubweg", 7},
            {"HD2 needs vh,CS", [](auto& e, auto&) { e.antriebsklasse = "HD2"; }, 20, "Vh,CS", 6},
            {"HD5 does not", [](auto& e, auto&) { e.antriebsklasse = "HD5"; }, 0, ""},
            {"no drive type", [](auto&, auto& z) { z.antriebsartLeer = true; }, 20, "Antriebsart"},
            // An empty wind area, force change or φ2 would be stored as 0, which its box refuses.
            {"no phi2", [](auto& e, auto&) { e.werte[8] = ""; }, 20, "Φ2", 8},
            {"no wind area", [](auto& e, auto&) { e.werte[13] = ""; }, 20, "Windfläche", 13},
            {"no delta F lowering", [](auto& e, auto&) { e.werte[15] = ""; }, 20, "Delta F Senken",
             15},
            // Every missing input in one message, the focus on the first in the order checked.
            {"all missing at once",
             [](auto& e, auto& z) {
                 e.betrieb = 1, e.antriebsklasse = "HD3", z.antriebsartLeer = true;
                 // Grab operation and HD3 make the otherwise optional inputs necessary. The order
                 // of this loop is irrelevant: the message names Last (3) before Masse LAM (2) and
                 // max. Hubweg (7) before Vh,CS (6).
                 for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) e.werte[i] = "";
             },
             20,
             "Eigenmasse, Last, Masse LAM, Delta-mh, Vh,max, max. Hubweg, Vh,CS, Φ2, Windfläche, "
             "Delta F Heben, Delta F Senken, Delta F Notaus, Antriebsart",
             1},
            {"load first, then wind area and drive type",
             [](auto& e, auto& z) { e.werte[3] = "", e.werte[13] = "", z.antriebsartLeer = true; },
             20, "Last, Windfläche, Antriebsart", 3},
            // A missing input before the load comparison is named before it speaks.
            {"devices missing and more released than the load",
             [](auto& e, auto&) { e.betrieb = 1, e.werte[4] = "6000"; }, 20, "Masse LAM", 2},
            // Hook before the first axle: 200 × 5000 × 1.3 against 1.1 × 1000 × 1000.
            {"tips at L6", [](auto& e, auto&) { e.maße[5] = "300"; }, 35, " L6"},
            {"holds at L6", [](auto& e, auto&) { e.maße[5] = "400", e.werte[3] = "8000"; }, 0, ""},
            {"L6 at L1", [](auto& e, auto&) { e.maße[5] = "500", e.werte[3] = "1e6"; }, 0, ""},
        },
        einschienig, Katzenart::einschienen);
}

// An empty L10 gives message 26 and its cell, an empty H_max message 12 and no cell. The supports
// are asked for once z shows them, their number in werte[17] before their spacing.
TEST(Katzprüfung, AngleTrolleyNeedsItsLeverArmsAndShownSupports) {
    prüfe(
        {
            {"passes", [](auto&, auto&) {}, 0, ""},
            {"empty L10", [](auto& e, auto&) { e.maße[9] = ""; }, 26, "L10", 0, 9},
            {"empty H_max", [](auto& e, auto&) { e.maße[spalteHmax] = ""; }, 12, "H_max"},
            {"L8 0", [](auto& e, auto&) { e.maße[7] = "0"; }, 12, "L8"},
            {"supports shown", [](auto&, auto& z) { z.stützenGezeigt = true; }, 12, "StAnzahl"},
            {"spacing missing",
             [](auto& e, auto& z) { z.stützenGezeigt = true, e.werte[17] = "2"; }, 12, "Absti"},
            {"hook load without devices counts 0", [](auto& e, auto&) { e.werte[2] = ""; }, 0, ""},
        },
        einschienig, Katzenart::winkel);
}

// The arrangement moves the limits. In the base arrangement L8 must stay below L1 + L2 = 2500 and
// L10 above L1 = 500; with anordnung 1, L8 = 2500 passes and L10 must stay below Sk = 1600.
TEST(Katzprüfung, DoubleRailTrolleyByArrangementAndGuide) {
    prüfe(
        {
            {"passes", [](auto&, auto&) {}, 0, ""},
            {"empty cell", [](auto& e, auto&) { e.maße[11] = ""; }, 26, "", 0, 11},
            {"empty Li is no cell of this grid", [](auto& e, auto&) { e.maße[12] = ""; }, 0, ""},
            {"D 0", [](auto& e, auto&) { e.maße[10] = "0"; }, 27, "D: größer 0"},
            {"L5 at Sk", [](auto& e, auto&) { e.maße[4] = "1600"; }, 27, "L5=>Sk"},
            {"L8 at L1 + L2", [](auto& e, auto&) { e.maße[7] = "2500"; }, 27, "L8>L1+L2"},
            {"L10 at L1", [](auto& e, auto&) { e.maße[9] = "500"; }, 27, "L10<L1"},
            {"parallel L8 at L1 + L2",
             [](auto& e, auto&) {
                 // L5 has to rise too: its base value 400 lies below L1 = 500, which this
                 // arrangement refuses, as the row "parallel L5 at L1" shows.
                 e.anordnung = 1, e.maße[4] = "1000", e.maße[5] = "2000", e.maße[7] = "2500",
                 e.maße[9] = "800";
             },
             0, ""},
            {"parallel L10 at Sk",
             [](auto& e, auto&) {
                 e.anordnung = 1, e.maße[4] = "1000", e.maße[5] = "2000", e.maße[9] = "1600";
             },
             27, "L10>Sk"},
            {"parallel L5 at L1", [](auto& e, auto&) { e.anordnung = 1; }, 27, "L5<L1"},
            {"flange play 1 missing", [](auto& e, auto&) { e.führungswerte[1] = "0"; }, 12,
             "Sp.Spiel 1"},
            {"rollers need their distance", [](auto& e, auto&) { e.führung = 2; }, 12,
             "FR Abstand"},
            {"rollers with play 0",
             [](auto& e, auto&) {
                 // With this guide a play of 0 passes once FR Abstand is given, whereas the flange
                 // row above refuses play 1 = 0.
                 e.führung = 1, e.führungswerte = {"300", "0", "0"};
             },
             0, ""},
            {"no drive type", [](auto&, auto& z) { z.antriebsartLeer = true; }, 20, "Antriebsart"},
            {"phi2, wind area and lowering missing",
             [](auto& e, auto&) { e.werte[8] = "", e.werte[13] = "", e.werte[15] = ""; }, 20,
             "Φ2, Windfläche, Delta F Senken", 8},
        },
        zweischienig, Katzenart::zweischienen);
}

// The inputs are those of the double-rail trolley, but Li is now a required cell and the guide
// values are not asked for. La may be empty; if given it must exceed D, so 250 fails and 300
// passes.
TEST(Katzprüfung, SuspensionCraneTrolleyChecksLiAndLa) {
    prüfe(
        {
            {"passes without La", [](auto&, auto&) {}, 0, ""},
            {"empty Li", [](auto& e, auto&) { e.maße[12] = ""; }, 26, "", 0, 12},
            {"La equal to D", [](auto& e, auto&) { e.maße[13] = "250"; }, 27, "La<=D"},
            {"La beyond D", [](auto& e, auto&) { e.maße[13] = "300"; }, 0, ""},
            {"no guide values needed", [](auto& e, auto&) { e.führungswerte = {}; }, 0, ""},
        },
        zweischienig, Katzenart::hängekran);
}

}  // namespace
}  // namespace torvel::database
