#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "solo/tests/Kranprojektordner.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;
using test::Kranprojektordner;
using test::quelle;

const Datenbankpfade seed(quelle);

// A copy of the seed database with the record `name` of EKatze built from "EK 5t", its
// lines from `von` (from 1) replaced.
struct Katzenordner {
    core::test::TempDir t;
    Datenbankpfade db{t.path()};
    Katzenordner() { fs::copy(quelle, t.path(), fs::copy_options::recursive); }
    void satz(const fs::path& ordner, const std::string& name, const std::string& vorlage,
              std::initializer_list<std::pair<int, std::string>> zeilenneu) {
        std::string text = lies(ordner / vorlage);
        for (const auto& [zeile, neu] : zeilenneu) text = test::mitZeilen(text, zeile, {neu});
        schreibe(ordner / name, text);
    }
};

float last(const project::Katzwerte& k, int w, int s) {
    return k.radlast[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
}
float ort(const project::Katzwerte& k, int a, int s) {
    return k.radort[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)];
}

Katzauftrag ek5t(int16_t richtung) {
    return {core::Krantyp::einträgerUntergurtkatze,
            {"EK 5t"},
            {richtung},
            15000,
            15000,
            200,
            "300.250"};
}

// The readers as a caller outside a run calls them: on the trolleys-only record of the names
// or of the project's crane data, read first.
std::optional<Katzgruppe> gruppelesen(const Datenbankpfade& db, const Katzauftrag& a,
                                      project::Massensummen& summen) {
    return katzlesen(db, a, summen, katzdateienlesen(db, a.krantyp, a.katzname));
}
std::optional<Pufferstop> pufferstoplesen(const Datenbankpfade& db, const std::string& name) {
    const core::Krantyp typ = core::Krantyp::einträgerWinkelkatze;
    return katzlesenpufferstop(db, name, katzdateienlesen(db, typ, std::span(&name, 1)));
}
std::optional<Katzräder> räderlesen(const Kranprojektordner& p, core::Krantyp typ, float breite) {
    return DsglesenKa(p.db, typ, breite, katzdateienlesen(p.pathakt, p.db, typ));
}

TEST(Katzlesen, EK5tOnTheGirderByHand) {
    project::Massensummen summen{1000, 10, 20};
    const auto g = gruppelesen(seed, ek5t(1), summen);
    ASSERT_TRUE(g);
    const project::Katzwerte& k = g->katzen.at(0);
    // Masses 650 own, 45 + 5000 hoisted; gesamtmasse grows by all of gesamtkatzmasse.
    EXPECT_FLOAT_EQ(summen.gesamtkatzmasse, 20 + 650);
    EXPECT_FLOAT_EQ(summen.gesamtlastmasse, 10 + 45 + 5000);
    EXPECT_FLOAT_EQ(summen.gesamtmasse, 1000 + 670);
    EXPECT_FLOAT_EQ(k.fi2, 1.104533f);
    // Delta F = value / (mH x 9.81) x 1000 with mH = 5045.
    EXPECT_NEAR(k.deltaf[1], 5 / (5045 * 9.81) * 1000, 1e-6);    // 0.101028
    EXPECT_NEAR(k.deltaf[2], 5.5 / (5045 * 9.81) * 1000, 1e-6);  // 0.111130
    EXPECT_NEAR(k.deltaf[3], 8 / (5045 * 9.81) * 1000, 1e-6);    // 0.161644
    EXPECT_NEAR(k.deltaf[1], 0.101028, 1e-6);
    EXPECT_NEAR(k.deltaf[3], 0.161644, 1e-6);
    EXPECT_FLOAT_EQ(g->katzraddm, 160);
    // Set 1 from 200 / 2 + 300: wheels at 400 + 300 and 400 + 1800.
    EXPECT_FLOAT_EQ(ort(k, 1, 1), 700);
    EXPECT_FLOAT_EQ(ort(k, 2, 1), 2200);
    // Set 2 shifted by 15000 - (400 + 2100) - 100 - 250 = 12150.
    EXPECT_FLOAT_EQ(ort(k, 1, 2), 12850);
    EXPECT_FLOAT_EQ(ort(k, 2, 2), 14350);
    // Column 1 kept (11.548 is not above 19.79658), column 2 exchanged (below it).
    EXPECT_FLOAT_EQ(last(k, 3, 1), 19.79658f);
    EXPECT_FLOAT_EQ(last(k, 3, 2), 11.548f);
    EXPECT_FLOAT_EQ(last(k, 4, 2), 13.19772f);
    EXPECT_FLOAT_EQ(last(k, 5, 2), 19.79658f);
    EXPECT_FLOAT_EQ(last(k, 6, 2), 4.949145f);
    // ML = 2.019225 x 14300 + 1.1 x 1.169025 x 12800 + 19.79658 x 14300
    //      + 1.104533 x 4.949145 x 12800 = 398396
    // MR = 2.019225 x 12850 + 1.1 x 1.169025 x 14350 + 19.79658 x 12850
    //      + 1.104533 x 4.949145 x 14350 = 377232: the left end decides.
    EXPECT_EQ(g->endfall, 1);
    // Set 3: A = 2.019225 + 19.79658 > B = 1.169025 + 4.949145 and A > 1.169025 + 13.19772:
    // no exchange. w1 = 1.1 x 2.019225 + 1.104533 x 19.79658, w2 = 1.1 x 1.169025
    // + 1.104533 x 4.949145; r = (w1 x 700 + w2 x 2200) / (w1 + w2) lies between the wheels,
    // w1 > w2: wheel 1 decides; c = 7500 - (r - 700) / 2 - 700.
    const double w1 = 1.1 * 2.019225 + 1.104533 * 19.79658;
    const double w2 = 1.1 * 1.169025 + 1.104533 * 4.949145;
    const double r = (w1 * 700 + w2 * 2200) / (w1 + w2);
    const double c = 7500 - (r - 700) / 2 - 700;
    EXPECT_NEAR(ort(k, 1, 3), 700 + c, 0.01);
    EXPECT_NEAR(ort(k, 2, 3), 2200 + c, 0.01);
    EXPECT_NEAR(g->radortmax, 700 + c, 0.01);
    EXPECT_NEAR(ort(k, 1, 3), 7335.78, 0.01);
    EXPECT_NEAR(ort(k, 2, 3), 8835.78, 0.01);
    EXPECT_FLOAT_EQ(last(k, 3, 3), 19.79658f);
}

