// The connection page's start check against the shipped samples and their end carriages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Module1.h"
#include "common/Module2.h"
#include "solo/Anschlussseite.h"
#include "solo/tests/Soloinstallation.h"

namespace fs = std::filesystem;
using namespace torvel;
using solo::test::Soloinstallation;

namespace {

// Replaces line 3 (the variant code) of a file written with CR LF.
void codesetzen(const fs::path& datei, const std::string& code) {
    std::string s = solo::test::bytesOf(datei);
    std::size_t a = 0;
    for (int i = 0; i < 2; ++i) a = s.find("\r\n", a) + 2;
    const std::size_t e = s.find("\r\n", a);
    solo::test::writeBytes(datei, s.substr(0, a) + code + s.substr(e));
}

struct Fall {
    const char* name;
    const char* projekt;
    int16_t krantyp;
    const char* code;  // nullptr keeps the shipped file
    bool ohnekopfträgersatz;
    std::vector<bool> fertig;
    bool gelöscht;
};

std::vector<bool> flags(std::initializer_list<int> wahr) {
    std::vector<bool> v(11, false);
    for (int i : wahr) v[i] = true;
    return v;
}

}  // namespace

TEST(Anschlussseite, StoredConnectionMustFitEndCarriage) {
    // sample: box end carriage "KT 300x200" of type A (not 1); Hängekran: suspension crane,
    // always type 1; Winkelkatzkran: welded.
    const Fall fälle[] = {
        {"bolted at the side, type A", "sample", 0, nullptr, false, flags({2, 4}), false},
        {"direction Y on type A", "sample", 0, "2.1", false, flags({2, 4}), true},
        {"direction X on type A", "sample", 0, "2.2", false, flags({2, 4}), true},
        {"flag 4 unset", "sample", 0, "2.1", false, flags({2}), false},
        {"flag 2 unset", "sample", 0, "2.1", false, flags({4}), false},
        {"record missing counts as type 1", "sample", 0, nullptr, true, flags({2, 4}), true},
        {"record missing, direction Y", "sample", 0, "2.1", true, flags({2, 4}), false},
        {"welded fits any type", "sample", 0, "4", true, flags({2, 4}), false},
        {"suspension crane, direction Y", "Hängekran", 2, nullptr, false, flags({2, 4}), false},
        {"suspension crane, at the side", "Hängekran", 2, "1.01", false, flags({2, 4}), true},
        {"angle trolley welded", "Winkelkatzkran", 1, nullptr, false, flags({2, 4}), false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Soloinstallation inst(f.projekt);
        common::messagedateisetzen(inst.daten() / "TEXTE" / "EProjektMessages.D");
        const fs::path db = inst.daten() / "DATENBANK";
        solo::Anschlussfenster w;
        w.pathakt = inst.projekt();
        w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
        w.krantyp = f.krantyp;
        const fs::path datei = w.pathakt / "KtAnschluss";
        if (f.code) codesetzen(datei, f.code);
        if (f.ohnekopfträgersatz) fs::remove(db / "Kopftr" / "KT 300x200");
        EXPECT_EQ(solo::prüfeanschlusstyp(w, f.fertig), f.gelöscht);
        EXPECT_EQ(fs::exists(datei), !f.gelöscht);
        EXPECT_EQ(inst.dialoge.wasShown(common::messagetextlesen(992)), f.gelöscht);
    }
}

TEST(Anschlussseite, StartCheckEndsQuietly) {
    Soloinstallation inst;
    common::messagedateisetzen(inst.daten() / "TEXTE" / "EProjektMessages.D");
    const fs::path db = inst.daten() / "DATENBANK";
    solo::Anschlussfenster w;
    w.pathakt = inst.projekt();
    w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
    // A damaged code line, then no file at all, then no crane data.
    solo::test::writeBytes(w.pathakt / "KtAnschluss", "Administrator\r\n18.12.2026\r\nx\r\n");
    EXPECT_FALSE(solo::prüfeanschlusstyp(w, flags({2, 4})));
    EXPECT_TRUE(fs::exists(w.pathakt / "KtAnschluss"));
    fs::remove(w.pathakt / "KtAnschluss");
    EXPECT_FALSE(solo::prüfeanschlusstyp(w, flags({2, 4})));
    solo::test::writeBytes(w.pathakt / "KtAnschluss", "A\r\nB\r\n2.1\r\n1\r\n");
    fs::remove(w.pathakt / "Krandaten");
    EXPECT_FALSE(solo::prüfeanschlusstyp(w, flags({2, 4})));
    EXPECT_TRUE(fs::exists(w.pathakt / "KtAnschluss"));
    EXPECT_FALSE(inst.dialoge.wasShown(common::messagetextlesen(992)));
}

TEST(Anschlussseite, DatabaseListByConnectionTypeAndSuspensionCrane) {
    Soloinstallation inst;
    const fs::path ordner = inst.daten() / "DATENBANK" / "Anschluss";
    // The shipped Y record with its only-one-column flag set.
    std::string satz = solo::test::bytesOf(ordner / "Varb M20 Y");
    const std::size_t flag = satz.find("\r\n 0 \r\n");
    ASSERT_NE(flag, std::string::npos);
    satz.replace(flag, 7, "\r\n 1 \r\n");
    solo::test::writeBytes(ordner / "Varb M20 Y eine Spalte", satz);
    using Namen = std::vector<std::string>;
    const Namen seitlich{"Seitl M20 A", "Seitl M20 C", "Seitl M24 2 Spalten B"};
    EXPECT_EQ(solo::anschlussauswahl(ordner, 0, 0), seitlich);
    EXPECT_EQ(solo::anschlussauswahl(ordner, 2, 1), seitlich);
    EXPECT_EQ(solo::anschlussauswahl(ordner, 1, 0),
              (Namen{"Varb M16 X Gewinde", "Varb M20 Y", "Varb M20 Y eine Spalte"}));
    EXPECT_EQ(solo::anschlussauswahl(ordner, 1, 2), (Namen{"Varb M16 X Gewinde", "Varb M20 Y"}));
}

TEST(Anschlussseite, EntryNeedsGirderAndEndCarriageButNotForASuspensionCrane) {
    Soloinstallation inst;
    common::messagedateisetzen(inst.daten() / "TEXTE" / "EProjektMessages.D");
    const fs::path db = inst.daten() / "DATENBANK";
    solo::Anschlussfenster w;
    w.pathakt = inst.projekt();
    w.db = {db / "Kopftr", db / "HProfKopftr", db / "HKopftr"};
    using solo::Anschlusszugang;
    fs::remove(w.pathakt / "Girder");
    EXPECT_EQ(solo::anschlusszugang(w, true), Anschlusszugang::ohneträger);
    EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(185)));
    // The section type comes from the girder file; the box end carriage is of type A.
    solo::test::writeBytes(w.pathakt / "Girder", "150\r\n");
    EXPECT_EQ(solo::anschlusszugang(w, true), Anschlusszugang::offen);
    EXPECT_EQ(w.qtyp, 150);
    EXPECT_NE(w.ktanschluss, 1);
    // An end carriage without its record is of type 1.
    fs::remove(db / "Kopftr" / "KT 300x200");
    EXPECT_EQ(solo::anschlusszugang(w, true), Anschlusszugang::offen);
    EXPECT_EQ(w.ktanschluss, 1);
    // No end carriage: 180; a suspension crane opens the page as type 1 all the same, while
    // the sheet still asks for one.
    fs::remove(w.pathakt / "Krandaten");
    w.ktanschluss = 0;
    EXPECT_EQ(solo::anschlusszugang(w, true), Anschlusszugang::ohnekopfträger);
    EXPECT_TRUE(inst.dialoge.wasShown(common::messagetextlesen(180)));
    w.krantyp = 2;
    EXPECT_EQ(solo::anschlusszugang(w, true), Anschlusszugang::offen);
    EXPECT_EQ(w.ktanschluss, 1);
    EXPECT_EQ(solo::anschlusszugang(w, false), Anschlusszugang::ohnekopfträger);
}
