/*
 * Writes and reads two project text files in a temporary folder and compares them byte for byte:
 * the base data with one item a line and the extra texts with two quoted fields. beispiel gives
 * the record and beispieltext the exact text expected for it, so a change to one needs the same
 * change in the other. The damaged files are cut or altered copies of that text, and a failed read
 * has to name the line and leave the caller's record as it was. The mapping between crane types
 * and their stored flags is tested without files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/files/Basisdatei.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

using core::test::TempDir;
using test::lies;
using test::schreibe;

// Some values stand in a form the writer has to change: a comma in the name and decimal commas in
// wert[3] and the second step load. wert[12] to wert[14] are empty and become empty lines in the
// file.
Basisdaten beispiel() {
    Basisdaten b;
    b.bearbeiter = "Meier, Hans";
    b.datum = "17.12.2026";
    b.typbool = zweiträgerflags(core::Krantyp::zweiträgerKopfträgerUnten);
    b.wert = {"200", "22500", "63",  "0,265", "40", "12", "8",   "1.0", "50",
              "0.2", "125",   "110", "",      "",   "",   "2.4", "2.2"};
    b.utext = "U5";
    b.qtext = "Q3";
    b.Ptext = "P0";
    b.atext = "A5";
    b.dtext = {"Dc3", "Dt2", "Dh4"};
    b.ortsbool = {true, false};
    b.schienenbool = {false, true};
    b.windbool = {false, true, false, false};
    b.stufenlast = {"200.0", "150,0", "80.0"};
    b.stufenanteil = {"10.0", "30.0", "60.0"};
    return b;
}

const char* beispieltext =
    "Meier?? Hans\r\n17.12.2026\r\n#TRUE#\r\n#TRUE#\r\n200\r\n22500\r\n63\r\n0.265\r\n40\r\n"
    "12\r\n8\r\n1.0\r\n50\r\n0.2\r\n125\r\n110\r\nU5\r\nQ3\r\nP0\r\nA5\r\nDc3\r\nDt2\r\nDh4\r\n"
    "#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n"
    "\r\n\r\n\r\n2.4\r\n2.2\r\n3\r\n200.0\r\n10.0\r\n150.0\r\n30.0\r\n80.0\r\n60.0\r\n";

TEST(Basisdatei, WritesTheLayoutByteForByteAndReadsItBack) {
    TempDir dir;
    ASSERT_TRUE(basisdatenschreiben(dir / "Basisdaten", beispiel()));
    EXPECT_EQ(lies(dir / "Basisdaten"), beispieltext);

    Basisdaten b;
    ASSERT_TRUE(basisdatenlesen(dir / "Basisdaten", b).ok());
    EXPECT_EQ(b.bearbeiter, "Meier, Hans");
    EXPECT_EQ(zweiträgertyp(b.typbool[0], b.typbool[1]), core::Krantyp::zweiträgerKopfträgerUnten);
    EXPECT_EQ(b.wert[3], "0.265");
    EXPECT_EQ(b.wert[12], "");
    EXPECT_EQ(b.wert[16], "2.2");
    EXPECT_EQ(b.dtext[2], "Dh4");
    EXPECT_EQ(b.schienenbool[1], true);
    EXPECT_EQ(b.windbool[1], true);
    EXPECT_EQ(b.stufenlast, (std::vector<std::string>{"200.0", "150.0", "80.0"}));
    EXPECT_EQ(b.stufenanteil, (std::vector<std::string>{"10.0", "30.0", "60.0"}));
    // Writing the record just read gives the same bytes, so converted forms, such as the point for
    // a comma, do not change again on later rounds.
    EXPECT_EQ(basisdatentext(b), beispieltext);
}

// The double girder's two flags as the stored file holds them: 1 0 four wheels, 0 1 eight,
// 1 1 the end carriages under the girders, 0 0 the suspension crane.
TEST(Basisdatei, CraneTypesAndTheirFlags) {
    using core::Krantyp;
    const struct {
        bool flag1, flag2;
        Krantyp typ;
    } fälle[] = {
        {true, false, Krantyp::zweiträger},
        {false, true, Krantyp::zweiträgerAchtrad},
        {false, false, Krantyp::zweiträgerHängekran},
        {true, true, Krantyp::zweiträgerKopfträgerUnten},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(zweiträgertyp(f.flag1, f.flag2), f.typ);
        EXPECT_EQ(zweiträgerflags(f.typ), (std::vector<bool>{f.flag1, f.flag2}));
    }
    // A single-girder form or none has neither flag.
    EXPECT_EQ(zweiträgerflags(Krantyp::einträgerHängekran), (std::vector<bool>{false, false}));
    EXPECT_EQ(zweiträgerflags(Krantyp::keiner), (std::vector<bool>{false, false}));
}

// The single girder's three flags: one a type, the last one set wins, none is no type; a
// type outside 0 to 2 sets none.
TEST(Basisdatei, SingleGirderCraneTypesAndTheirFlags) {
    using core::Krantyp;
    EXPECT_EQ(einträgerflags(Krantyp::einträgerUntergurtkatze),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ(einträgerflags(Krantyp::einträgerWinkelkatze),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(einträgerflags(Krantyp::einträgerHängekran), (std::vector<bool>{false, false, true}));
    struct Fall {
        std::vector<bool> flags;
        Krantyp typ;
    };
    // The list may be empty, shorter or longer than three: missing flags count as not set, and a
    // flag at index 3 stands for no type.
    for (const Fall& f : {Fall{{true, false, true}, Krantyp::einträgerHängekran},
                          Fall{{true, true, false}, Krantyp::einträgerWinkelkatze},
                          Fall{{false, false, false}, Krantyp::keiner}, Fall{{}, Krantyp::keiner},
                          Fall{{true}, Krantyp::einträgerUntergurtkatze},
                          Fall{{false, false, false, true}, Krantyp::keiner}})
        EXPECT_EQ(einträgertyp(f.flags), f.typ) << ::testing::PrintToString(f.flags);
    // A double-girder form or none sets no flag.
    for (const Krantyp typ : {Krantyp::zweiträger, Krantyp::zweiträgerHängekran, Krantyp::keiner})
        EXPECT_EQ(einträgerflags(typ), (std::vector<bool>{false, false, false}));
}

// The default layout turns an empty capacity into 0, but an empty span stays an empty line. The
// record holds two type flags, so the layout with three fills the third line with #FALSE#.
TEST(Basisdatei, EmptyCapacityIsZeroOtherEmptyValuesEmptyLines) {
    Basisdaten b = beispiel();
    b.wert[0] = "";
    b.wert[1] = "";
    const std::string t = basisdatentext(b);
    EXPECT_NE(t.find("#TRUE#\r\n#TRUE#\r\n0\r\n\r\n63\r\n"), std::string::npos);
    // The single-girder layout keeps an empty capacity empty and has three type flags.
    const std::string solo = basisdatentext(b, Basisdatenformat{3, false});
    EXPECT_NE(solo.find("#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n\r\n\r\n63\r\n"), std::string::npos);
}

TEST(Basisdatei, ExtraTextsWrittenWhenGivenOrCleared) {
    TempDir dir;
    // With no earlier file, two empty texts create none, and the call still reports success. Once
    // a file exists they have to be written, or the old texts would return at the next read. A
    // double quote inside a text is stored as an apostrophe, since quotes delimit the fields.
    ASSERT_TRUE(zusatzdatenschreiben(dir / "Zusatzdaten", {"", ""}));
    EXPECT_FALSE(std::filesystem::exists(dir / "Zusatzdaten"));
    ASSERT_TRUE(zusatzdatenschreiben(dir / "Zusatzdaten", {"A-17, Halle 3", "Z \"7\""}));
    EXPECT_EQ(lies(dir / "Zusatzdaten"), "\"A-17, Halle 3\"\r\n\"Z '7'\"\r\n");
    Zusatzdaten z;
    ASSERT_TRUE(zusatzdatenlesen(dir / "Zusatzdaten", z).ok());
    EXPECT_EQ(z.auftrag, "A-17, Halle 3");
    EXPECT_EQ(z.zeichnung, "Z '7'");
    // Clearing both texts of an earlier file is stored.
    ASSERT_TRUE(zusatzdatenschreiben(dir / "Zusatzdaten", {"", ""}));
    EXPECT_EQ(lies(dir / "Zusatzdaten"), "\"\"\r\n\"\"\r\n");
    EXPECT_EQ(zusatzdatenlesen(dir / "fehlt", z).stand, Dateilesung::Stand::fehlt);
}

TEST(Basisdatei, MissingShortOrGarbledFileLeavesTheValuesAlone) {
    TempDir dir;
    Basisdaten b = beispiel();
    EXPECT_EQ(basisdatenlesen(dir / "Basisdaten", b).stand, Dateilesung::Stand::fehlt);

    const std::string gut = beispieltext;
    struct Fall {
        std::string text;
        int zeile;
    };
    // zeile counts from 1. Cutting before U5 leaves 16 complete lines, so reading fails at 17. The
    // + 2 skips the line break before the step count, so that the 3 alone is replaced.
    const Fall fälle[] = {
        {"", 1},
        {gut.substr(0, gut.find("U5")), 17},
        {gut.substr(0, gut.rfind("80.0")), 42},
        {std::string(gut).replace(gut.find("#TRUE#"), 6, "ja"), 3},
        {std::string(gut).replace(gut.find("\r\n3\r\n") + 2, 1, "drei"), 37},
        {std::string(gut).replace(gut.find("\r\n3\r\n") + 2, 1, "-3"), 37},
    };
    for (const auto& f : fälle) {
        schreibe(dir / "Basisdaten", f.text);
        Basisdaten vorher = beispiel();
        // The file holds the same name as beispiel, so a half-stored read would not show. This
        // marker differs from the file and reveals it.
        vorher.bearbeiter = "unverändert";
        Basisdaten c = vorher;
        const auto l = basisdatenlesen(dir / "Basisdaten", c);
        EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft) << f.text;
        EXPECT_EQ(l.zeile, f.zeile) << f.text;
        EXPECT_EQ(c.bearbeiter, "unverändert");
    }

    core::test::Mutator m(17);
    for (int i = 0; i < 300; ++i) {
        // A mutated text may still be readable, so the record is checked after refused reads only.
        schreibe(dir / "Basisdaten", m.mutate(gut));
        Basisdaten c = beispiel();
        const auto l = basisdatenlesen(dir / "Basisdaten", c);
        if (!l.ok()) {
            EXPECT_EQ(c.bearbeiter, "Meier, Hans");
        }
    }
}

// Basisdaten holds one item a line: quotes and commas are part of the line's text.
// Zusatzdaten holds two fields, and a file with fewer fails at the first one absent.
TEST(Basisdatei, LinesOfBaseDataAndFieldsOfTheExtraTexts) {
    TempDir dir;
    const std::string gut = beispieltext;
    const std::string ersteZeile = gut.substr(0, gut.find("\r\n"));
    Basisdaten b;
    schreibe(dir / "Basisdaten", "\"Meier, Hans\"" + gut.substr(ersteZeile.size()));
    ASSERT_TRUE(basisdatenlesen(dir / "Basisdaten", b).ok());
    EXPECT_EQ(b.bearbeiter, "\"Meier, Hans\"");
    EXPECT_EQ(b.datum, "17.12.2026");
    const std::string vierZeilen = "Meier?? Hans\r\n17.12.2026\r\n#TRUE#\r\n#TRUE#\r\n";
    schreibe(dir / "Basisdaten", "M,17.12.2026,#TRUE#,#TRUE#" + gut.substr(vierZeilen.size() - 2));
    const auto l = basisdatenlesen(dir / "Basisdaten", b);
    EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft);
    EXPECT_EQ(l.zeile, 3);

    struct Fall {
        std::string text;
        Dateilesung::Stand stand;
        int zeile;
        std::string auftrag, zeichnung;
    };
    // Both fields may share a line, and a quoted field may contain a line break. If the second
    // field is absent, the first is not stored either: both texts stay "alt".
    const Fall fälle[] = {
        {"\"A-1\",\"Z-2\"\r\n", Dateilesung::Stand::ok, 0, "A-1", "Z-2"},
        {"\"A-1\r\nZ-2\"\r\n\"mehr\"\r\n", Dateilesung::Stand::ok, 0, "A-1\r\nZ-2", "mehr"},
        {"", Dateilesung::Stand::fehlerhaft, 1, "alt", "alt"},
        {"\"A-1\"\r\n", Dateilesung::Stand::fehlerhaft, 2, "alt", "alt"},
    };
    for (const Fall& f : fälle) {
        schreibe(dir / "Zusatzdaten", f.text);
        Zusatzdaten z{"alt", "alt"};
        const auto lz = zusatzdatenlesen(dir / "Zusatzdaten", z);
        EXPECT_EQ(lz.stand, f.stand) << f.text;
        EXPECT_EQ(lz.zeile, f.zeile) << f.text;
        EXPECT_EQ(z.auftrag, f.auftrag) << f.text;
        EXPECT_EQ(z.zeichnung, f.zeichnung) << f.text;
    }
}

TEST(Basisdatei, UnwritableFolderKeepsTheOldFile) {
    TempDir dir;
    ASSERT_TRUE(basisdatenschreiben(dir / "Basisdaten", beispiel()));
    // The folder does not exist and the write does not create it, so it reports failure.
    EXPECT_FALSE(basisdatenschreiben(dir / "fehlt" / "Basisdaten", beispiel()));
    EXPECT_EQ(lies(dir / "Basisdaten"), beispieltext);
}

}  // namespace
}  // namespace torvel::project
