/*
 * Writes trolley records with schreibeKatze, reads them back with leseKatze and checks the
 * calculations behind them: wheel loads, dynamic factors and the back-calculation from measured
 * loads. The record tests start from beispiel(), change a few inputs, write a file into the
 * fixture's temporary folder and compare it by zero-based line number, so a line inserted in the
 * layout shifts the later indices. Reading tests then feed damaged, foreign or absent bytes and
 * expect an empty optional instead of a half-filled record. The calculation tests need no file and
 * compare against values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/tests/TempDir.h"
#include "database/katzen/Dynamikbeiwerte.h"
#include "database/katzen/Katzdaten.h"
#include "database/katzen/Radlastrueckrechnung.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

// Splits the file at CR LF and drops the terminators. After the loop anfang stands behind the last
// terminator, so it equals the file size only if nothing follows; a last line without CR LF fails
// the expectation and is missing from the result.
std::vector<std::string> zeilenVon(const std::filesystem::path& datei) {
    const std::string bytes = test::bytesOf(datei);
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = bytes.find("\r\n", anfang)) != std::string::npos;
         anfang = ende + 2)
        zeilen.push_back(bytes.substr(anfang, ende - anfang));
    EXPECT_EQ(anfang, bytes.size()) << "every line ends with CR LF";
    return zeilen;
}

// A trolley as the editor holds it: wheelbase 2000 from L1 = 500, track 1600.
Katzeingaben beispiel() {
    // The inputs are text, as typed: empty strings, a decimal comma in "1,5" and "7,5" and
    // trailing zeros are deliberate material for the tests, which check what the writer turns them
    // into.
    Katzeingaben e;
    e.bearbeiter = "Meier?? Anna";
    e.datum = "16.12.2026";
    const char* maße[14] = {"500",  "2000", "400",  "1500", "1000", "2000", "300",
                            "1300", "150",  "1200", "250",  "1600", "80",   "0"};
    for (int i = 0; i < 14; ++i) e.maße[i] = maße[i];
    const char* werte[19] = {"",    "1000", "200",  "5000", "",  "8",   "1,5", "12", "1.336", "",
                             "1.0", "1.20", "1.35", "2.5",  "4", "4.5", "6",   "",   ""};
    for (int i = 0; i < 19; ++i) e.werte[i] = werte[i];
    e.hubklasse = "HC4";
    e.antriebsklasse = "HD1";
    e.antriebsart = 3;
    e.führungswerte = {"", "5", "7,5"};
    return e;
}

// GoogleTest builds a new fixture for each test, so names such as "E1" or "W" cannot collide
// between tests.
class KatzdatenTest : public ::testing::Test {
  protected:
    std::filesystem::path datei(const char* name) { return ordner / name; }
    core::test::TempDir ordner;
};

TEST_F(KatzdatenTest, SingleRailRecordLineForLine) {
    const Katzeingaben e = beispiel();
    ASSERT_TRUE(schreibeKatze(datei("E1"), Katzenart::einschienen, e));
    const std::vector<std::string> z = zeilenVon(datei("E1"));
    // Checking the count with ASSERT first keeps the fixed indices below from reaching past the
    // end of the vector.
    ASSERT_EQ(z.size(), 48u);
    EXPECT_EQ(z[0], "Meier?? Anna");
    EXPECT_EQ(z[1], "16.12.2026");
    EXPECT_EQ(z[2], "500");    // L1
    EXPECT_EQ(z[12], "250");   // D
    EXPECT_EQ(z[13], " 0 ");   // place of H_max
    // The mass is werte[1]; werte[0] is not written between the dimensions and this line, so from
    // here z[i] belongs to werte[i - 13]: z[17] is werte[4] and z[19] is werte[6].
    EXPECT_EQ(z[14], "1000");  // dead mass
    EXPECT_EQ(z[17], "0");     // empty delta m
    EXPECT_EQ(z[19], "1.5");   // typed with a comma
    EXPECT_EQ(z[22], "0");     // empty phi2,C
    EXPECT_EQ(z[30], " 0 ");
    EXPECT_EQ(z[31], " 0 ");
    // Static wheel loads: dead mass at 1000 from the first axle, load and devices at 500
    // and 1500 from it; kN a wheel.
    EXPECT_EQ(z[32], "2.4525");  // 1000 kg × 1000/2000 × 9.81 / 2
    EXPECT_EQ(z[33], "2.4525");
    EXPECT_EQ(z[34], "19.1295");  // 5200 kg × 1500/2000 × 9.81 / 2
    EXPECT_EQ(z[35], "6.3765");
    EXPECT_EQ(z[36], "6.3765");
    EXPECT_EQ(z[37], "19.1295");
    EXPECT_EQ(z[38], "#TRUE#");
    EXPECT_EQ(z[39], "#FALSE#");
    EXPECT_EQ(z[41], "False");
    EXPECT_EQ(z[43], "\"HC4\"");
    EXPECT_EQ(z[44], "\"HD1\"");
    EXPECT_EQ(z[45], "3");
    EXPECT_EQ(z[46], "\"\"");
    EXPECT_EQ(z[47], "\"\"");

    // Reading back proves that the layout survives a round trip. The wheel loads count from 1
    // here: radlasten[3] is line z[34], the first load value after the two dead-mass values.
    const std::optional<Katzdatensatz> k = leseKatze(datei("E1"), Katzenart::einschienen);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->bearbeiter, "Meier?? Anna");
    EXPECT_FLOAT_EQ(k->maße[spalteD], 250);
    EXPECT_FLOAT_EQ(k->maße[spalteHmax], 0);
    EXPECT_FLOAT_EQ(k->werte[6], 1.5f);
    EXPECT_FLOAT_EQ(k->radlasten[3], 19.1295f);
    EXPECT_EQ(k->betriebsindex(), 0);
    EXPECT_EQ(k->hubklasse, "HC4");
    EXPECT_EQ(k->antriebsart, 3);
}

// The angle layout is six lines longer than the single-rail one, 54 against 48, because twelve
// computed values stand from z[32] instead of six. The horizontal support adds two more lines,
// which move the computed values to z[34].
TEST_F(KatzdatenTest, AngleTrolleyKeepsItsSupportLinesOnlyWithTheHorizontalSupport) {
    Katzeingaben e = beispiel();
    e.maße[spalteHmax] = "900";
    e.betrieb = 1;
    ASSERT_TRUE(schreibeKatze(datei("W0"), Katzenart::winkel, e));
    std::vector<std::string> z = zeilenVon(datei("W0"));
    ASSERT_EQ(z.size(), 54u);
    EXPECT_EQ(z[13], "900");
    EXPECT_EQ(z[30], "0");
    EXPECT_EQ(z[31], " 0 ");
    // 1000 kg × 1000/2000 × 9.81 / 1000 = 4.905 kN, twice the 2.4525 of the single-rail record
    // made from the same inputs.
    EXPECT_EQ(z[32], "4.905");   // first computed value, no factor 0.5
    EXPECT_EQ(z[38], "6376.5");  // R1 × L8 = 4.905 × 1300
    EXPECT_EQ(z[44], "#FALSE#");
    EXPECT_EQ(z[45], "#TRUE#");

    // With anordnung 1 the writer also stores werte[17] and werte[18]; with 0 they are left out,
    // which the 54 lines above show.
    e.anordnung = 1;
    e.werte[17] = "2";
    e.werte[18] = "1200,5";
    ASSERT_TRUE(schreibeKatze(datei("W1"), Katzenart::winkel, e));
    z = zeilenVon(datei("W1"));
    ASSERT_EQ(z.size(), 56u);
    EXPECT_EQ(z[30], "1");
    EXPECT_EQ(z[32], "2");
    EXPECT_EQ(z[33], "1200.5");
    EXPECT_EQ(z[34], "4.905");

    // Both lengths must read back to the same fields: the reader has to take the two additional
    // lines into account before it reaches the wheel loads, or radlasten[7] would come from the
    // wrong line.
    for (const char* name : {"W0", "W1"}) {
        const std::optional<Katzdatensatz> k = leseKatze(datei(name), Katzenart::winkel);
        ASSERT_TRUE(k) << name;
        EXPECT_FLOAT_EQ(k->maße[spalteHmax], 900);
        EXPECT_FLOAT_EQ(k->radlasten[7], 6376.5f);
        EXPECT_EQ(k->betriebsindex(), 1);
        EXPECT_EQ(k->antriebsklasse, "HD1");
    }
    // The loop above has already asserted that this file reads, so the optional holds a record
    // here.
    const auto k1 = leseKatze(datei("W1"), Katzenart::winkel);
    EXPECT_EQ(k1->anordnung, 1);
    EXPECT_FLOAT_EQ(k1->werte[18], 1200.5f);
    // A single-rail file read as an angle trolley finds support option 0 on line 31.
    ASSERT_TRUE(schreibeKatze(datei("E"), Katzenart::einschienen, e));
    EXPECT_FALSE(leseKatze(datei("E"), Katzenart::winkel));  // 48 lines are too short
}

// Reduced to 16 bits, 65537 and -65535 both become 1, which is a valid arrangement and even the
// one stored here. The reader must therefore test the range before it narrows the number; 1e30
// fits no integer type at all.
TEST_F(KatzdatenTest, AnArrangementBeyondSixteenBitsIsDamageNotAnotherOption) {
    Katzeingaben e = beispiel();
    e.anordnung = 1;
    e.werte[17] = "2";
    e.werte[18] = "1200";
    ASSERT_TRUE(schreibeKatze(datei("W"), Katzenart::winkel, e));
    std::vector<std::string> z = zeilenVon(datei("W"));
    // The untouched file has to read first. Otherwise the refusals below could have a cause other
    // than the altered line.
    ASSERT_TRUE(leseKatze(datei("W"), Katzenart::winkel));
    for (const char* wert : {"65537", "-65535", "1e30"}) {
        z[30] = wert;
        std::string text;
        for (const std::string& zeile : z) text += zeile + "\r\n";
        test::writeBytes(datei("W"), text);
        EXPECT_FALSE(leseKatze(datei("W"), Katzenart::winkel)) << wert;
    }
}

// Every shipped trolley reads, and no damaged copy crashes or hangs the reader.
TEST_F(KatzdatenTest, DamagedCopiesOfTheShippedTrolleysReadOrAreRefused) {
    // One record per trolley kind, so each of the four layouts is put through the mutations.
    const struct {
        const char* datei;
        Katzenart art;
    } katzen[] = {{"EKatze/EK 5t", Katzenart::einschienen},
                  {"ZKatze/ZK 10t", Katzenart::zweischienen},
                  {"WKatze/WK 5t", Katzenart::winkel},
                  {"HK2TKatze/HK 5t", Katzenart::hängekran}};
    for (const auto& katze : katzen) {
        ASSERT_TRUE(leseKatze(test::datenbankdatei(katze.datei), katze.art)) << katze.datei;
        // Counting the refusals keeps the test from passing when the mutations have no effect: at
        // least one damaged copy per kind must be turned away. A damaged copy that still reads is
        // allowed.
        int refused = 0;
        test::mutationen(test::datenbankdatei(katze.datei), datei("K"), 750,
                         [&](const std::string&) {
                             if (!leseKatze(datei("K"), katze.art)) ++refused;
                         });
        EXPECT_GT(refused, 0) << katze.datei;
    }
}

// The readers given a byte source read what it hands them for the path: the file's own bytes
// give what the path form gives; another file's bytes are read as that record, and no bytes as
// a missing file, whatever the path holds.
TEST_F(KatzdatenTest, TheReadersTakeTheirRecordFromTheByteSource) {
    const struct {
        const char* datei;
        Katzenart art;
    } katzen[] = {{"EKatze/EK 5t", Katzenart::einschienen},
                  {"ZKatze/ZK 20t", Katzenart::zweischienen},
                  {"WKatze/WK 5t", Katzenart::winkel},
                  {"HK2TKatze/HK 5t", Katzenart::hängekran}};
    // Builds a byte source that ignores the path and returns its own copy of the bytes. The
    // capture is by value, so the source stays usable after the argument of quelle is gone.
    const auto quelle = [](std::optional<std::string> bytes) {
        return [bytes](const std::filesystem::path&) { return bytes; };
    };
    for (const auto& katze : katzen) {
        SCOPED_TRACE(katze.datei);
        const auto pfad = test::datenbankdatei(katze.datei);
        const auto bytes = quelle(test::bytesOf(pfad));
        const auto satz = leseKatze(pfad, katze.art);
        ASSERT_TRUE(satz);
        // No file named "fehlt" was written to the temporary folder, so an equal record can only
        // have come from the byte source.
        EXPECT_EQ(leseKatze(datei("fehlt"), katze.art, bytes), satz);
        // The opposite case: the path names a real file, yet a source without bytes must give no
        // record. A reader that fell back to the disk would fail here.
        EXPECT_FALSE(leseKatze(pfad, katze.art, quelle(std::nullopt)));
        const auto felder = katzfelderlesen(pfad, katze.art);
        ASSERT_TRUE(felder);
        const auto ausbytes = katzfelderlesen(datei("fehlt"), katze.art, bytes);
        ASSERT_TRUE(ausbytes);
        EXPECT_EQ(ausbytes->felder, felder->felder);
        EXPECT_FALSE(katzfelderlesen(pfad, katze.art, quelle(std::nullopt)));
    }
    // A record cut after its date is refused from bytes as from its file.
    EXPECT_FALSE(leseKatze(datei("fehlt"), Katzenart::zweischienen, quelle("A\r\n1.1.2026\r\n")));
}

TEST_F(KatzdatenTest, DoubleRailAndSuspensionCraneRecordsLineForLine) {
    Katzeingaben e = beispiel();
    e.führung = 1;
    e.maße[spalteLa] = "300";
    ASSERT_TRUE(schreibeKatze(datei("Z"), Katzenart::zweischienen, e));
    std::vector<std::string> z = zeilenVon(datei("Z"));
    ASSERT_EQ(z.size(), 59u);
    // This layout puts the arrangement before L1, so the dimensions start one line later than in
    // the single-rail record.
    EXPECT_EQ(z[2], "0");      // arrangement
    EXPECT_EQ(z[3], "500");    // L1
    EXPECT_EQ(z[12], "1200");  // L10
    EXPECT_EQ(z[13], "1600");  // Sk before D
    EXPECT_EQ(z[14], "250");
    // The double-rail record keeps these two lines as " 0 " although the inputs hold 80 and 300;
    // in the suspension-crane record the same two places carry Li and La.
    EXPECT_EQ(z[15], " 0 ");
    EXPECT_EQ(z[16], " 0 ");
    EXPECT_EQ(z[17], "1000");
    // The four guide lines close the record: the chosen guide, then its three values, where the
    // empty text is stored as 0 and "7,5" as 7.5.
    EXPECT_EQ(z[55], " 1 ");
    EXPECT_EQ(z[56], "0");
    EXPECT_EQ(z[57], "5");
    EXPECT_EQ(z[58], "7.5");

    ASSERT_TRUE(schreibeKatze(datei("H"), Katzenart::hängekran, e));
    std::vector<std::string> h = zeilenVon(datei("H"));
    // Two lines shorter in total, but the dead mass stands at index 19 instead of 17. That is why
    // the loads below are compared from z[35] against h[37].
    ASSERT_EQ(h.size(), 57u);
    EXPECT_EQ(h[15], "80");   // Li
    EXPECT_EQ(h[16], "300");  // La
    EXPECT_EQ(h[19], "1000");
    EXPECT_EQ(h[56], "3");
    // Halved loads of the suspension-crane trolley.
    for (int i = 0; i < 12; ++i) {
        // Both numbers come from rounded decimal text, so half of one may differ slightly from the
        // other; the tolerance grows with the value.
        const float ganz = std::stof(z[35 + i]);
        EXPECT_NEAR(std::stof(h[37 + i]), ganz / 2, 1e-6 * std::abs(ganz)) << i;
    }

    const auto zk = leseKatze(datei("Z"), Katzenart::zweischienen);
    ASSERT_TRUE(zk);
    EXPECT_FLOAT_EQ(zk->maße[spalteSk], 1600);
    EXPECT_FLOAT_EQ(zk->maße[spalteD], 250);
    EXPECT_EQ(zk->führung, 1);
    // The guide values stay text in the record read back, so they are compared as strings and not
    // as floats.
    EXPECT_EQ(zk->führungswerte[2], "7.5");
    const auto hk = leseKatze(datei("H"), Katzenart::hängekran);
    ASSERT_TRUE(hk);
    EXPECT_FLOAT_EQ(hk->maße[spalteLi], 80);
    EXPECT_FLOAT_EQ(hk->maße[spalteLa], 300);
    EXPECT_EQ(hk->antriebsart, 3);
}

TEST(Radlasten, SingleRailLoadsFromMassesAndLeverArms) {
    Katzeingaben e;
    // The dead mass lies at 1500 - 500 = 1000 of 2000, half on each axle. The load lies at 500 in
    // its first position and at 1500 in its second, which gives shares of 0.75 and 0.25 and then
    // the same two swapped.
    e.maße = {"500", "2000", "", "1500", "1000", "2000"};
    e.werte[1] = "1000";
    e.werte[3] = "3000";
    // An empty load-device mass counts as zero and does not stop the calculation; 3000 kg alone is
    // the load.
    e.werte[2] = "";
    const auto r = rechneekatzradlasten(e);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ((*r)[1], 2.4525f);
    EXPECT_FLOAT_EQ((*r)[2], 2.4525f);
    EXPECT_FLOAT_EQ((*r)[3], 3000 * 0.75f * 9.81f / 2000);
    EXPECT_FLOAT_EQ((*r)[4], 3000 * 0.25f * 9.81f / 2000);
    EXPECT_FLOAT_EQ((*r)[5], 3000 * 0.25f * 9.81f / 2000);
    EXPECT_FLOAT_EQ((*r)[6], 3000 * 0.75f * 9.81f / 2000);
    // The wheelbase is the divisor of every axle share, so zero must give an empty result instead
    // of infinite loads.
    e.maße[1] = "0";
    EXPECT_FALSE(rechneekatzradlasten(e));  // no wheelbase, no loads
}

TEST(Radlasten, DoubleRailDeadMassAtTheCentreLoadsEveryWheelAlike) {
    Katzeingaben e;
    // a = 2000, b = 1600; dead mass at x = L8 - L1 = 1000, y = L4 = 800.
    e.maße = {"500", "2000", "", "800", "400", "1200", "", "1500", "", "1000", "250", "1600"};
    e.werte[1] = "4000";
    e.werte[3] = "1000";
    const auto z = rechnezkatzradlasten(e, Katzenart::zweischienen);
    const auto h = rechnezkatzradlasten(e, Katzenart::hängekran);
    ASSERT_TRUE(z && h);
    for (int i = 1; i <= 4; ++i) {
        // 4000 kg spread over four wheels is 9.81 kN each. The suspension crane gets half of that,
        // 4.905 kN.
        EXPECT_FLOAT_EQ((*z)[i], 4000 * 9.81f / 4000);
        EXPECT_FLOAT_EQ((*h)[i], 4000 * 9.81f / 8000);
    }
    // Load at x = L10 - L1 = 500, y = L5 = 400: three quarters on the first axle and rail.
    EXPECT_FLOAT_EQ((*z)[5], 1000 * 0.75f * 0.75f * 9.81f / 1000);
    // Wheel 8 is diagonally opposite wheel 5: a quarter along and a quarter across, 1000 kg ×
    // 0.0625 × 9.81 / 1000 = 0.613 kN against 5.518 kN.
    EXPECT_FLOAT_EQ((*z)[8], 1000 * 0.25f * 0.25f * 9.81f / 1000);
    // Parallel: the hook positions run along the wheelbase, L10 across.
    e.anordnung = 1;
    // The columns change roles: L10 is now 400 of the track 1600 and L5 gives 1000 - 500 = 500 of
    // the wheelbase 2000. The shares are again a quarter each way, so wheel 5 must carry the same
    // load as before.
    e.maße[9] = "400";   // y
    e.maße[4] = "1000";  // x = 500
    const auto p = rechnezkatzradlasten(e, Katzenart::zweischienen);
    EXPECT_FLOAT_EQ((*p)[5], (*z)[5]);
    // Without a track no share across can be formed. The writer depends on the wheel loads, so it
    // has to refuse the record too.
    e.maße[spalteSk] = "";
    EXPECT_FALSE(rechnezkatzradlasten(e, Katzenart::zweischienen));
    EXPECT_FALSE(
        schreibeKatze(std::filesystem::temp_directory_path() / "nie", Katzenart::zweischienen, e));
}

TEST(Dynamikbeiwerte, HoistingClassesDriveClassesAndSpeeds) {
    // The speeds are in m/min and enter the factor divided by 60. HC4 with HD1: 1.2 + 0.68 × 12/60
    // = 1.336. HC3 with HD3 uses the creep speed and the lower base: 1.05 + 0.51 × 3/60 = 1.0755.
    // HC1 with HD4 takes half the top speed for phi2, 1.05 + 0.17 × 3/60 = 1.0585, and the full
    // speed for phi2c, 1.067.
    struct Fall {
        const char *hc, *hd;
        float vhmax, vhcs, phi2, phi2c;
    } fälle[] = {
        {"HC4", "HD1", 12, 0, 1.336f, 0},
        {"HC3", "HD3", 12, 3, 1.0755f, 0},
        {"HC2", "HD5", 12, 0, 1.05f, 1.084f},
        {"HC1", "HD4", 6, 0, 1.0585f, 1.067f},
        {"HC4", "HD2", 12, 3, 1.2f + 0.68f * 0.05f, 1.2f + 0.68f * 0.2f},
        {"HC3", "", 12, 6, 1.15f + 0.51f * 0.1f, 1.15f},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.hc) + f.hd);
        Dynamikeingaben e;
        e.hubklasse = f.hc;
        e.antriebsklasse = f.hd;
        e.vhmax = f.vhmax;
        e.vhcs = f.vhcs;
        const Dynamikbeiwerte b = rechnedynamikbeiwerte(e);
        EXPECT_FLOAT_EQ(b.phi2, f.phi2);
        EXPECT_FLOAT_EQ(b.phi2c, f.phi2c);
        EXPECT_EQ(b.phi3, 0);  // hook
    }
    // A typed phi2 (class emptied) is read back; phi2,C too, except for HD1 and HD3.
    Dynamikeingaben e{"", "HD2", 20, 0, 1.3f, 1.25f};
    EXPECT_FLOAT_EQ(rechnedynamikbeiwerte(e).phi2, 1.3f);
    EXPECT_FLOAT_EQ(rechnedynamikbeiwerte(e).phi2c, 1.25f);
    e.antriebsklasse = "HD3";
    EXPECT_EQ(rechnedynamikbeiwerte(e).phi2c, 0);
    // An empty class is valid because it stands for a phi2 typed by hand.
    EXPECT_TRUE(hubklassegültig(""));
    EXPECT_TRUE(hubklassegültig("HC2"));
    EXPECT_FALSE(hubklassegültig("HC5"));
    EXPECT_FALSE(hubklassegültig("HCx"));
}

TEST(Dynamikbeiwerte, SuddenReleaseByGrabAndMagnet) {
    Dynamikeingaben e;
    e.hubklasse = "HC4";
    e.antriebsklasse = "HD1";
    // The hoisted mass is 1000 + 200 = 1200, and half of it is released. The grab gives 1 - 0.5 ×
    // 1.5 = 0.25, the magnet 1 - 0.5 × 2 = 0; with 300 released the magnet gives 1 - 0.25 × 2 =
    // 0.5.
    e.last = 1000;
    e.lam = 200;
    e.deltam = 600;
    e.betrieb = 1;
    EXPECT_FLOAT_EQ(rechnedynamikbeiwerte(e).phi3, 0.25f);
    e.betrieb = 2;
    EXPECT_FLOAT_EQ(rechnedynamikbeiwerte(e).phi3, 0);
    e.deltam = 300;
    EXPECT_FLOAT_EQ(rechnedynamikbeiwerte(e).phi3, 0.5f);
    // With no hoisted mass the released share would divide by zero; the result is 0 instead.
    e.last = e.lam = 0;
    EXPECT_EQ(rechnedynamikbeiwerte(e).phi3, 0);
}

TEST(Radlastrückrechnung, DeadMassAndCentresOfGravityFromMeasuredLoads) {
    Radlastmessung m;
    m.l1 = 200;
    m.l2 = 600;
    m.sk = 800;
    m.abstand = 300;
    // Wheels 1 and 2 stand on one rail, 3 and 4 on the other; 1 and 3 share the first axle. Four
    // loads of 1 kN make 4 × 1000 / 9.81 = 407.7 kg, centred at 800 × 2/4 = 400 across and 200 +
    // 600 × 2/4 = 500 along.
    m.eigen = {1, 1, 1, 1};
    m.last = {3, 1, 3, 1};  // load over the first axle, across the middle
    auto r = rechneRückrechnung(m);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->eigenmasse, "407.7");
    EXPECT_EQ(r->maße[0], "400.0");  // L4
    EXPECT_EQ(r->maße[3], "500.0");  // L8
    EXPECT_EQ(r->maße[1], "400.0");  // L5, the load's cross position
    EXPECT_EQ(r->maße[2], "700.0");  // L6 = L5 + d
    EXPECT_EQ(r->maße[4], "350.0");  // L10 = 200 + 600 × 2/8

    // Parallel with the load at L6: L6 is its length position, L5 = L6 - d.
    m.senkrecht = false;
    m.lastBeiL5 = false;
    m.abstand = 500;
    r = rechneRückrechnung(m);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->maße[2], "350.0");
    // A position before the reference edge is returned as a negative number, not cut to zero: 350
    // - 500 = -150.
    EXPECT_EQ(r->maße[1], "-150.0");
    EXPECT_EQ(r->maße[4], "400.0");  // L10 across

    // Small values show without a leading zero; a zero row cannot be evaluated.
    m.sk = 1;
    // The whole load stands on wheel 3, on the far rail, so the centre lies at the full track of
    // 1. With {1, 1, 0, 0} it lies on the near rail, at 0.
    m.eigen = {0, 0, 1, 0};
    r = rechneRückrechnung(m);
    EXPECT_EQ(r->maße[0], "1.0");
    m.eigen = {1, 1, 0, 0};
    EXPECT_EQ(rechneRückrechnung(m)->maße[0], ".0");
    m.eigen = {0, 0, 0, 0};
    EXPECT_FALSE(rechneRückrechnung(m));
}

}  // namespace
}  // namespace torvel::database
