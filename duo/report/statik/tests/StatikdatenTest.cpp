#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "duo/compute/statik/Statikdaten.h"
#include "duo/report/statik/tests/Beispielprojekt.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::duo::statik::test {
namespace {

namespace fs = std::filesystem;

TEST_F(Beispielprojekt, ChapterDataAndBridgeGeometryOfTheSampleCrane) {
    ASSERT_FALSE(test::statikdatenjetzt(a, d));
    EXPECT_TRUE(dialoge.shown().empty());
    // Krandaten: wheel base 4000, no second value, height 120; end carriage by name.
    EXPECT_EQ(d.kran.kopfträger, "ZKT2 450x300");
    EXPECT_FLOAT_EQ(d.stützweite, 18000);
    EXPECT_EQ(d.asymmetrie, 0);
    EXPECT_EQ(d.führung, 0);
    // Girder: code 11, flanges 20 and 16, web 1200 x 8, webs 450 apart, ys 32.904762,
    // zs 691.88892 from the engine's results, rail 50.
    const Trägerwerte& t = d.träger[1];
    EXPECT_EQ(d.qtyp0[1].wert(), 11);
    EXPECT_FALSE(d.außenschiene[1]);
    EXPECT_FLOAT_EQ(t.Trägerhöhe, 1236);
    // S235J2: 235 up to 16 mm, 225 above; the end carriage's S355J2 flange of 20 mm: 345.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(d.fy[i].fyog, 225);
        EXPECT_EQ(d.fy[i].fysteg, 235);
        EXPECT_EQ(d.fy[i].fyug, 235);
    }
    EXPECT_EQ(d.fyktog, 345);
    // Trolley gauge 1800: 900 - 32.904762 + 450 / 2 and 900 + 32.904762 + 225.
    EXPECT_NEAR(d.trägerlage[1], 1092.095238, 1e-3);
    EXPECT_NEAR(d.trägerlage[2], 1157.904762, 1e-3);
    EXPECT_NEAR(d.schienenexz[1], 225 - 32.904762, 1e-3);
    EXPECT_NEAR(d.schienenexz[2], -(225 + 32.904762), 1e-3);
    // 120 - 1236 - 50 + 691.88892 - 450 / 2 - 80 (end carriage 450 high, clearance 80).
    EXPECT_NEAR(d.höhenversatz[1], -779.11108, 1e-3);
    EXPECT_NEAR(d.lasthöhe[1], 50 + 1236 - 691.88892, 1e-3);
    EXPECT_NEAR(d.kthebel, 225 + 80, 1e-9);
    // Wheel flanges: no l2; 4000 / 2 - trägerlage.
    EXPECT_NEAR(d.radabstand[1], 2000 - 1092.095238, 1e-3);
    EXPECT_NEAR(d.radabstand[2], 2000 - 1157.904762, 1e-3);
    EXPECT_EQ(d.radabstand[5], 4000);
    EXPECT_EQ(d.radabstand[0], 4300);
}

// A stored code with a fraction is the code the girder's values were read by, rounded half to
// even as every other reader of the head rounds it: 10.6 is the box 11, not 10 below the boxes;
// -10.6 the box 11 with the rail over the outer web; 11.5 is 12 and 12.5 is 12.
TEST_F(Beispielprojekt, AFractionalCodeIsTheCodeTheGirderWasReadBy) {
    const struct {
        const char* code;
        int qtyp;
        bool außen;
    } fälle[] = {
        {"10.6", 11, false}, {"-10.6", 11, true}, {"11.5", 12, false}, {"12.5", 12, false}};
    std::string vorher = "11";
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        ersetze("Girder", vorher, f.code);
        vorher = f.code;
        ASSERT_FALSE(test::statikdatenjetzt(a, d));
        EXPECT_EQ(d.qtyp0[1].wert(), f.qtyp);
        EXPECT_EQ(d.außenschiene[1], f.außen);
    }
}

// The two-cell sample, its girder 2 the mirror image of girder 1 as the report forms it.
class Zweizellerprojekt : public Beispielprojekt {
  protected:
    Zweizellerprojekt() : Beispielprojekt("Zweizeller") {}
};