TEST(Katzlesen, EK5tTurnedRunsTheOtherWay) {
    project::Massensummen summen;
    const auto g = gruppelesen(seed, ek5t(2), summen);
    ASSERT_TRUE(g);
    const project::Katzwerte& k = g->katzen.at(0);
    // Wheels at 2100 - 1800 = 300 and 2100 - 300 = 1800 from the first end, then + 400.
    EXPECT_FLOAT_EQ(ort(k, 1, 1), 700);
    EXPECT_FLOAT_EQ(ort(k, 2, 1), 2200);
    // Pairs exchanged: 1.169025, 2.019225 | 4.949145, 19.79658 | 13.19772, 11.548; column 1
    // then has its load positions exchanged (13.19772 > 4.949145), column 2 keeps them.
    EXPECT_FLOAT_EQ(last(k, 1, 1), 1.169025f);
    EXPECT_FLOAT_EQ(last(k, 2, 1), 2.019225f);
    EXPECT_FLOAT_EQ(last(k, 3, 1), 13.19772f);
    EXPECT_FLOAT_EQ(last(k, 3, 2), 4.949145f);
    // ML = 1.169025 x 14300 + 1.1 x 2.019225 x 12800 + 13.19772 x 14300
    //      + 1.104533 x 11.548 x 12800 = 397141
    // MR = 1.169025 x 12850 + 1.1 x 2.019225 x 14350 + 13.19772 x 12850
    //      + 1.104533 x 11.548 x 14350 = 399521 > ML
    EXPECT_EQ(g->endfall, 2);
}

