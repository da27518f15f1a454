/*
 * Prints trolley data sheets through ekatzdatenausgabe and checks the texts, places and lines
 * recorded on the sheet. The fixture supplies a project with its trolley database, and the tests
 * add records or replace the Girder file there before they print. For angle trolleys the height H
 * depends on both the trolley record and the girder's cross-section, so helpers build each of the
 * two with known numbers. The last test makes reading or computing fail and checks that the sheet
 * stops with one message and that the next one still prints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/katzen/Katzdaten.h"
#include "solo/files/Katzhoehe.h"
#include "solo/report/kapitel/Katzdaten.h"
#include "solo/tests/Datenblattprobe.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;

// Girder of an angle-trolley crane up to the rail height, in the order the section page
// writes it: code, A14, A0 to A5, A7, A20, A19 (above 200), rail flag, its values, the
// rolled part's H, B, S, T, R (111 to 119), no stiffener, six values, the rail height.
std::string girder(int code, float A0, float A1, float A3, float A5, float A7, float A19, float R,
                   float B = 0) {
    std::string s;
    // Every number gets six decimals, the code too: 205 is written as 205.000000.
    const auto z = [&s](double v) { s += std::to_string(v) + "\r\n"; };
    z(code);
    z(0);
    // In the file's order A0 to A5, A7, A20: A2 and A4 are 0 and A20 is 6.
    for (float v : {A0, A1, 0.0f, A3, 0.0f, A5, A7, 6.0f}) z(v);
    // For codes up to 200 the file has no A19, and the argument is dropped.
    if (code > 200) z(A19);
    z(0);  // rail does not act: A17, A16 above 200, the number 2 below
    if (code > 200) {
        z(30);
        z(40);
    } else {
        z(2);
    }
    // H, B, S, T and R stand in the file only for these codes; written for another code they would
    // shift all the lines after them.
    if ((code > 110 && code < 120) || (code > 220 && code < 230))
        for (float v : {300.0f, B, 11.0f, 19.0f, 27.0f}) z(v);
    z(0);
    for (int i = 0; i < 6; ++i) z(1);
    z(R);
    s += "50\r\n\"S235\"\r\n";
    return s;
}

// A complete record that the tests change in single places: maße[10] is the wheel diameter,
// werte[2] and werte[3] are the masses of device and payload, and the 900 in maße[11] is the H_max
// that the sheets show. Angle trolleys need werte[17] and werte[18] as well, which are not filled
// here.
database::Katzeingaben katze() {
    database::Katzeingaben e;
    e.bearbeiter = "Werk";
    e.datum = "16.12.2026";
    const char* maße[14] = {"300", "1500", "300", "850", "600", "1100", "400",
                            "140", "110",  "600", "160", "900", "0",    "0"};
    for (int i = 0; i < 14; ++i) e.maße[i] = maße[i];
    const char* werte[17] = {"",    "650", "45",  "5000", "0",   "8", "0.8", "12000", "1.1",
                             "1.1", "1",   "1.2", "1.3",  "1.5", "5", "5.5", "8"};
    for (int i = 0; i < 17; ++i) e.werte[i] = werte[i];
    e.hubklasse = "HC2";
    e.antriebsklasse = "HD2";
    e.antriebsart = 4;
    return e;
}

class KatzdatenTest : public test::Datenblattprobe {
  protected:
    // Lines of the figure that end at (x, y) of its own coordinates.
    int linienbei(double x, double y) const {
        int n = 0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
            if ((std::abs(op.x - x) < 1e-3 && std::abs(op.y - y) < 1e-3) ||
                (std::abs(op.x2 - x) < 1e-3 && std::abs(op.y2 - y) < 1e-3))
                ++n;
        return n;
    }
    // How far below the single-rail place the dimensions' heading stands.
    double tiefer() const {
        const DrawOp* kopf = text(t(2));
        return kopf ? kopf->pageY - kopf->y : -1;
    }
};

// One sheet with the texts it must and must not show.
struct Katzfall {
    const char* projekt;
    int16_t krantyp;
    const char* name;
    std::vector<std::string> gedruckt;
    std::vector<std::string> nicht;
    int kopftext;   // header of the wheel-load table
    bool dBeiL9;    // D in the right column beside L9
    double tiefer;  // below the single-rail place
};

TEST_F(KatzdatenTest, SheetsOfTheSampleTrolleys) {
    // EK 5t: 8 kN on 5000 + 45 kg at 8 m/min: a = 1.5857 m/s², t = 0.08408 s, 5.605 mm.
    // EK 10t Schwinge: 8 kN on 10080 kg at 6.3 m/min: a = 0.79365, t = 0.1323 s, 6.946 mm.
    // WK 5t on the sample girder 213: H = R + A19 + A1 + A3 / 2 = 60 + 500 + 12 + 7.5.
    const std::vector<Katzfall> fälle = {
        {"sample",
         0,
         "EK 5t",
         {"5.61 mm", "2.02", "13.20", "160.0"},
         {"L10    =", "H_max ="},
         17,
         true,
         0},
        {"sample",
         0,
         "EK 10t Schwinge",
         {"L10    =", "6.95 mm", "400.0", "200.0"},
         {},
         40,
         false,
         0},
        {"Winkelkatzkran", 1, "WK 5t", {"H     =", "579.5", "L10    ="}, {"H_max ="}, 60, false, 9},
        {"Hängekran", 2, "EK 5t", {"5.61 mm"}, {}, 17, true, 0},
    };
    for (const Katzfall& f : fälle) {
        SCOPED_TRACE(f.name);
        projekt(f.projekt, f.krantyp);
        r->clear();
        // Each sheet starts from the same top, since tiefer measures the shift from there.
        r->setScaleTop(0);
        ekatzdatenausgabe(z, 1, f.name, 0, 0);
        EXPECT_TRUE(inst->dialoge.shown().empty());
        const DrawOp* titel = text(t(1) + "  " + f.name + "  (T1)");
        ASSERT_TRUE(titel);
        EXPECT_EQ(titel->fontSize, 20);
        // For an angle trolley kopftext itself is the heading of the table. The other sheets have
        // text 63 there, and kopftext names the wheel-load column instead.
        if (f.krantyp == 1)
            EXPECT_TRUE(text(t(f.kopftext)));
        else
            EXPECT_TRUE(text(t(63)));
        // An angle trolley shares the column text 17 with the plain single-rail trolley.
        EXPECT_TRUE(text(t(f.kopftext == 60 ? 17 : f.kopftext) + " L1"));
        for (const std::string& s : f.gedruckt) EXPECT_TRUE(r->findText(s, true)) << s;
        for (const std::string& s : f.nicht) EXPECT_FALSE(r->findText(s, true)) << s;
        const DrawOp* l9 = text("L9    =");
        const DrawOp* d = text("D     =");
        ASSERT_TRUE(l9 && d);
        EXPECT_EQ(d->y == l9->y, f.dBeiL9);
        // The right column starts at 80, the left at 0.
        EXPECT_DOUBLE_EQ(d->x, f.dBeiL9 ? 80 : 0);
        EXPECT_DOUBLE_EQ(tiefer(), f.tiefer);
        // No date was passed, so the footer text stays empty.
        EXPECT_EQ(z.projektname, "");
        keinunendlich();
    }
}

TEST_F(KatzdatenTest, BlankLinesAndTableHeadingFollowTheReportLayout) {
    projekt("sample", 0);
    ekatzdatenausgabe(z, 1, "EK 5t", 0, 0);
    const DrawOp* klassen = r->findText(t(14), true);
    const DrawOp* faktoren = text(t(15));
    const DrawOp* notaus = r->findText(t(25), true);
    const DrawOp* kopf = text(t(63));
    ASSERT_TRUE(klassen && faktoren && notaus && kopf);
    // One line with a blank line below it, two text heights; half of it is the step to a heading
    // that follows directly.
    const double zeile = faktoren->y - klassen->y;
    EXPECT_NEAR(zeile, 2 * r->TextHeight(), 1e-6);      // a blank line before text 15
    EXPECT_NEAR(kopf->y - notaus->y, zeile / 2, 1e-6);  // heading right below the distance

    projekt("Winkelkatzkran", 1);
    r->clear();
    ekatzdatenausgabe(z, 1, "WK 5t", 0, 0);
    // Searched again, as the texts found before belong to the first sheet.
    const DrawOp* weg = r->findText(t(25), true);
    const DrawOp* wkopf = text(t(60));
    ASSERT_TRUE(weg && wkopf);
    // On the angle trolley's sheet a blank line stands before the heading, unlike above.
    EXPECT_NEAR(wkopf->y - weg->y, 2 * r->TextHeight(), 1e-6);
}

TEST_F(KatzdatenTest, ArrowHeadFollowsTheDirection) {
    projekt("sample", 0);
    // 0: head at the right end, 1: at the left, 2: none; "Y" stays.
    const struct {
        int16_t richtung;
        int rechts, links;
    } fälle[] = {{0, 3, 1}, {1, 1, 3}, {2, 1, 1}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.richtung);
        r->clear();
        ekatzdatenausgabe(z, 1, "EK 5t", 1, f.richtung);
        EXPECT_EQ(linienbei(9, 7), f.rechts);
        EXPECT_EQ(linienbei(1, 7), f.links);
        const DrawOp* y = text("Y");
        ASSERT_TRUE(y);
        EXPECT_DOUBLE_EQ(y->x, 4);
        // The sheet number is the index passed in plus one: 1 gives T2.
        EXPECT_TRUE(text(t(1) + "  EK 5t  (T2)"));
    }
}

TEST_F(KatzdatenTest, AngleTrolleyHeightFromTheGirder) {
    projekt("Winkelkatzkran", 1);
    const fs::path wk = z.pathdb / "WKatze";
    database::Katzeingaben e = katze();
    // 1 is the horizontal arrangement, 0 the vertical one. The record is reused, so "WK V" also
    // carries the two angle values, although its height does not use the 60.
    e.anordnung = 1;
    e.werte[17] = "25";
    e.werte[18] = "60";
    ASSERT_TRUE(database::schreibeKatze(wk / "WK H", database::Katzenart::winkel, e));
    e.anordnung = 0;
    ASSERT_TRUE(database::schreibeKatze(wk / "WK V", database::Katzenart::winkel, e));

    // Vertical support, code 205: 50 + 400 + 12 + 20 / 2. Horizontal, 205: 300 + 100 + 4 - 60.
    // Code 105 as 205. Code 112: B / 2 + A0 - e2 with the B the girder stores, 150 + 500 - 60.
    // 110: H_max.
    const struct {
        // The trolley record to print; the name also decides below which texts are expected.
        const char* satz;
        std::string girder;
        // Empty when the girder gives no height and the record's H_max has to appear.
        const char* höhe;
    } fälle[] = {
        {"WK V", girder(205, 500, 12, 20, 8, 300, 400, 50), "472.0"},
        {"WK H", girder(205, 500, 12, 20, 8, 300, 400, 50), "344.0"},
        {"WK H", girder(112, 500, 12, 20, 8, 300, 0, 50, 300), "590.0"},
        {"WK H", girder(105, 500, 12, 20, 8, 300, 0, 50), "344.0"},
        {"WK H", girder(110, 500, 12, 20, 8, 300, 0, 50), ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.höhe);
        // Replaces the file of the case before, so each sheet sees only its own girder.
        test::writeBytes(z.pathakt / "Girder", f.girder);
        r->clear();
        ekatzdatenausgabe(z, 1, f.satz, 0, 0);
        EXPECT_TRUE(inst->dialoge.shown().empty());
        if (*f.höhe) {
            EXPECT_TRUE(text("H     ="));
            EXPECT_TRUE(text(f.höhe));
        } else {
            EXPECT_TRUE(text("H_max ="));
            EXPECT_TRUE(text("900.0"));
        }
        const bool horizontal = std::string(f.satz) == "WK H";
        // Texts 47 and 48 belong to the horizontal arrangement only.
        EXPECT_EQ(text(t(47) + " =") != nullptr, horizontal);
        EXPECT_EQ(text(t(48) + " =") != nullptr, horizontal);
        EXPECT_TRUE(text(t(horizontal ? 62 : 60)));
    }
    // Without a girder the record's H_max.
    fs::remove(z.pathakt / "Girder");
    r->clear();
    ekatzdatenausgabe(z, 1, "WK 5t", 0, 0);
    EXPECT_TRUE(text("H_max ="));
    EXPECT_TRUE(text("900.0"));

    core::Querschnittscode qtyp;
    test::writeBytes(z.pathakt / "Girder", girder(213, 800, 12, 15, 8, 600, 500, 60));
    // Called directly: 60 + 500 + 12 + 15 / 2 = 579.5. The -1 turns a missing height into a failed
    // comparison instead of a read from an empty optional. The code of the cross-section comes
    // back through the pointer.
    EXPECT_FLOAT_EQ(winkelkatzhöhe(z.pathakt, 0, 0, &qtyp).value_or(-1), 579.5f);
    EXPECT_EQ(qtyp.wert(), 213);
}

TEST_F(KatzdatenTest, ZeroWheelDiameterLongTitleAndFooterText) {
    projekt("sample", 0);
    database::Katzeingaben e = katze();
    // A diameter of zero is accepted when the record is written; it is the sheet that puts 100 in
    // its place.
    e.maße[10] = "0";
    const std::string lang = "Einschienenkatze mit sehr langem Namen 12345";
    ASSERT_TRUE(
        database::schreibeKatze(z.pathdb / "EKatze" / lang, database::Katzenart::einschienen, e));
    z.bearbeiter = "Meier?? Anna";
    ekatzdatenausgabe(z, 0, lang, 2, 0, "18.12.2026");
    EXPECT_TRUE(text("100.0"));  // D of 0 printed as 100
    const DrawOp* titel = text(t(1) + "  " + lang + "  (T3)");
    ASSERT_TRUE(titel);
    // The long name brings the title down from size 20 to 18.
    EXPECT_EQ(titel->fontSize, 18);
    EXPECT_EQ(z.projektname, "Meier, Anna  18.12.2026");
}

TEST_F(KatzdatenTest, FailuresEndTheSheetAndTheRunGoesOn) {
    database::Katzeingaben ohneMasse = katze();
    // With device and payload both zero the braking computation has no mass to divide the force
    // by.
    ohneMasse.werte[2] = "0";
    ohneMasse.werte[3] = "0";
    const std::string ganz =
        test::bytesOf(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "EKatze" / "EK 5t");

    // No record of that name, a name that leads out of the directory although the path ends at a
    // real record, a record cut in half, one without masses, and a girder cut after three lines. A
    // girder that is absent is no failure, as H_max then takes over; a cut one is.
    const struct {
        int16_t krantyp;
        const char* name;
        std::string girder;  // empty: keep
    } fälle[] = {
        {0, "fehlt", ""}, {0, "../EKatze/EK 5t", ""},          {0, "kurz", ""},
        {0, "leer", ""},  {1, "WK 5t", "213\r\n0\r\n800\r\n"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        projekt(f.krantyp == 1 ? "Winkelkatzkran" : "sample", f.krantyp);
        if (f.name == std::string("kurz"))
            test::writeBytes(z.pathdb / "EKatze" / "kurz", ganz.substr(0, ganz.size() / 2));
        if (f.name == std::string("leer")) {
            ASSERT_TRUE(database::schreibeKatze(z.pathdb / "EKatze" / "leer",
                                                database::Katzenart::einschienen, ohneMasse));
        }
        if (!f.girder.empty()) test::writeBytes(z.pathakt / "Girder", f.girder);
        // The top must be the same after a failure, or the next sheet would start at a shifted
        // place.
        const double top = r->ScaleTop();
        r->clear();
        ekatzdatenausgabe(z, 1, f.name, 0, 0);
        EXPECT_EQ(inst->dialoge.shown().size(), 1u);
        EXPECT_TRUE(inst->dialoge.wasShown("Printererror"));
        EXPECT_FALSE(text(t(63)));  // no table after the failure
        EXPECT_DOUBLE_EQ(r->ScaleTop(), top);
        // The next sheet prints.
        if (!f.girder.empty()) fs::remove(z.pathakt / "Girder");
        r->clear();
        ekatzdatenausgabe(z, 1, f.krantyp == 1 ? "WK 10t" : "EK 5t", 0, 0);
        // Still one message, the one from the failed sheet: the good sheet adds none.
        EXPECT_EQ(inst->dialoge.shown().size(), 1u);
    }
}

}  // namespace
}  // namespace torvel::solo