TEST_F(Zweizellerprojekt, RailAndConnectionCentreMeasuredFromWhereYsIs) {
    // The mirror negates ys.
    zeileersetzen(akt / "Girder2", "0.42005543E+02", "-0.42005543E+02");
    ASSERT_FALSE(test::statikdatenjetzt(a, d));
    ASSERT_EQ(d.qtyp0[1].wert(), 311);
    // Code 311: clear widths AS 450 and As3 250, web 1 6, the middle web 6 and web 3 8 thick,
    // bottom flange 800; ys 42.005543 from the bottom flange's middle towards the second cell.
    // Across from the middle web: web 3 (the rail) at 3 + 250 + 4 = 257; the bottom flange
    // overhangs the webs' centre lines by u = (800 - 450 - 250 - 6 - 3 - 4)/2 = 43.5, so it
    // runs from -456 - 43.5 to 257 + 43.5 with its middle at -99.5; the main cell's middle is
    // at -(450 + 6)/2 = -228. The rail thus stands 257 + 99.5 = 356.5 from the bottom
    // flange's middle and 356.5 - 42.005543 = 314.494457 from the centroid (not
    // 257 - 42.005543 = 214.994457), and the connection's centre lies 228 - 99.5 = 128.5 from
    // the bottom flange's middle on the other side.
    const double exz = 356.5 - 42.005543;
    EXPECT_NEAR(d.schienenexz[1], exz, 1e-3);
    EXPECT_NEAR(d.schienenexz[2], -exz, 1e-3);
    EXPECT_FLOAT_EQ(d.anschlussmitte[1], -128.5f);
    EXPECT_FLOAT_EQ(d.anschlussmitte[2], 128.5f);
    // The centroid lies that far beyond the rail from the crane's middle (track gauge 1800):
    // 900 + 314.494457 for both girders, and the wheels 2000 - 1214.494457 from it.
    ASSERT_FLOAT_EQ(d.katzen.katzspur, 1800);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(d.trägerlage[i], 900 + exz, 1e-3);
        EXPECT_NEAR(d.radabstand[i], 2000 - (900 + exz), 1e-3);
    }
}

TEST_F(Beispielprojekt, DamagedCopiesEndTheChapterWithTheirMessage) {
    // An end-carriage name that climbs out of its folder is no record name, even where the
    // path it names exists.
    ersetze("Krandaten", "\"ZKT2 450x300\"", "\"../ZKopftr2/ZKT2 450x300\"");
    EXPECT_EQ(test::statikdatenjetzt(a, d).meldung, MELDUNG_EINGABEN);
}

TEST_F(Beispielprojekt, MissingDriveOrCraneDataFileEndsTheChapter) {
    for (const char* datei : {"Antriebsdaten", "Krandaten"}) {
        SCOPED_TRACE(datei);
        fs::rename(akt / datei, akt / "weg");
        const Statikfehler f = test::statikdatenjetzt(a, d);
        EXPECT_EQ(f.meldung, MELDUNG_EINGABEN);
        EXPECT_FALSE(f.liste);
        fs::rename(akt / "weg", akt / datei);
    }
}

TEST_F(Beispielprojekt, MaterialMissingFromTheFileNamesMaterialAndPlate) {
    ersetze("Girder", "\"S235J2 , EN 10025-2\"", "\"S999X , EN 99999\"");
    const Statikfehler f = test::statikdatenjetzt(a, d);
    EXPECT_EQ(f.meldung, MELDUNG_WERKSTOFF);
    // werkstoff0 is the top flange's, 20 mm.
    EXPECT_EQ(f.text, "S999X , EN 99999 - " + common::drucktext(360) + " 1, t = 20 mm");
}

TEST_F(Beispielprojekt, MaterialFileIsCopiedFromTheBasicFileOrMissing) {
    fs::remove(db / "Material" / "Werkstoffdaten");
    ASSERT_FALSE(test::statikdatenjetzt(a, d));
    EXPECT_TRUE(fs::exists(db / "Material" / "Werkstoffdaten"));
    EXPECT_EQ(d.fy[1].fyog, 225);
    fs::remove(db / "Material" / "Werkstoffdaten");
    fs::remove(db / "Material" / "Werkstoffgrunddaten");
    const Statikfehler f = test::statikdatenjetzt(a, d);
    EXPECT_EQ(f.meldung, MELDUNG_EINGABEN);
    EXPECT_EQ(f.text, (db / "Material" / "Werkstoffdaten").string() + " fehlt/missing!");
}

TEST_F(Beispielprojekt, GirderOutsideTheWheelBaseGoesToTheFailureList) {
    // A second value 100 moves the connection: 4000 / 2 - 100 = 1900 off the middle, so
    // radabstand 1 = 2000 - 1092.1 - 1900 < 0.
    common::messagedateisetzen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                               "ZProjektMessages.D");
    ersetze("Krandaten", "4000\r\n", "4000\r\n100");
    const Statikfehler f = test::statikdatenjetzt(a, d);
    EXPECT_EQ(f.meldung, MELDUNG_RADABSTAND);
    EXPECT_TRUE(f.liste);
    EXPECT_EQ(f.text, common::messagetextlesen(MELDUNG_RADABSTAND));
    EXPECT_FLOAT_EQ(d.asymmetrie, 1900);
}