TEST(Katzlesen, ThePartsExampleOnGirderAndSuspensionCrane) {
    Katzenordner o;
    // L1 500, L2 2000, L3 500; loads 1, 1 | 10, 10 | 5, 5: equal design loads on both wheels.
    o.satz(o.db.pathdbek, "T", "EK 5t",
           {{3, "500"},
            {4, "2000"},
            {5, "500"},
            {33, "1"},
            {34, "1"},
            {35, "10"},
            {36, "10"},
            {37, "5"},
            {38, "5"}});
    project::Massensummen summen;
    Katzauftrag a{core::Krantyp::einträgerUntergurtkatze, {"T"}, {1}, 20000, 20000, 400, "300.300"};
    auto g = gruppelesen(o.db, a, summen);
    ASSERT_TRUE(g);
    const project::Katzwerte* k = &g->katzen.at(0);
    EXPECT_FLOAT_EQ(ort(*k, 1, 1), 1000);  // 200 + 300 + 500
    EXPECT_FLOAT_EQ(ort(*k, 2, 1), 3000);
    EXPECT_FLOAT_EQ(ort(*k, 1, 2), 17000);
    EXPECT_FLOAT_EQ(ort(*k, 2, 2), 19000);
    // Resultant at 2000, wheel 2 decides (equal loads); c = 10000 - (2000 - 3000) / 2 - 3000.
    EXPECT_FLOAT_EQ(ort(*k, 1, 3), 8500);
    EXPECT_FLOAT_EQ(ort(*k, 2, 3), 10500);
    EXPECT_FLOAT_EQ(g->radortmax, 10500);

    // Suspension crane: no end-carriage half width; span 20000, stützweite 18000.
    a.krantyp = core::Krantyp::einträgerHängekran;
    a.stützweite = 18000;
    g = gruppelesen(o.db, a, summen);
    ASSERT_TRUE(g);
    k = &g->katzen.at(0);
    EXPECT_FLOAT_EQ(ort(*k, 1, 1), 800);
    EXPECT_FLOAT_EQ(ort(*k, 2, 2), 20000 - 300 - 500);
    // r = 1800, wheel 2 at 2800: c = 9000 - (1800 - 2800) / 2 - 2800 = 6700.
    EXPECT_FLOAT_EQ(g->radortmax, 2800 + 6700);
}

TEST(Katzlesen, TwoTrolleysLargestWheelAndHookPositions) {
    const auto auftrag = [](std::vector<std::string> namen) {
        return Katzauftrag{core::Krantyp::einträgerUntergurtkatze,
                           std::move(namen),
                           {1, 1},
                           15000,
                           15000,
                           200,
                           "300"};
    };
    project::Massensummen summen;
    auto g = gruppelesen(seed, auftrag({"EK 5t", "EK 10t Schwinge"}), summen);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->katzraddm, 200);  // 160 and 200
    const auto& a = g->katzen.at(0);
    const auto& b = g->katzen.at(1);
    // The second trolley starts where the first (2100 long) ends: 400 + 2100 + 350.
    EXPECT_FLOAT_EQ(ort(a, 1, 1), 700);
    EXPECT_FLOAT_EQ(ort(b, 1, 1), 2850);
    EXPECT_FLOAT_EQ(ort(b, 2, 1), 4650);
    // Set 2: 15000 - (400 + 2100 + 2500) - 100 - 300 = 9600 further.
    EXPECT_FLOAT_EQ(ort(b, 2, 2), 4650 + 9600);
    // Hook positions: the first trolley exchanges (load 6 13.19772 > load 4 4.949145), the
    // last keeps (load 5 23.3478 is not above load 3 39.8286).
    EXPECT_FLOAT_EQ(last(a, 3, 3), 11.548f);
    EXPECT_FLOAT_EQ(last(a, 6, 3), 4.949145f);
    EXPECT_FLOAT_EQ(last(b, 3, 3), 39.8286f);
    summen = {};
    g = gruppelesen(seed, auftrag({"EK 10t Schwinge", "EK 5t"}), summen);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->katzraddm, 200);
}

TEST(Katzlesen, BadInputIsAFailureAndLeavesTheSums) {
    Katzenordner o;
    o.satz(o.db.pathdbek, "ohneLast", "EK 5t", {{16, "0"}, {17, "0"}});
    o.satz(o.db.pathdbek, "ohneRadlast", "EK 5t",
           {{33, "0"}, {34, "0"}, {35, "0"}, {36, "0"}, {37, "0"}, {38, "0"}});
    auto kurz = zeilen(lies(o.db.pathdbek / "EK 5t"));
    kurz.resize(34);
    schreibe(o.db.pathdbek / "kurz", zeilentext(kurz));
    const std::vector<std::vector<std::string>> fälle{{"fehlt"},
                                                      {"../EKatze/EK 5t"},
                                                      {"kurz"},
                                                      {"ohneLast"},
                                                      {"ohneRadlast"},
                                                      {},
                                                      {"EK 5t", "EK 5t", "EK 5t", "EK 5t"}};
    for (const auto& namen : fälle) {
        project::Massensummen summen{1, 2, 3};
        Katzauftrag a{
            core::Krantyp::einträgerUntergurtkatze, namen, {1, 1, 1, 1}, 15000, 15000, 200, "300"};
        EXPECT_FALSE(gruppelesen(o.db, a, summen)) << (namen.empty() ? "" : namen[0]);
        EXPECT_FLOAT_EQ(summen.gesamtmasse, 1);
        EXPECT_FLOAT_EQ(summen.gesamtlastmasse, 2);
        EXPECT_FLOAT_EQ(summen.gesamtkatzmasse, 3);
    }
    project::Massensummen summen;
    core::test::TempDir leer;
    EXPECT_FALSE(gruppelesen(Datenbankpfade(leer / "DATENBANK"), ek5t(1), summen));
}

