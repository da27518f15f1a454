/*
 * Checks that the wheel data of crane and trolley survive the way from struct to line-based file
 * and back. Two fixtures fill the structs; the write functions put them into a temporary folder,
 * the raw bytes are compared with a hand-written layout, and the read functions must give back
 * values that write the same bytes again. Since a value is known by its line position alone, most
 * checks are about line counts and line numbers. The later tests feed in missing, cut, altered and
 * sample files and look at the reported state, the first faulty line and the defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "duo/files/Raddateien.h"
#include "duo/tests/Duoinstallation.h"

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::writeBytes;
using test::zeilen;
namespace fs = std::filesystem;

// Counts line ends, so a last line without one would not be counted; an empty last value still
// counts because its line end is written.
int zeilenzahl(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Lines count from 1. The text must hold at least nr lines, each ended by CR LF: the result of
// find is used without a check for npos.
std::string zeile(const std::string& text, int nr) {
    std::size_t a = 0;
    for (int i = 1; i < nr; ++i) a = text.find("\r\n", a) + 2;
    return text.substr(a, text.find("\r\n", a) - a);
}

// The guide block is filled even when rollen is false, so a writer that ignored the flag would
// show up in the line count. The block's initialiser follows the member order, which is also the
// order of its lines in the file. The last three values, 6, empty and 9, reach the file only with
// guide contact 4 or 5.
Kranraddaten kranrad(bool rollen, int16_t führungskontakt = 0) {
    Kranraddaten d;
    d.bearbeiter = "Meier, Anna";
    d.datum = "17.12.2026";
    d.kontakt = 1;
    d.b = "20";
    d.r3 = "5";
    d.wb = "50";
    d.rk = "400";
    d.r3w = "8";
    d.hbwRad = "300";
    d.hbwSchiene = "240";
    d.toleranzklasse = "2";
    d.lagerung = 1;
    d.radtoleranz = "3";
    d.oberfläche = 1;
    d.radwerkstoffart = 2;
    d.radwerkstoffindex = 4;
    d.schienenwerkstoffindex = 0;
    d.radwerkstoff = "S355J2 EN 10025-2";
    d.schienenwerkstoff = "R260 EN 13674-1";
    d.mitFührungsrollen = rollen;
    d.führung = {"200",           "125", "40", "", "2", 3, 1, "GS-60 DIN 1681",
                 führungskontakt, "6",   "",   "9"};
    return d;
}

// Only the first of the three wheel sets is filled. The second differs from an empty one just by
// material kind 1, which shows that the reader keeps the sets apart; index -1 stands beside an
// empty material name.
Katzraddaten katzrad() {
    Katzraddaten d;
    d.bearbeiter = "Meier, Anna";
    d.datum = "17.12.2026";
    d.kontakt = 0;
    d.toleranzklasse = "1";
    d.lagerung = 2;
    d.radtoleranz = "4";
    d.oberfläche = 0;
    d.schienenwerkstoffindex = 2;
    d.schienenwerkstoff = "S355J2 EN 10025-2";
    d.hbwSchiene = "213";
    d.r3 = "0";
    d.rk = "";
    d.satz[0] = {"40", "", "", 0, 3, "EN-GJS-700-2 EN 1563", "250"};
    d.satz[1] = {"", "", "", 1, -1, "", ""};
    d.satz[2] = {"", "", "", 0, -1, "", ""};
    return d;
}

// Positions are taken relative to the rail's r3, so one set of checks serves both layouts.
TEST(Raddateien, CraneWheelFileHasItsLineCountPerCraneTypeAndGuideBlock) {
    struct Fall {
        int16_t typ;
        bool rollen;
        int16_t führungskontakt;
        int zeilen;
    };
    for (const Fall f :
         {Fall{1, false, 0, 20}, Fall{2, false, 0, 20}, Fall{4, true, 0, 28}, Fall{3, false, 0, 21},
          Fall{3, true, 0, 30}, Fall{3, true, 4, 33}, Fall{3, true, 5, 33}}) {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.rollen << " " << f.führungskontakt);
        core::test::TempDir ordner;
        const Kranraddaten d = kranrad(f.rollen, f.führungskontakt);
        ASSERT_TRUE(kranradschreiben(ordner / "Kranrad", d, core::zweiträgerkrantyp(f.typ)));
        const std::string text = bytesOf(ordner / "Kranrad");
        EXPECT_EQ(zeilenzahl(text), f.zeilen);
        // The first LF must directly follow a CR; the equal counts of CR and LF below extend this
        // to the rest of the file.
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), f.zeilen);
        // A comma goes to disk as two question marks, and reading turns them back into a comma, as
        // the check on zurück shows.
        EXPECT_EQ(zeile(text, 1), "Meier?? Anna");
        // The running width moves the values down by one line on the suspension crane.
        const int r3 = f.typ == 3 ? 5 : 4;
        EXPECT_EQ(zeile(text, r3), "5");
        EXPECT_EQ(zeile(text, r3 + 6), "2");
        EXPECT_EQ(zeile(text, r3 + 14), "R260 EN 13674-1");
        EXPECT_EQ(zeile(text, r3 + 15), "");
        if (f.rollen) {
            EXPECT_EQ(zeile(text, r3 + 22), "3");  // steel guide roller is 3
        }

        Kranraddaten zurück;
        // The read asks for guide rollers in every case, even where the file has no such block.
        // That is no fault: mitFührungsrollen then comes back false and the roller count keeps its
        // default "1".
        ASSERT_TRUE(
            kranradlesen(ordner / "Kranrad", core::zweiträgerkrantyp(f.typ), true, zurück).ok());
        EXPECT_EQ(zurück.bearbeiter, "Meier, Anna");
        EXPECT_EQ(zurück.mitFührungsrollen, f.rollen);
        EXPECT_EQ(zurück.führung.anzahl, f.rollen ? "2" : "1");
        // An unchanged accept rewrites the file byte for byte.
        ASSERT_TRUE(kranradschreiben(ordner / "Kranrad", zurück, core::zweiträgerkrantyp(f.typ)));
        EXPECT_EQ(bytesOf(ordner / "Kranrad"), text);
    }
}

TEST(Raddateien, SuspensionCraneWithLineGuideContactWritesThirtyThreeLines) {
    core::test::TempDir ordner;
    ASSERT_TRUE(
        kranradschreiben(ordner / "Kranrad", kranrad(true, 4), core::Krantyp::zweiträgerHängekran));
    EXPECT_EQ(bytesOf(ordner / "Kranrad"), zeilen({"Meier?? Anna",
                                                   "17.12.2026",
                                                   "1",
                                                   "20",
                                                   "5",
                                                   "50",
                                                   "400",
                                                   "8",
                                                   "300",
                                                   "240",
                                                   "2",
                                                   "1",
                                                   "3",
                                                   "1",
                                                   "2",
                                                   "4",
                                                   "0",
                                                   "S355J2 EN 10025-2",
                                                   "R260 EN 13674-1",
                                                   "",
                                                   "",
                                                   "200",
                                                   "125",
                                                   "40",
                                                   "",
                                                   "2",
                                                   "3",
                                                   "1",
                                                   "GS-60 DIN 1681",
                                                   "4",
                                                   "6",
                                                   "",
                                                   "9"}));
}

// The file holds the block both times; the flag passed by the caller decides whether it is read.
// With false, the unread lines at the end do not count as a fault.
TEST(Raddateien, GuideBlockIsReadOnlyForCranesWithGuideRollers) {
    core::test::TempDir ordner;
    ASSERT_TRUE(kranradschreiben(ordner / "Kranrad", kranrad(true), core::Krantyp::zweiträger));
    Kranraddaten d;
    ASSERT_TRUE(kranradlesen(ordner / "Kranrad", core::Krantyp::zweiträger, false, d).ok());
    EXPECT_FALSE(d.mitFührungsrollen);
    EXPECT_EQ(d.führung.dw, "");
    ASSERT_TRUE(kranradlesen(ordner / "Kranrad", core::Krantyp::zweiträger, true, d).ok());
    EXPECT_EQ(d.führung.dw, "125");
    EXPECT_EQ(d.führung.werkstoff, "GS-60 DIN 1681");
}

TEST(Raddateien, TrolleyWheelFileAlwaysHoldsThirtySixLines) {
    core::test::TempDir ordner;
    const Katzraddaten d = katzrad();
    ASSERT_TRUE(katzradschreiben(ordner / "Katzrad", d));
    const std::string text = bytesOf(ordner / "Katzrad");
    EXPECT_EQ(text, zeilen({"Meier?? Anna",
                            "17.12.2026",
                            "0",
                            "1",
                            "2",
                            "4",
                            "0",
                            "2",
                            "S355J2 EN 10025-2",
                            "213",
                            "0",
                            "",
                            "0",
                            "40",
                            "",
                            "",
                            "0",
                            "3",
                            "EN-GJS-700-2 EN 1563",
                            "250",
                            "1",
                            "",
                            "",
                            "",
                            "1",
                            "-1",
                            "",
                            "",
                            "2",
                            "",
                            "",
                            "",
                            "0",
                            "-1",
                            "",
                            ""}));
    EXPECT_EQ(zeilenzahl(text), 36);
    Katzraddaten zurück;
    ASSERT_TRUE(katzradlesen(ordner / "Katzrad", zurück).ok());
    EXPECT_EQ(zurück.bearbeiter, "Meier, Anna");
    EXPECT_EQ(zurück.satz[0].werkstoff, "EN-GJS-700-2 EN 1563");
    EXPECT_EQ(zurück.satz[1].werkstoffart, 1);
    EXPECT_EQ(zurück.satz[2].werkstoffindex, -1);
    ASSERT_TRUE(katzradschreiben(ordner / "Katzrad", zurück));
    EXPECT_EQ(bytesOf(ordner / "Katzrad"), text);
}

// A read always leaves usable values in the struct, while stand tells missing from faulty and
// zeile names the first faulty line.
TEST(Raddateien, ShortOrGarbledFilesGiveDefaultsAndAreLeftAsTheyWere) {
    core::test::TempDir ordner;
    Kranraddaten k;
    // A missing file still sets the defaults, and these depend on the crane type passed in.
    EXPECT_EQ(kranradlesen(ordner / "Kranrad", core::Krantyp::zweiträgerHängekran, true, k).stand,
              Dateilesung::Stand::fehlt);
    EXPECT_EQ(k.kontakt, 1);  // point contact is the suspension crane's default
    EXPECT_EQ(k.führung.anzahl, "1");

    // Cut after the rail r3: the rest keeps its defaults.
    writeBytes(ordner / "Kranrad", zeilen({"Meier?? Anna", "17.12.2026", " 1 ", "7"}));
    Dateilesung l = kranradlesen(ordner / "Kranrad", core::Krantyp::zweiträger, true, k);
    EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft);
    EXPECT_EQ(l.zeile, 5);
    EXPECT_EQ(k.r3, "7");
    EXPECT_EQ(k.kontakt, 1);
    EXPECT_EQ(k.toleranzklasse, "1");
    EXPECT_EQ(k.radwerkstoffindex, -1);

    // A text where a code belongs: that code takes its default, the others are read.
    std::string text = kranradtext(kranrad(false), core::Krantyp::zweiträger);
    text.replace(text.find("\r\n1\r\n3\r\n") + 2, 1, "zwei");
    writeBytes(ordner / "Kranrad", text);
    l = kranradlesen(ordner / "Kranrad", core::Krantyp::zweiträger, true, k);
    EXPECT_EQ(l.zeile, 11);
    // The fixture had 1 here, so 0 can only be the default. The values after it prove that one bad
    // line does not stop the reading.
    EXPECT_EQ(k.lagerung, 0);
    EXPECT_EQ(k.radtoleranz, "3");
    EXPECT_EQ(k.schienenwerkstoff, "R260 EN 13674-1");
    EXPECT_EQ(bytesOf(ordner / "Kranrad"), text);

    Katzraddaten z;
    writeBytes(ordner / "Katzrad", zeilen({"x", "1.1.2026", "5"}));
    l = katzradlesen(ordner / "Katzrad", z);
    EXPECT_EQ(l.zeile, 3);
    EXPECT_EQ(z.kontakt, 0);
    EXPECT_EQ(z.satz[2].werkstoffart, 0);
}

// Codes may be used to pick table entries, so whatever the bytes are, a read must leave each
// checked code within its range.
TEST(Raddateien, DamagedFilesNeverGiveCodesOutsideTheirTables) {
    core::test::TempDir ordner;
    // Contact 5 on the suspension crane gives the longest layout, so the optional guide lines are
    // open to damage too.
    const std::string kran = kranradtext(kranrad(true, 5), core::Krantyp::zweiträgerHängekran),
                      katz = katzradtext(katzrad());
    core::test::Mutator m(22);
    for (int i = 0; i < 120; ++i) {
        const std::string a = m.mutate(kran), b = m.mutate(katz);
        writeBytes(ordner / "Kranrad", a);
        writeBytes(ordner / "Katzrad", b);
        // Fresh structs in each round keep values of an earlier read from hiding a field left
        // unset.
        Kranraddaten k;
        Katzraddaten z;
        const Dateilesung lk =
            kranradlesen(ordner / "Kranrad", core::Krantyp::zweiträgerHängekran, true, k);
        const Dateilesung lz = katzradlesen(ordner / "Katzrad", z);
        // Only "missing" is ruled out: a change may hit free text and leave the file readable
        // without a fault.
        EXPECT_NE(lk.stand, Dateilesung::Stand::fehlt);
        EXPECT_NE(lz.stand, Dateilesung::Stand::fehlt);
        EXPECT_TRUE(k.kontakt == 0 || k.kontakt == 1);
        EXPECT_TRUE(k.oberfläche == 0 || k.oberfläche == 1);
        EXPECT_TRUE(k.radwerkstoffart >= 0 && k.radwerkstoffart <= 2);
        // Guide rollers number their material kinds from 3 to 5, apart from the 0 to 2 of the
        // wheels.
        EXPECT_TRUE(k.führung.werkstoffart >= 3 && k.führung.werkstoffart <= 5);
        EXPECT_TRUE(k.führung.kontakt == 0 || k.führung.kontakt == 4 || k.führung.kontakt == 5);
        EXPECT_TRUE(z.kontakt == 0 || z.kontakt == 1);
        for (const Katzradsatz& s : z.satz) EXPECT_TRUE(s.werkstoffart >= 0 && s.werkstoffart <= 2);
        // Whatever was read rewrites in the full layout.
        EXPECT_EQ(zeilenzahl(katzradtext(z)), 36);
        // Reading must not repair or rewrite the damaged file.
        EXPECT_EQ(bytesOf(ordner / "Kranrad"), a);
        EXPECT_EQ(bytesOf(ordner / "Katzrad"), b);
    }
}

// Every sample's wheel files read without a fault and written back give their own bytes: each
// line is read into the field it is written from.
TEST(Raddateien, SampleFilesReadWholeAndWriteBackByteForByte) {
    struct Fall {
        const char* projekt;
        int16_t krantyp;
        bool führung;
    };
    // The build has to define TORVEL_SOURCE_DIR as the root of the source tree.
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE";
    for (const Fall& f : {Fall{"Zweiträger", 0, false}, Fall{"Zweiträger Rollen", 0, true},
                          Fall{"Zweizeller", 0, false}, Fall{"HängeZ", 3, false}}) {
        SCOPED_TRACE(f.projekt);
        Kranraddaten kr;
        EXPECT_TRUE(kranradlesen(daten / f.projekt / "Kranrad", core::zweiträgerkrantyp(f.krantyp),
                                 f.führung, kr)
                        .ok());
        EXPECT_EQ(kr.mitFührungsrollen, f.führung);
        // The text is built in memory and compared, so the samples themselves are never written
        // to.
        EXPECT_EQ(kranradtext(kr, core::zweiträgerkrantyp(f.krantyp)),
                  bytesOf(daten / f.projekt / "Kranrad"));
        Katzraddaten ka;
        EXPECT_TRUE(katzradlesen(daten / f.projekt / "Katzrad", ka).ok());
        EXPECT_EQ(katzradtext(ka), bytesOf(daten / f.projekt / "Katzrad"));
    }
}

}  // namespace
}  // namespace torvel::duo