// A crane of type t with two girders: track gauge 2000, girder height 1000, rail 50,
// centroid 500 above the bottom, end carriage 400 high with 30 clearance, wheel base 4000.
Statikdaten kran(int16_t typ, int16_t q, float ys) {
    Statikdaten d;
    d.krantyp = core::zweiträgerkrantyp(typ);
    d.katzen.katzspur = 2000;
    d.kran.wert2 = 1200;
    d.kran.wert6 = 7;  // Hkorrwert
    d.kt.radstand = 4000;
    d.kt.kthöhe = 400, d.kt.lichtehöhe = 30, d.kt.zhebel = 111;
    for (int i = 1; i <= 2; ++i) {
        Trägerwerte& t = d.träger[i];
        t.Trägerhöhe = 1000, t.schho = 50, t.zs = 500, t.ys = ys;
        t.schottbreite = 300, t.steghöhe = 1000, t.ugurtdicke = 20, t.stegdicke = 8;
        t.As3 = 100, t.steg2dicke = 10, t.Ts3 = 12, t.Hs3 = 600, t.To3 = 15;
        d.qtyp0[i] = q < 0 ? static_cast<int16_t>(-q) : q;
        d.außenschiene[i] = q < 0;
    }
    return d;
}

TEST(Brueckengeometrie, GirderPositionAndRailEccentricityPerSectionFamily) {
    struct Fall {
        int16_t q;
        float winkel;
        double lage1, exz1, lage2, exz2;
    };
    // ys 20, schottbreite / 2 150; for 10 degrees sin 0.173648 and tan 0.176327 per 1000.
    const Fall fälle[] = {
        {50, 0, 1000 - 20, -20, 1000 + 20, 20},
        {15, 0, 1000 - 20 + 150, 150 - 20, 1000 + 20 + 150, -(150 + 20)},
        {15, 10, 1130 + 173.648, 130 + 176.327, 1170 + 173.648, -(170 + 176.327)},
        {-15, 0, 1000 - 20 - 150, -150 - 20, 1000 + 20 - 150, 150 - 20},
        // Two cells: the rail over web 3 stands (AS + As3 + steg2dicke)/2 + (stegdicke +
        // Ts3)/4 = (300 + 100 + 10)/2 + (8 + 12)/4 = 210 from the bottom flange's middle, the
        // point ys is measured from; girder 2 mirrored.
        {311, 0, 1000 - 20 + 210, 210 - 20, 1000 + 20 + 210, -20 - 210},
        {300, 0, 0, 0, 0, 0},
        {5, 0, 980, -20, 1020, 20},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.q * 100 + f.winkel);
        Statikdaten d = kran(1, f.q, 20);
        for (int i = 1; i <= 2; ++i) d.träger[i].stegwinkel = f.winkel;
        brückengeometrie(d, 1);
        EXPECT_NEAR(d.trägerlage[1], f.lage1, 1e-3);
        EXPECT_NEAR(d.schienenexz[1], f.exz1, 1e-3);
        EXPECT_NEAR(d.trägerlage[2], f.lage2, 1e-3);
        EXPECT_NEAR(d.schienenexz[2], f.exz2, 1e-3);
    }
}

TEST(Brueckengeometrie, HeightsAndLeversPerCraneType) {
    struct Fall {
        int16_t typ, q, variante;
        double höhe, anschluss, last, exz, hebel;
    };
    const Fall fälle[] = {
        // 1200 - 1000 - 50 + 500 - 200 - 30; load 50 + 1000 - 500; lever 200 + 30.
        {1, 50, 1, 420, 0, 550, -20, 230},
        {2, 50, 1, 420, 0, 550, -20, 230},
        // Section above 299 on bridge 1: Hs3 600 - 500 + 20 + To3 15 + 50.
        {1, 311, 1, 420, 0, 185, 190, 230},
        // 500 - 1000 - 200; connection 1000 - 500; load 20 / 2 - 500; lever zhebel.
        {3, 5, 1, -700, 500, -490, 0, 111},
        // Type 4, variant 2: (400 + 20) / 2 + 500 + 7; others 500 + 7 + (20 - 400) / 2.
        {4, 5, 2, 717, 0, -490, 0, 230},
        {4, 5, 1, 317, 0, -490, 0, 230},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.typ * 1000 + f.q * 10 + f.variante);
        Statikdaten d = kran(f.typ, f.q, 20);
        brückengeometrie(d, f.variante);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NEAR(d.höhenversatz[i], f.höhe, 1e-3);
            EXPECT_NEAR(d.anschlussversatz[i], f.anschluss, 1e-3);
            EXPECT_NEAR(d.lasthöhe[i], f.last, 1e-3);
        }
        EXPECT_NEAR(d.schienenexz[1], f.exz, 1e-3);
        EXPECT_NEAR(d.kthebel, f.hebel, 1e-9);
    }
}