TEST(Katzlesenpufferstop, SenkrechtAndParallel) {
    Katzenordner o;
    auto p = pufferstoplesen(seed, "WK 5t");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->orientierung, 0);
    EXPECT_FLOAT_EQ(p->pufferstopmass, 900);  // H_max alone
    // Oriented "Parallel": StAnzahl 2 and Absti 150 follow line 32.
    auto z = zeilen(lies(o.db.pathdbwk / "WK 5t"));
    z[30] = "1";
    z.insert(z.begin() + 32, {"2", "150"});
    schreibe(o.db.pathdbwk / "P", zeilentext(z));
    p = pufferstoplesen(o.db, "P");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->orientierung, 1);
    EXPECT_FLOAT_EQ(p->pufferstopmass, 900 + 150);
    EXPECT_FALSE(pufferstoplesen(o.db, "fehlt"));
    EXPECT_FALSE(pufferstoplesen(o.db, "../WKatze/WK 5t"));
}

// What the proofs take of each trolley's wheels: the record's L9 (the seed trolleys' wheels 25
// and 30 mm in from the flange edge, the angle trolley's height term 120) and, for an angle
// trolley with horizontal supports, their number rounded to the nearest whole one (3.6 gives 4,
// 2.4 gives 2, 2.5 gives 3) and their spacing; 0 for every other trolley and past the last.
TEST(Katzradmasse, L9AndTheAngleTrolleysSupports) {
    Katzenordner o;
    for (const char* anzahl : {"3.6", "2.4", "2.5"}) {
        auto z = zeilen(lies(o.db.pathdbwk / "WK 5t"));
        z[30] = "1";
        z.insert(z.begin() + 32, {anzahl, "150"});
        schreibe(o.db.pathdbwk / (std::string("P") + anzahl), zeilentext(z));
    }
    struct Fall {
        int16_t krantyp;
        std::vector<std::string> namen;
        std::vector<Katzradmaße> maße;
    };
    const Fall fälle[] = {
        {0, {"EK 5t", "EK 10t Schwinge"}, {{25, 0, 0}, {30, 0, 0}}},
        {2, {"EK 5t"}, {{25, 0, 0}}},
        {1, {"WK 5t"}, {{120, 0, 0}}},
        {1, {"P3.6", "P2.4", "P2.5"}, {{120, 4, 150}, {120, 2, 150}, {120, 3, 150}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.namen.front());
        project::Massensummen summen;
        const std::vector<int16_t> richtung(f.namen.size(), 1);
        const auto g = gruppelesen(
            o.db, {core::einträgerkrantyp(f.krantyp), f.namen, richtung, 14000, 14000, 250, "300"},
            summen);
        ASSERT_TRUE(g);
        for (std::size_t t = 0; t <= f.maße.size(); ++t) {
            const Katzradmaße soll = t < f.maße.size() ? f.maße[t] : Katzradmaße{};
            const Katzradmaße m = katzradmaße(*g, t);
            EXPECT_FLOAT_EQ(m.L9, soll.L9) << t;
            EXPECT_EQ(m.anzahl, soll.anzahl) << t;
            EXPECT_FLOAT_EQ(m.abstand, soll.abstand) << t;
        }
    }
}

TEST(DsglesenKa, SingleRailTrolleys) {
    // An empty slot before or between the trolleys changes nothing: the named ones are read.
    for (const std::array<std::string, 3>& slots :
         {std::array<std::string, 3>{"EK 5t", "EK 10t Schwinge", "0"},
          std::array<std::string, 3>{"EK 5t", "0", "EK 10t Schwinge"},
          std::array<std::string, 3>{"0", "EK 5t", "EK 10t Schwinge"}}) {
        SCOPED_TRACE(slots[0] + ", " + slots[1] + ", " + slots[2]);
        core::test::TempDir t;
        Kranprojektordner p(t / "p", 0, "KT 300x200", {slots[0], slots[1], slots[2]});
        const auto r = räderlesen(p, core::Krantyp::einträgerUntergurtkatze, 77);
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->breite, 77);  // unchanged for crane types 0 and 2
        EXPECT_FLOAT_EQ(r->AbstandH, 0);
        ASSERT_EQ(r->katzen.size(), 2u);
        // EK 5t: side 1: 2.019225 + max(19.79658, 11.548) = 21.815805 over side 2
        // 1.169025 + max(4.949145, 13.19772) = 14.366745.
        EXPECT_NEAR(r->katzen[0].maxradlast, 2.019225 + 19.79658, 1e-5);
        EXPECT_NEAR(r->katzen[0].maxradlast, 21.8158, 1e-4);
        EXPECT_FLOAT_EQ(r->katzen[0].Dka, 160);
        EXPECT_FLOAT_EQ(r->katzen[0].katzL2, 1500);
        // EK 10t Schwinge, line 12 = 400: (3.447125 + 39.8286) / 2 = 21.6378625.
        EXPECT_NEAR(r->katzen[1].maxradlast, (3.447125 + 39.8286) / 2, 1e-5);
        EXPECT_NEAR(r->katzen[1].maxradlast, 21.6379, 1e-4);
        EXPECT_FLOAT_EQ(r->katzen[1].Dka, 200);
    }
}

