/*
 * Writes a Krandaten file into a temporary project folder, runs krandatenausgabeET on it and
 * checks the texts left on the recorder. Most tests set fields of Krandatei and call drucken,
 * which writes the file and prints; the test of damaged files edits numbered lines instead and
 * compares the whole output. The file is read by position, so a wrong count or a missing line
 * shifts or ends what follows. The report state z is input and output at once: the print also sets
 * Hkorrektur and KtAsymm in it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/tests/TempDir.h"
#include "platform/Drawing.h"
#include "project/tests/Dateitext.h"
#include "solo/report/kapitel/Krandatenausgabe.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;

// The crane-data file of a project, field by field.
struct Krandatei {
    // wert4 changes its meaning with the crane type: an angle in degrees for type 0, SR in mm for
    // type 1, S1 in mm for type 2.
    std::string radstand = "2500", wert4 = "90", spurspiel = "20";
    // "0" stands for an empty slot, which gets no line on the page.
    std::array<std::string, 3> katzen = {"EK 5t", "0", "0"};
    std::array<bool, 3> minusY{};
    // The block holds its count line and then five lines per mass: name, kg, X, Y, Z. Count and
    // number of rows must agree, or the fields behind them are read from the wrong lines.
    std::string punktmassen = " 1 \r\n\"Kabine\"\r\n800\r\n0\r\n3000\r\n0\r\n";
    // A row here would take six lines: name, kg/m, X, Y0, Y1, Z. With count 0 the block is the
    // count line alone.
    std::string streckenmassen = " 0 \r\n";
    std::string kopfträger = "KT 300x200";
    // The first flag means guidance by wheel flanges, the second and third guide rollers at end
    // carriage 1 or 2.
    std::array<bool, 3> führung = {false, true, false};
    // kragarm2 is printed as H for type 1 and as S2 for type 2. puffer packs two lengths around a
    // point: 500.400 is P1 500 and P2 400.
    std::string kragarm2, puffer = "500.400", hkorr = "15", asym = "0";

    std::string text() const {
        std::string t =
            "Meier\r\n16.12.2026\r\n" + radstand + "\r\n" + wert4 + "\r\n" + spurspiel + "\r\n";
        // Each slot takes three lines, empty ones too: the name, the flag for +Y and the flag for
        // -Y, of which exactly one is true.
        for (size_t i = 0; i < 3; ++i)
            t += "\"" + katzen[i] + "\"\r\n" +
                 (minusY[i] ? "#FALSE#\r\n#TRUE#\r\n" : "#TRUE#\r\n#FALSE#\r\n");
        // The two mass blocks bring their own line ends; another one here would insert an empty
        // line and shift the rest.
        t += punktmassen + streckenmassen + "\"" + kopfträger + "\"\r\n";
        for (bool f : führung) t += f ? "#TRUE#\r\n" : "#FALSE#\r\n";
        return t + kragarm2 + "\r\n" + puffer + "\r\n" + hkorr + "\r\n" + asym + "\r\n";
    }
};

class KrandatenausgabeTest : public test::Solodruckprobe {
  protected:
    core::test::TempDir ordner;
    Berichtszustand z;
    Krandatei k;

    // Only Basisdaten is copied into the project folder; Krandaten is left to the tests, so one of
    // them can print without it. The database folders are those of the source tree, so tests must
    // not write there.
    void SetUp() override {
        Solodruckprobe::SetUp();
        const fs::path db = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";
        z.projekt.pathakt = ordner.path();
        z.pathdbek = db / "EKatze";
        z.pathdbwk = db / "WKatze";
        z.pathdbkt = db / "Kopftr";
        z.pathdbHprofKt = db / "HProfKopftr";
        z.pathdbhkt = db / "HKopftr";
        fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / "sample" / "Basisdaten",
                      ordner.path() / "Basisdaten");
    }
    // Clearing the recorder keeps texts of an earlier print from satisfying a check. z is not
    // reset, so its flags carry over between calls within one test.
    void drucken(int16_t krantyp) {
        z.krantyp = core::einträgerkrantyp(krantyp);
        project::test::schreibe(ordner.path() / "Krandaten", k.text());
        r->clear();
        krandatenausgabeET(z);
    }
    const DrawOp* text(const std::string& s, bool teil = false) const {
        return r->findText(s, teil);
    }
};

TEST_F(KrandatenausgabeTest, UnderslungTrolleyCrane) {
    k.punktmassen = " 1 \r\n\"Kabine\"\r\n800\r\n100\r\n3000\r\n-500\r\n";
    k.streckenmassen = " 1 \r\n\"Laufsteg\"\r\n60\r\n0\r\n0\r\n16000\r\n0\r\n";
    drucken(0);
    const DrawOp* spannweite = text(t(111) + "  16000 [mm]");
    ASSERT_NE(spannweite, nullptr);
    EXPECT_DOUBLE_EQ(spannweite->y, r->findText(t(112) + "   2500 [mm]")->y);
    EXPECT_TRUE(text(t(238) + "   20 [mm]"));
    EXPECT_TRUE(text(t(280) + " =   150 [kN]"));
    EXPECT_TRUE(text("  =  90 [grd]"));
    EXPECT_FALSE(text(t(310), true));
    EXPECT_TRUE(text("EK 5t (T1)   " + t(116) + " +Y"));
    EXPECT_TRUE(text("Mp1: Kabine"));
    EXPECT_TRUE(text("Mu1: Laufsteg"));
    // Masses and positions right-aligned with code 3.
    for (const char* zahl : {"800.0", "100.0", "3000.0", "-500.0", "60.0", "16000.0"})
        EXPECT_TRUE(r->findText(zahl, true)) << zahl;
    EXPECT_TRUE(text(t(119) + "  KT 300x200"));
    EXPECT_TRUE(text(t(121)));
    EXPECT_TRUE(text(t(109) + " P1  =  500 ;  P2 = 400 [mm]"));
    EXPECT_TRUE(text(t(273) + "  H = 15 [mm]"));
    EXPECT_TRUE(z.Hkorrektur);
    EXPECT_FALSE(z.KtAsymm);
    // The sketch comes last, drawn with the origin 20 mm down.
    EXPECT_TRUE(text("T1"));
    EXPECT_FALSE(text("T2"));
    keinunendlich();
}

// The page names a trolley by its slot, the sketch numbers the occupied slots in sequence: K1 and
// K3 print as (T1) and (T3) but are drawn as T1 and T2.
TEST_F(KrandatenausgabeTest, TrolleySlotsAndBufferStops) {
    struct Fall {
        std::array<std::string, 3> katzen;
        std::string puffer, p1, p2;
        std::vector<std::string> zeilen, ohne;
    };
    // The buffer value is split at the point and not read as a decimal: 90.5 gives 90 and 5.
    // Without a point, 120 serves for both P1 and P2.
    const std::vector<Fall> fälle = {
        {{"K1", "0", "K3"}, "120.85", "120", "85", {"K1 (T1)", "K3 (T3)", "T1", "T2"}, {"T3"}},
        {{"K1", "K2", "0"}, "120", "120", "120", {"K1 (T1)", "K2 (T2)", "T2"}, {"T3"}},
        {{"A", "B", "C"}, "90.5", "90", "5", {"A (T1)", "B (T2)", "C (T3)", "T3"}, {}},
    };
    for (const Fall& f : fälle) {
        k.katzen = f.katzen;
        k.minusY = {false, false, true};
        k.puffer = f.puffer;
        drucken(0);
        for (const std::string& s : f.zeilen) EXPECT_TRUE(r->findText(s, true)) << s;
        // The whole text must match here, since a partial search for T3 would hit "K3 (T3)".
        for (const std::string& s : f.ohne) EXPECT_FALSE(text(s)) << s;
        EXPECT_TRUE(text(t(109) + " P1  =  " + f.p1 + " ;  P2 = " + f.p2 + " [mm]")) << f.puffer;
    }
    // The recorder still holds the last case, whose third slot has minusY set.
    EXPECT_TRUE(r->findText("C (T3)   " + t(116) + " -Y"));
}

TEST_F(KrandatenausgabeTest, NoEndCarriageNoBlockAndNoHeightLine) {
    for (int16_t typ : {0, 1}) {
        k.kopfträger = "0";
        // Set before each print, so the check below proves that the print itself clears it.
        z.Hkorrektur = true;
        drucken(typ);
        EXPECT_FALSE(text(t(109), true)) << typ;
        EXPECT_FALSE(text(t(273), true)) << typ;
        EXPECT_FALSE(z.Hkorrektur);
    }
}

TEST_F(KrandatenausgabeTest, AngleTrolleyCrane) {
    k.katzen = {"WK 5t", "0", "0"};
    k.wert4 = "1200";
    k.kragarm2 = "1050";
    k.kopfträger = "KT 400x250 C";
    // The first flag selects text 120, guidance by the wheel flanges.
    k.führung = {true, false, false};
    drucken(1);
    EXPECT_TRUE(text("  SR  =  1200 [mm]"));
    EXPECT_TRUE(text("  H  =  1050 [mm]"));
    EXPECT_EQ(text("  SR  =  1200 [mm]")->x, r->findText("  H  =  1050 [mm]")->x);
    EXPECT_FALSE(text("  =  1200 [grd]"));
    EXPECT_TRUE(text(t(120)));
    // No height correction for the angle trolley.
    EXPECT_FALSE(text(t(273), true));
}

TEST_F(KrandatenausgabeTest, SuspensionCrane) {
    k.wert4 = "500";
    k.kragarm2 = "400";
    k.asym = "150";
    k.kopfträger = "HK U 180";
    k.hkorr = "0";
    drucken(2);
    EXPECT_TRUE(z.KtAsymm);
    EXPECT_TRUE(text(t(310) + "  R1  =  150 [mm]"));
    const DrawOp* s1 = text(t(124) + "  S1  =  500 [mm]");
    const DrawOp* s2 = text(t(124) + "  S2  =  400 [mm]");
    ASSERT_TRUE(s1 && s2);
    EXPECT_DOUBLE_EQ(s1->y, s2->y);
    // The same default flags give text 121 on the underslung crane.
    EXPECT_TRUE(text(t(123)));
    // The height line whatever Hkorrektur is.
    EXPECT_TRUE(text(t(273) + "  H = 0 [mm]"));
}

// A crane-data file with two point masses and one distributed mass, line by line.
std::vector<std::string> krandatenzeilen() {
    // Indices from 0, used by the cases below: head 0 to 4, trolley slots 5 to 13, point count 14
    // with rows 15 to 24, distributed count 25 with its row 26 to 31, end carriage 32, guide flags
    // 33 to 35, kragarm2 36, buffers 37, height 38, asymmetry 39.
    return project::test::zeilen(
        "Meier\n16.12.2026\n2500\n90\n20\n"
        "\"EK 5t\"\n#TRUE#\n#FALSE#\n\"0\"\n#TRUE#\n#FALSE#\n\"EK 2t\"\n#FALSE#\n#TRUE#\n"
        " 2 \n\"Kabine\"\n800\n100\n3000\n-500\n\"Kran\"\n50\n1\n2\n3\n"
        " 1 \n\"Laufsteg\"\n60\n0\n0\n16000\n0\n"
        "\"KT 300x200\"\n#FALSE#\n#TRUE#\n#FALSE#\n\n500.400\n15\n0\n");
}

// Pins what is printed before a failure and how damaged values are read. Text that is no number
// counts as 0, and a flag is true for #TRUE# or a nonzero number, but not for True.
TEST_F(KrandatenausgabeTest, CutAndDamagedCraneData) {
    // The texts of the whole file, part by part.
    const std::string fehler = "error Krandaten: ";
    const std::string kopf =
        "Krandaten|Spannweite  16000 [mm]|Radstand R =   2500 [mm]|Spurspiel =   20 "
        "[mm]|Tragfähigkeit =   150 [kN]|Winkel |α|  =  90 [grd]|Katzen|";
    const std::string katzen = "EK 5t (T1)   Fahrtrichtung +Y|EK 2t (T3)   Fahrtrichtung -Y|";
    const std::string mp1 =
        "Zusätzliche Einzelmassen|Mp1: Kabine|800.0 [kg]|X = |100.0|Y = |3000.0|Z = |-500.0 [mm]|";
    const std::string mp2 = "Mp2: Kran|50.0 [kg]|X = |1.0|Y = |2.0|Z = |3.0 [mm]|";
    const std::string mu1 =
        "Zusätzliche Streckenmassen|Mu1: Laufsteg|60.0 [kg/m]|X = |0.0|Y0 = |0.0|Y1 = |16000.0|Z "
        "= |0.0 [mm]|";
    const std::string endträger =
        "Kopfträger  KT 300x200|Führungsrollen an Kopfträger 1|Puffermaße P1  =  500 ;  P2 = 400 "
        "[mm]|Höhenkorrektur  H = 15 [mm]|";
    // The sketch is the same for different mass counts; its last label H drops out without an end
    // carriage.
    const std::string skizze =
        "S|1.2|1.1|X|Y|2.2|2.1|T1|T2|Mp1|Mp2|y Mp1|x Mp2|Mu1|y0 Mu1|y1 Mu1|-x Mu1|1.1|Z|X|R|α| "
        "P|H|";
    struct Fall {
        const char* name;
        int ende;        // lines kept, -1 all
        int zeile = -1;  // a line replaced
        const char* wert = "";
        std::string gedruckt;
    };
    const Fall fälle[] = {
        {"whole", -1, -1, "", kopf + katzen + mp1 + mp2 + mu1 + endträger + skizze},
        {"cut in the head", 3, -1, "", fehler + "Krandaten|Spannweite  16000 [mm]|"},
        {"cut in a trolley slot", 10, -1, "", fehler + kopf + "EK 5t (T1)   Fahrtrichtung +Y|"},
        {"trolley flag True", -1, 7, "True", kopf + katzen + mp1 + mp2 + mu1 + endträger + skizze},
        {"trolley flag a number", -1, 7, "5",
         kopf + "EK 5t (T1)   Fahrtrichtung -Y|EK 2t (T3)   Fahrtrichtung -Y|" + mp1 + mp2 + mu1 +
             endträger + skizze},
        {"point count no number", -1, 14, "x",
         kopf + katzen +
             "Kopfträger  800|Führungsrollen an Kopfträger 2|Puffermaße P1  =  50 ;  P2 = 50 "
             "[mm]|Höhenkorrektur  H = 1 [mm]|" +
             skizze},
        {"point count negative", -1, 14, "-1",
         kopf + katzen +
             "Kopfträger  800|Führungsrollen an Kopfträger 2|Puffermaße P1  =  50 ;  P2 = 50 "
             "[mm]|Höhenkorrektur  H = 1 [mm]|" +
             skizze},
        {"point count with a fraction", -1, 14, "1.7",
         kopf + katzen + mp1 +
             "Kopfträger  50|Führungsrollen an Kopfträger 2|Puffermaße P1  =  Laufsteg ;  P2 = "
             "Laufsteg [mm]|Höhenkorrektur  H = 60 [mm]|" +
             skizze},
        {"point count beyond any whole number", -1, 14, "1e12", fehler + kopf + katzen},
        {"point count beyond the rows", -1, 14, "40000",
         fehler + kopf + katzen + mp1 + mp2 +
             "Mp3: 1|0.0 [kg]|X = |60.0|Y = |0.0|Z = |0.0 [mm]|Mp4: 16000|0.0 [kg]|X = |0.0|Y = "
             "|0.0|Z = |0.0 [mm]|Mp5: #FALSE#|0.0 [kg]|X = |500.4|Y = |15.0|Z = |0.0 [mm]|"},
        {"cut between point rows", 20, -1, "", fehler + kopf + katzen + mp1},
        {"cut inside a point row", 22, -1, "", fehler + kopf + katzen + mp1},
        {"damaged number in a point row", -1, 17, "abc",
         kopf + katzen +
             "Zusätzliche Einzelmassen|Mp1: Kabine|800.0 [kg]|X = |0.0|Y = |3000.0|Z = |-500.0 "
             "[mm]|" +
             mp2 + mu1 + endträger + skizze},
        {"distributed count negative", -1, 25, "-3",
         kopf + katzen + mp1 + mp2 +
             "Kopfträger  Laufsteg|Führung durch Spurkränze|Puffermaße P1  =  0 ;  P2 = 0 "
             "[mm]|Höhenkorrektur  H = 0 [mm]|" +
             skizze},
        {"cut inside a distributed row", 29, -1, "",
         fehler + kopf + katzen + mp1 + mp2 + "Zusätzliche Streckenmassen|"},
        {"cut before the end carriage", 32, -1, "", fehler + kopf + katzen + mp1 + mp2 + mu1},
        {"guide flag True", -1, 34, "True",
         kopf + katzen + mp1 + mp2 + mu1 +
             "Kopfträger  KT 300x200|Kopfträger|Puffermaße P1  =  500 ;  P2 = 400 "
             "[mm]|Höhenkorrektur  H = 15 [mm]|" +
             skizze},
        {"guide flag a number", -1, 35, "-1",
         kopf + katzen + mp1 + mp2 + mu1 +
             "Kopfträger  KT 300x200|Führungsrollen an Kopfträger 2|Puffermaße P1  =  500 ;  P2 = "
             "400 [mm]|Höhenkorrektur  H = 15 [mm]|" +
             skizze},
        {"cut before the buffers", 37, -1, "",
         fehler + kopf + katzen + mp1 + mp2 + mu1 +
             "Kopfträger  KT 300x200|Führungsrollen an Kopfträger 1|"},
        {"cut before the height", 38, -1, "",
         fehler + kopf + katzen + mp1 + mp2 + mu1 +
             "Kopfträger  KT 300x200|Führungsrollen an Kopfträger 1|Puffermaße P1  =  500 ;  P2 = "
             "400 [mm]|"},
        {"no end carriage", -1, 32, "0",
         kopf + katzen + mp1 + mp2 + mu1 +
             "S|1.2|1.1|X|Y|2.2|2.1|T1|T2|Mp1|Mp2|y Mp1|x Mp2|Mu1|y0 Mu1|y1 Mu1|-x "
             "Mu1|1.1|Z|X|R|α| P|"},
    };
    z.krantyp = core::Krantyp::einträgerUntergurtkatze;
    for (const Fall& f : fälle) {
        auto zeilen = krandatenzeilen();
        if (f.zeile >= 0) zeilen[f.zeile] = f.wert;
        if (f.ende >= 0) zeilen.resize(f.ende);
        project::test::schreibe(ordner.path() / "Krandaten", project::test::zeilentext(zeilen));
        r->clear();
        std::string gedruckt;
        try {
            krandatenausgabeET(z);
        } catch (const std::runtime_error& e) {
            // The error is noted first although the texts were printed before it; those stay on
            // the recorder and are appended below.
            gedruckt = std::string("error ") + e.what() + ": ";
        }
        for (const std::string& s : r->texts()) gedruckt += s + "|";
        EXPECT_EQ(gedruckt, f.gedruckt) << f.name;
    }
}

// A missing file is no error, unlike one cut in the head: the page ends quietly after the span.
TEST_F(KrandatenausgabeTest, WithoutCraneDataOnlyHeadingAndSpan) {
    r->clear();
    krandatenausgabeET(z);
    EXPECT_TRUE(text(t(110)));
    EXPECT_TRUE(text(t(111) + "  16000 [mm]"));
    EXPECT_FALSE(text(t(112) + "   2500 [mm]"));
}

}  // namespace
}  // namespace torvel::solo