TEST(Brueckengeometrie, WheelDistancesWithAndWithoutGuideRollerLength) {
    struct Fall {
        int16_t führung;
        float führungsweite, asymmetrie, K;
        double r1, r2, r3, r4;
    };
    // trägerlage 980 and 1020 (q 50, ys 20); l2 500 counts only with guide rollers and a
    // wheel base above the guide width.
    const Fall fälle[] = {
        {0, 3000, 0, 0, 2000 - 980, 2000 - 1020, -1020, -980},
        {1, 3000, 0, 0, 2000 - 980 - 500, 2000 - 1020 - 500, -520 - 500, -480 - 500},
        {1, 4000, 0, 0, 1020, 980, -1020, -980},
        {1, 5000, 0, 0, 1020, 980, -1020, -980},
        {0, 3000, 100, 3000, 920, 1080, 3000 - 920, 3000 - 1080},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.führung * 10000 + f.führungsweite + f.asymmetrie);
        Statikdaten d = kran(1, 50, 20);
        d.führung = f.führung;
        d.kt.führungsweite = f.führungsweite;
        d.kt.l2 = 500;
        d.asymmetrie = f.asymmetrie;
        d.krandatenwert1 = f.K;
        EXPECT_TRUE(brückengeometrie(d, 1));
        EXPECT_NEAR(d.radabstand[1], f.r1, 1e-3);
        EXPECT_NEAR(d.radabstand[2], f.r2, 1e-3);
        EXPECT_NEAR(d.radabstand[3], f.r3, 1e-3);
        EXPECT_NEAR(d.radabstand[4], f.r4, 1e-3);
        EXPECT_EQ(d.radabstand[5], 4000);
        EXPECT_EQ(d.radabstand[0], f.führungsweite);
    }
    // A girder beyond half the wheel base: radabstand 2000 - 2020 < 0.
    Statikdaten d = kran(1, 50, 20);
    d.katzen.katzspur = 4000;
    EXPECT_FALSE(brückengeometrie(d, 1));
    EXPECT_EQ(d.radabstand[5], 0);
}

TEST(Spannweiten, CantileversAndOffsetByCraneType) {
    struct Fall {
        int16_t typ;
        float wert1, radstand1;
        float stütz, krag1, krag2, asym, K;
    };
    // span 20000, wert0 4000, wert2 800.
    const Fall fälle[] = {
        {1, 0, 0, 20000, 0, 0, 0, 0},
        {1, 1800, 0, 20000, 0, 0, 200, 0},   // 4000 / 2 - 1800
        {2, 1800, 0, 20000, 0, 0, 0, 1800},  // the second wheel base stays
        {3, 1000, 1500, 18200, 1000, 800, 500, 0},
        {3, 1000, 0, 18200, 1000, 800, 0, 0},
        {4, 1800, 1500, 20000, 0, 0, 500, 0},  // radstand1 replaces the value
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.typ * 10000 + f.wert1);
        Statikdaten d;
        d.krantyp = core::zweiträgerkrantyp(f.typ);
        d.basis.span = 20000;
        d.kran.wert0 = 4000, d.kran.wert1 = f.wert1, d.kran.wert2 = 800;
        spannweiten(d, f.radstand1);
        EXPECT_FLOAT_EQ(d.stützweite, f.stütz);
        EXPECT_FLOAT_EQ(d.kragarm1, f.krag1);
        EXPECT_FLOAT_EQ(d.kragarm2, f.krag2);
        EXPECT_FLOAT_EQ(d.asymmetrie, f.asym);
        EXPECT_FLOAT_EQ(d.krandatenwert1, f.K);
    }
}