TEST(DsglesenKa, AngleTrolleysRailWidthAndHorizontalWheels) {
    core::test::TempDir t;
    Kranprojektordner p(t / "p", 1, "KT 400x250 C", {"WK 5t", "P", "0"});
    auto z = zeilen(lies(p.db.pathdbwk / "WK 5t"));
    z[30] = "1";
    z.insert(z.begin() + 32, {"2", "150"});
    schreibe(p.db.pathdbwk / "P", zeilentext(z));
    // Without a girder file the rail is 50 wide.
    auto r = räderlesen(p, core::Krantyp::einträgerWinkelkatze, 0);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->breite, 50);
    // A girder with G3 300, G8 8, G9 280, a load-bearing rail and its page values: the rail
    // width -60 stored for a rail of the list counts without its sign.
    const auto girder = [](const std::string& G9, const std::string& breite) {
        return zeilentext({"1",        "0",     "300",   "0",  "0",  "0",     "0",     "8",
                           G9,         "0",     "1",     "60", "10", "2",     "0",     "0",
                           "500",      "4",     "0",     "0",  "0",  "10",    breite,  "\"S355\"",
                           "\"S355\"", "\"R\"", "\"R\"", "0",  "0",  "\"x\"", "\"1\"", "0"});
    };
    schreibe(p.pathakt / "Girder", girder("280", "-60"));
    r = räderlesen(p, core::Krantyp::einträgerWinkelkatze, 0);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->breite, 60);
    // WK 5t "Senkrecht": side 1: 5.518125 + max(37.11859, 24.74573).
    EXPECT_NEAR(r->katzen[0].maxradlast, 5.518125 + 37.11859, 1e-4);
    EXPECT_FLOAT_EQ(r->katzen[0].Dka, 200);
    // "Parallel": AbstandH = (300 - 280) / 2 + 280 + 8 x 0.5 - 150 = 144; per side
    // row 1 + row 4 / 144 plus the greater of rows 2, 3 with rows 5, 6 / 144.
    EXPECT_FLOAT_EQ(r->AbstandH, 144);
    // Rows 4 to 6 of the record: 2483.156 | 22271.15 | 14847.44 on side 1.
    const double l1 = 5.518125 + 2483.156 / 144;
    const double l2 = std::max(37.11859 + 22271.15 / 144, 24.74573 + 14847.44 / 144);
    EXPECT_NEAR(r->katzen[1].maxradlast, l1 + l2, 1e-3);
    // AbstandH 0 would divide by zero: failure.
    schreibe(p.pathakt / "Girder", girder("0", "60"));
    z[33] = "154";  // Absti: (300 - 0) / 2 + 0 + 4 - 154 = 0
    schreibe(p.db.pathdbwk / "P", zeilentext(z));
    EXPECT_FALSE(räderlesen(p, core::Krantyp::einträgerWinkelkatze, 0));
    // Code 221 stores five profile values after the rail flag; the rail width still comes
    // from its own line.
    schreibe(
        p.pathakt / "Girder",
        zeilentext({"221", "0",  "300",     "12",      "0",        "0",        "500",   "8",
                    "280", "8",  "400",     "0",       "0",        "0",        "300",   "300",
                    "11",  "19", "27",      "0",       "0",        "500",      "4",     "0",
                    "0",   "0",  "10",      "-65",     "\"S355\"", "\"S355\"", "\"R\"", "\"R\"",
                    "0",   "0",  "\"HEB\"", "\"300\"", "\"S235\""}));
    z[33] = "150";
    schreibe(p.db.pathdbwk / "P", zeilentext(z));
    r = räderlesen(p, core::Krantyp::einträgerWinkelkatze, 0);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->breite, 65);
    EXPECT_FLOAT_EQ(r->AbstandH, 144);
    // A short girder file is a failure.
    schreibe(p.pathakt / "Girder", zeilentext({"1", "0", "300"}));
    EXPECT_FALSE(räderlesen(p, core::Krantyp::einträgerWinkelkatze, 0));
}

// The trolleys-only record of a caller outside a run holds the crane data's trolleys and each
// record they name, read once: the files removed after the read change nothing. Of names
// given, "0" and a name with a folder in it are not read, a name twice is read once and a
// missing record is held as none.
TEST(Katzdateienlesen, TheCraneDatasTrolleysReadOnce) {
    core::test::TempDir t;
    Kranprojektordner p(t / "p", 0, "KT 300x200", {"0", "EK 5t", "EK 10t Schwinge"});
    const core::Krantyp typ = core::Krantyp::einträgerUntergurtkatze;
    const Berichtsdateien d = katzdateienlesen(p.pathakt, p.db, typ);
    EXPECT_EQ(d.katzen.anzahlkatzen, 2);
    std::vector<fs::path> gehalten;
    for (const auto& [datei, k] : d.katzdateien.dateien) {
        gehalten.push_back(datei);
        EXPECT_TRUE(k && k->satz) << datei;
    }
    EXPECT_EQ(gehalten,
              (std::vector<fs::path>{p.db.pathdbek / "EK 10t Schwinge", p.db.pathdbek / "EK 5t"}));
    fs::remove(krandatenpfad(p.pathakt));
    fs::remove_all(p.db.pathdbek);
    const auto r = DsglesenKa(p.db, typ, 77, d);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->katzen.size(), 2u);
    EXPECT_EQ(r->katzen[0].katzname, "EK 5t");
    EXPECT_FLOAT_EQ(r->katzen[0].Dka, 160);
    EXPECT_FLOAT_EQ(r->katzen[1].Dka, 200);
    // Read now, the project names no trolley.
    const auto jetzt = räderlesen(p, typ, 77);
    ASSERT_TRUE(jetzt);
    EXPECT_TRUE(jetzt->katzen.empty());

    const std::vector<std::string> namen{"0", "../EKatze/EK 5t", "EK 5t", "EK 5t", "fehlt"};
    const Berichtsdateien n = katzdateienlesen(seed, typ, namen);
    gehalten.clear();
    for (const auto& [datei, k] : n.katzdateien.dateien) gehalten.push_back(datei);
    EXPECT_EQ(gehalten, (std::vector<fs::path>{seed.pathdbek / "EK 5t", seed.pathdbek / "fehlt"}));
    EXPECT_FALSE(n.katzdateien.dateien.at(seed.pathdbek / "fehlt"));
    ASSERT_TRUE(katzsatz(seed, typ, "EK 5t", n));
    EXPECT_FLOAT_EQ(katzsatz(seed, typ, "EK 5t", n)->maße[database::spalteD], 160);
}