TEST(Nahtdicken, WeldAboveItsLimitEndsTheChapter) {
    struct Fall {
        int16_t q;
        float amassug, amassog1;
        int16_t ognaht1;
        int16_t meldung;
    };
    // stegdicke 8: limit 5.6, doubled 11.2; 311 to 319: 0.7 · min(To3 10, Ts3 12) = 7.
    const Fall fälle[] = {
        {5, 6, 0, 0, 254},      {5, 5.6f, 0, 0, 0}, {5, 6, 0, 1, 0},
        {20, 0, 5.7f, 0, 254},  {20, 9, 5, 0, 0},   {39, 0, 6, 0, 254},
        {315, 0, 7.5f, 0, 254}, {315, 0, 7, 0, 0},  {50, 9, 9, 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.q * 100 + f.amassug + f.amassog1);
        Statikdaten d;
        for (int i = 1; i <= 2; ++i) {
            Trägerwerte& t = d.träger[i];
            t.stegdicke = 8, t.To3 = 10, t.Ts3 = 12;
            t.amassug = f.amassug, t.amassog1 = f.amassog1, t.ognaht1 = f.ognaht1;
            d.qtyp0[i] = f.q;
        }
        EXPECT_EQ(nahtdickenprüfen(d), f.meldung);
    }
}

TEST(Statikvektoren, PackedValuesParametersAndYieldTable) {
    Statikdaten d = kran(3, 50, 20);
    d.kragarm1 = 1000, d.kragarm2 = 800;
    d.kran.anzahlkatzen = 2;
    d.basis.klassenfaktor = 1.15f, d.basis.halle = true;
    d.summen.gesamtkatzmasse = 12000;
    for (int i = 1; i <= 2; ++i) {
        Trägerwerte& t = d.träger[i];
        t.aiy = 10.0f * i, t.aiz = 20.0f * i, t.afx = 30.0f * i, t.ait = 40.0f * i;
        t.apsi = 50.0f * i, t.zs = 60.0f * i, t.zsmp = 100, t.flanschneigung = int16_t(i - 1);
        d.fy[i] = {235, 355, 275, 300, 0, 0, 0};
    }
    const auto g = querschnittswerte(d);
    EXPECT_EQ(g, (std::array<double, 13>{0, 10, 20, 20, 40, 30, 60, 40, 80, 50, 100, 60, 120}));
    const auto p = nachweisparameter(d, 2, 3.5f);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 2);
    EXPECT_EQ(p[3], 0);
    EXPECT_FLOAT_EQ(p[4], 1.15f);
    EXPECT_EQ(p[7], 0);
    EXPECT_EQ(p[8], 1);
    EXPECT_EQ(p[9], -1);
    EXPECT_FLOAT_EQ(p[10], 3.5f);
    EXPECT_EQ(p[11], 12000);
    EXPECT_EQ(p[13], 80);
    EXPECT_FLOAT_EQ(p[14], 1000 - 100 - 10 + 50);  // Trägerhöhe - zsmp - ugurtdicke / 2 + schho
    EXPECT_FLOAT_EQ(p[16], 100);                   // (1000 - 800) / 2
    const auto s = streckgrenzen(d);
    EXPECT_EQ(s[1], (std::array<float, 8>{0, 235, 355, 275, 300, 0, 0, 0}));
    EXPECT_EQ(s[0], (std::array<float, 8>{}));
}

TEST(Hebelmasse, LeverMassOfTheEndCarriage) {
    Statikdaten d;
    d.kthebel = 230;
    d.kt.radstand = 4000, d.kt.Axkt = 10000, d.kt.länge = 5000, d.kt.kopfplatte = 30;
    d.antrieb.antriebsmasse = 100, d.antrieb.puffergewicht = 20;
    // 2 (100 + 20 + 30) + 10000 / 1000 · 7.85 · 5000 / 1000 = 692.5; 230 · 692.5 / 4000 / 1000.
    d.krantyp = core::Krantyp::zweiträger;
    EXPECT_NEAR(hebelmasse(d), 0.03981875, 1e-12);
    d.antrieb.antriebsindex = 2;  // one drive less: 592.5
    EXPECT_NEAR(hebelmasse(d), 230 * 592.5 / 4000 / 1000, 1e-12);
    // Type 2: 392.5 / 2 + 100 + 20 + 60 = 376.25, index 3 adds 100; lever over wert1 2000.
    d.krantyp = core::Krantyp::zweiträgerAchtrad, d.antrieb.antriebsindex = 3, d.kran.wert1 = 2000;
    EXPECT_NEAR(hebelmasse(d), 230 * 476.25 / 2000 / 1000, 1e-12);
}

}  // namespace
}  // namespace torvel::duo::statik::test