// The material file and girders of both kinds.
class Schienenwerkstofflesen : public ::testing::Test {
  protected:
    Schienenwerkstofflesen() {
        fs::create_directories(material);
        fs::copy(quelle / "Material" / "Werkstoffdaten", material);
        kasten.insert(kasten.end(), 4, "9");
        kasten.insert(kasten.end(), 5, "8");
        kasten.insert(kasten.end(), {s235, s355});
    }
    core::test::TempDir t;
    const fs::path material = t / "Material";
    const std::string s355 = "\"S355J2 , EN 10025-2\"", s235 = "\"S235JR , EN 10025-2\"";
    // Welded: code, 8 values, n = 1 stiffener (its number 1 and 4 values), 5 values (7 for 51
    // to 59), two materials of which the second counts.
    std::vector<std::string> kasten{"3", "0", "1", "2", "3", "4", "5", "6", "7", "1", "1"};
    // Rolled: code, 6 values (+5 for 110), one more, four values (the fourth the material).
    const std::vector<std::string> walz{"102", "0", "300",     "300",     "11", "19",
                                        "27",  "0", "\"HEB\"", "\"300\"", "0",  s235};
};

TEST_F(Schienenwerkstofflesen, MaterialOfTheGirderByCode) {
    struct Fall {
        const char* name;
        std::vector<std::string> girder;
        float wert;  // 0.6 x fy at 10 mm
    };
    std::vector<std::string> halb = kasten;
    halb[0] = "52";
    halb.insert(halb.begin() + 20, {"8", "8"});
    // Code 110 five values more, one more and the lower profile's material.
    std::vector<std::string> walz2{"110",     "0", "300", "300", "11", "19", "27",
                                   "1",       "2", "3",   "4",   "5",  "0",  "\"HEB\"",
                                   "\"300\"", "0", s235,  "0",   s355};
    const Fall fälle[] = {{"box", kasten, 0.6f * 355},
                          {"half rolled", halb, 0.6f * 355},
                          {"rolled", walz, 0.6f * 235},
                          {"rolled with lower profile", walz2, 0.6f * 355}};
    for (const Fall& f : fälle) {
        fs::create_directories(t / f.name);
        schreibe(t / f.name / "Girder", zeilentext(f.girder));
        core::Querschnittscode qtyp = -1;
        std::string werkstoff;
        const auto wert = schienenwerkstofflesen(t / f.name, material, qtyp, werkstoff);
        ASSERT_TRUE(wert) << f.name;
        EXPECT_FLOAT_EQ(*wert, f.wert) << f.name;
        EXPECT_EQ(qtyp.wert(), std::stoi(f.girder[0])) << f.name;
    }
    // Without a girder file 0 and qtyp unchanged; a short one, an unknown material or no
    // material file are failures.
    core::Querschnittscode qtyp = 7;
    std::string werkstoff;
    EXPECT_EQ(schienenwerkstofflesen(t.path(), material, qtyp, werkstoff), 0.0f);
    EXPECT_EQ(qtyp.wert(), 7);
    schreibe(t / "box" / "Girder", zeilentext({"3", "0", "1"}));
    EXPECT_FALSE(schienenwerkstofflesen(t / "box", material, qtyp, werkstoff));
    auto fremd = kasten;
    fremd.back() = "\"S690QL , EN 10025-6\"";
    schreibe(t / "box" / "Girder", zeilentext(fremd));
    EXPECT_FALSE(schienenwerkstofflesen(t / "box", material, qtyp, werkstoff));
    schreibe(t / "box" / "Girder", zeilentext(kasten));
    EXPECT_FALSE(schienenwerkstofflesen(t / "box", t / "fehlt", qtyp, werkstoff));
}

TEST_F(Schienenwerkstofflesen, CodeLineAndCutFiles) {
    kasten.insert(kasten.end(), {"0", "0", "\"S\"", "1.1", "\"M\"", "\"T\""});
    const std::optional<float> ohne;
    const struct {
        const std::vector<std::string>& girder;
        const char* code;
        std::optional<float> wert;
        int16_t qtyp;  // 7: unchanged
    } fälle[] = {
        {kasten, "abc", ohne, 7},
        {kasten, "\"3\"", 0.6f * 355, 3},
        {kasten, "70000", ohne, 7},
        {kasten, "-32769", ohne, 7},
        {kasten, "2.6", 0.6f * 355, 3},
        {kasten, "", 0.6f * 355, 0},
        {kasten, "  ", 0.6f * 355, 0},
        {kasten, "1E39", ohne, 7},
        {walz, "101.6", 0.6f * 235, 102},
        {walz, "102.5", 0.6f * 235, 102},
        {walz, "103", ohne, 103},
        {kasten, "1 3", ohne, 7},
        {kasten, "0.50000001", 0.6f * 355, 1},
    };
    fs::create_directories(t / "g");
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        std::vector<std::string> z = f.girder;
        z[0] = f.code;
        schreibe(t / "g" / "Girder", zeilentext(z));
        core::Querschnittscode qtyp = 7;
        std::string werkstoff;
        EXPECT_EQ(schienenwerkstofflesen(t / "g", material, qtyp, werkstoff), f.wert);
        EXPECT_EQ(qtyp.wert(), f.qtyp);
    }
    // Cut before the material that counts: a failure, qtyp taken once the code was read.
    for (const auto* g : {&std::as_const(kasten), &walz}) {
        const std::size_t bis = g == &kasten ? 22 : 12;
        for (std::size_t n = 0; n <= g->size(); ++n) {
            SCOPED_TRACE(n);
            schreibe(t / "g" / "Girder",
                     zeilentext(std::vector<std::string>(g->begin(), g->begin() + n)));
            core::Querschnittscode qtyp = 7;
            std::string werkstoff;
            const auto wert = schienenwerkstofflesen(t / "g", material, qtyp, werkstoff);
            EXPECT_EQ(wert.has_value(), n >= bis);
            EXPECT_EQ(qtyp.wert(), n == 0 ? 7 : std::stoi(g->front()));
        }
    }
}

TEST(Katzradlesen, WheelsPageInputsPerCraneType) {
    core::test::TempDir t;
    std::vector<std::string> datei{"Test", "17.12.2026", "5", "\"2\"", "0", "\"3\"", "3"};
    const std::vector<std::string> winkel{"1", "\"Schiene\"", "300", "400"};
    std::vector<std::string> räder;
    for (int j = 0; j < 3; ++j)
        räder.insert(räder.end(),
                     {std::to_string(j), std::to_string(60 + j), "50", "8", std::to_string(j), "4",
                      "\"Rad " + std::to_string(j) + "\"", std::to_string(300 + j)});
    auto ohne = datei;
    ohne.insert(ohne.end(), räder.begin(), räder.end());
    schreibe(t / "Katzrad", zeilentext(ohne));
    Katzradeingaben e;
    ASSERT_TRUE(katzradlesen(t.path(), core::Krantyp::einträgerUntergurtkatze, e));
    EXPECT_EQ(e.kontaktart, 1);  // 5 "Punkt" - 4
    EXPECT_EQ(e.toleranzklasse, "2");
    EXPECT_EQ(e.lagerung, 1);  // 1 whatever the file holds, unless crane type 1
    EXPECT_EQ(e.radtoleranz, "3");
    EXPECT_EQ(e.sauberkeit, 1);          // 3 "Unsauber" - 2
    EXPECT_FLOAT_EQ(e.radmass[23], 62);  // W of trolley 2
    EXPECT_FLOAT_EQ(e.radmass[14], 50);
    EXPECT_FLOAT_EQ(e.radmass[5], 8);
    EXPECT_EQ(e.radwerkstoffart[2], 2);
    EXPECT_EQ(e.radwerkstoff[1], "Rad 1");
    EXPECT_FLOAT_EQ(e.radhärte[0], 300);

    auto mit = datei;
    mit.insert(mit.end(), winkel.begin(), winkel.end());
    mit.insert(mit.end(), räder.begin(), räder.end());
    schreibe(t / "Katzrad", zeilentext(mit));
    e = {};
    ASSERT_TRUE(katzradlesen(t.path(), core::Krantyp::einträgerWinkelkatze, e));
    EXPECT_EQ(e.lagerung, 0);
    EXPECT_EQ(e.schienenwerkstoff, "Schiene");
    EXPECT_FLOAT_EQ(e.schienenhärte, 300);
    EXPECT_FLOAT_EQ(e.radmass[1], 400);
    EXPECT_FLOAT_EQ(e.radmass[23], 62);

    // Short: a failure that keeps what was read.
    mit.resize(mit.size() - 8);
    schreibe(t / "Katzrad", zeilentext(mit));
    e = {};
    EXPECT_FALSE(katzradlesen(t.path(), core::Krantyp::einträgerWinkelkatze, e));
    EXPECT_FLOAT_EQ(e.radmass[13], 61);
    EXPECT_FLOAT_EQ(e.radmass[23], 0);
    fs::remove(t / "Katzrad");
    EXPECT_FALSE(katzradlesen(t.path(), core::Krantyp::einträgerUntergurtkatze, e));
}

}  // namespace
}  // namespace torvel::solo
