// The single-girder wheel files: exact lines, read-back, guide-roller block, damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/files/Kranradfolge.h"
#include "project/tests/Dateitext.h"
#include "solo/files/Laufkatzen.h"
#include "solo/files/Raddaten.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;

// Sample crane-wheel values for the tests below. The comma in the name is there because the file
// holds it as two question marks, and the index -1 because a negative number is written without
// the leading blank.
Kranraddaten kranrad(bool rollen) {
    Kranraddaten d;
    d.bearbeiter = "Meier, Hans";
    d.datum = "18.12.2026";
    d.kontakt = 1;
    d.b = "20";
    d.r3 = "5";
    d.wb = "34";
    d.rk = "169";
    d.r3w = "8";
    d.hbwRad = "300";
    d.hbwSchiene = "250";
    d.toleranzklasse = "2";
    d.lagerung = 1;
    d.radtoleranz = "3";
    d.oberfläche = 0;
    d.radwerkstoffart = 2;
    d.radwerkstoffindex = -1;
    d.schienenwerkstoffindex = 4;
    d.radwerkstoff = "42CrMo4 EN 10083";
    d.schienenwerkstoff = "S355 EN 10025";
    if (rollen) {
        Führungsrollensatz f;
        f.kontakt = 3;
        // Position counts: index 1, 160, comes back as D and index 7, 2, as the number of rollers.
        f.mass = {"280", "160", "30", "4", "40", "400", "6", "2"};
        f.werkstoffart = 5;
        f.werkstoffindex = 0;
        f.werkstoff = "C45 EN 10083";
        d.führung = f;
    }
    return d;
}

// The base part has 20 lines, 21 for type 2, which adds b as its fourth line. The roller block
// adds 12: one leading line, eight dimensions, then material kind, index and text. So type 1 gives
// 20 + 12 = 32, type 2 gives 21 + 12 = 33, and 32 again without the contact line.
TEST(Raddaten, KranradLinesByCraneType) {
    struct Fall {
        int16_t krantyp;
        bool rollen, ohneKontaktzeile;
        std::size_t zeilen;
        std::string zeile4, ersteRollenzeile;
    };
    for (const Fall& f :
         {Fall{0, false, false, 20, "5", ""}, Fall{1, true, false, 32, "5", "1"},
          Fall{2, true, false, 33, "20", " 3"}, Fall{2, true, true, 32, "20", "280"}}) {
        Kranraddaten e = kranrad(f.rollen);
        // A contact of 0 makes the writer leave out the contact line, so the block opens with the
        // first dimension, 280.
        if (f.ohneKontaktzeile) e.führung->kontakt = 0;
        const std::string text = kranradtext(e, core::einträgerkrantyp(f.krantyp));
        const auto z = zeilen(text);
        // Must stop on a wrong count: the fixed indices below would otherwise reach past the end
        // or hit other lines.
        ASSERT_EQ(z.size(), f.zeilen) << f.krantyp;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        EXPECT_EQ(z[0], "Meier?? Hans");
        // Codes are written as numbers with a blank in the sign's place, " 1" but "-1"; the text
        // fields have none.
        EXPECT_EQ(z[2], " 1");
        EXPECT_EQ(z[3], f.zeile4);
        // n is the length of the base part, so offsets back from n hold for each crane type here
        // and z[n] is the first roller line.
        const std::size_t n = f.krantyp == 2 ? 21 : 20;
        EXPECT_EQ(z[n - 7], " 2");  // wheel material kind
        EXPECT_EQ(z[n - 6], "-1");  // wheel material entry
        EXPECT_EQ(z[n - 5], " 4");
        EXPECT_EQ(z[n - 2], "");
        EXPECT_EQ(z[n - 1], "");
        if (f.rollen) {
            EXPECT_EQ(z[n], f.ersteRollenzeile);
            EXPECT_EQ(z.back(), "C45 EN 10083");
            EXPECT_EQ(z[z.size() - 3], " 5");
            EXPECT_EQ(z[z.size() - 4], "2");  // number of guide rollers
        }
    }
}

// Writes and reads in one folder for three crane types. Each write replaces the file before, and
// the reader must get the type the file was written with, since the layout depends on it.
TEST(Raddaten, KranradReadsBackWhatWasWritten) {
    core::test::TempDir t;
    for (int16_t typ : {0, 1, 2}) {
        const Kranraddaten d = kranrad(true);
        ASSERT_TRUE(kranradschreiben(t.path(), d, core::einträgerkrantyp(typ)));
        Kranraddaten r;
        ASSERT_TRUE(kranradrücklesen(t.path(), core::einträgerkrantyp(typ), false, r).ok()) << typ;
        EXPECT_EQ(r.bearbeiter, "Meier, Hans");
        // Only type 2 has a line for b; for the others the entered 20 is not stored and the field
        // stays empty.
        EXPECT_EQ(r.b, typ == 2 ? "20" : "");
        EXPECT_EQ(r.rk, "169");
        EXPECT_EQ(r.schienenwerkstoff, "S355 EN 10025");
        EXPECT_EQ(r.radwerkstoffindex, -1);
        ASSERT_TRUE(r.führung);
        EXPECT_EQ(r.führung->mass[7], "2");
        EXPECT_EQ(r.führung->werkstoffart, 5);
        // kranradlesen tells whether the roller block is there, not whether the file is: the next
        // test gets false from a file without rollers.
        EXPECT_TRUE(kranradlesen(t.path(), core::einträgerkrantyp(typ)));
        const auto w = führungsrollenlesen(t.path(), core::einträgerkrantyp(typ), false);
        ASSERT_TRUE(w);
        EXPECT_FLOAT_EQ(w->D, 160);
        EXPECT_FLOAT_EQ(w->anzahl, 2);
    }
}

TEST(Raddaten, GuideRollerBlockPresenceAndCount) {
    core::test::TempDir t;
    // Ending right after the two empty lines: no block.
    ASSERT_TRUE(kranradschreiben(t.path(), kranrad(false), core::Krantyp::einträgerUntergurtkatze));
    EXPECT_FALSE(kranradlesen(t.path(), core::Krantyp::einträgerUntergurtkatze));
    EXPECT_FALSE(führungsrollenlesen(t.path(), core::Krantyp::einträgerUntergurtkatze, false));
    // The suspension crane's block without its contact line.
    Kranraddaten d = kranrad(true);
    d.führung->kontakt = 0;
    ASSERT_TRUE(kranradschreiben(t.path(), d, core::Krantyp::einträgerHängekran));
    Kranraddaten r;
    // The third argument says that the block has no contact line; 280 then has to land in mass[0]
    // and not in the contact.
    ASSERT_TRUE(kranradrücklesen(t.path(), core::Krantyp::einträgerHängekran, true, r).ok());
    ASSERT_TRUE(r.führung);
    EXPECT_EQ(r.führung->mass[0], "280");
    EXPECT_FLOAT_EQ(führungsrollenlesen(t.path(), core::Krantyp::einträgerHängekran, true)->D, 160);
    // A block cut before the count counts one roller.
    auto z = zeilen(lies(t / "Kranrad"));
    // Keeps the 21 base lines and 280, 160, 30 and 4 of the block. D is the second of them and
    // still readable, the count would be the eighth.
    z.resize(21 + 4);
    schreibe(t / "Kranrad", zeilentext(z));
    const auto w = führungsrollenlesen(t.path(), core::Krantyp::einträgerHängekran, true);
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(w->D, 160);
    EXPECT_FLOAT_EQ(w->anzahl, 1);
    // This reader is stricter than führungsrollenlesen: the same short block is a fault here,
    // though the base values read before it are kept.
    EXPECT_FALSE(kranradrücklesen(t.path(), core::Krantyp::einträgerHängekran, true, r).ok());
    EXPECT_FALSE(r.führung);  // a short block leaves it out
    EXPECT_EQ(r.rk, "169");
    // No file at all.
    std::filesystem::remove(t / "Kranrad");
    EXPECT_FALSE(kranradlesen(t.path(), core::Krantyp::einträgerUntergurtkatze));
    EXPECT_EQ(kranradrücklesen(t.path(), core::Krantyp::einträgerUntergurtkatze, false, r).stand,
              Dateilesung::Stand::fehlt);
}

// Only set 0 is filled; the other two sets keep the defaults of Katzraddaten, which the line
// checks below rely on.
Katzraddaten katzrad() {
    Katzraddaten d;
    d.bearbeiter = "A,B";
    d.datum = "18.12.2026";
    d.kontakt = 5;
    d.toleranzklasse = "2";
    d.lagerung = 2;
    d.radtoleranz = "1";
    d.sauberkeit = 3;
    d.schienenwerkstoffindex = 1;
    d.schienenwerkstoff = "S235";
    d.hbwSchiene = "213";
    d.r3 = "4";
    d.satz[0] = {"40", "50", "400", 2, 3, "42CrMo4", "300"};
    return d;
}

// Seven head lines, then three sets of eight: 7 + 24 = 31. Type 1 puts four more lines for the
// trolley's own rail before the sets, so they start at index 11 and the total is 35.
TEST(Raddaten, KatzradLinesAndReadBack) {
    core::test::TempDir t;
    for (int16_t typ : {0, 1, 2}) {
        const std::string text = katzradtext(katzrad(), core::einträgerkrantyp(typ));
        const auto z = zeilen(text);
        ASSERT_EQ(z.size(), typ == 1 ? 35u : 31u);
        EXPECT_EQ(z[0], "A??B");
        EXPECT_EQ(z[2], " 5");
        EXPECT_EQ(z[6], " 3");
        // s is the first line of set 0, which opens with its own number; s + 8 is thus the start
        // of set 1.
        const std::size_t s = typ == 1 ? 11 : 7;
        EXPECT_EQ(z[s], " 0");
        EXPECT_EQ(z[s + 3], "400");
        EXPECT_EQ(z[s + 8], " 1");  // set 1 with the form's defaults
        EXPECT_EQ(z[s + 8 + 1], "");
        EXPECT_EQ(z[s + 8 + 4], " 0");
        EXPECT_EQ(z[s + 8 + 5], "-1");
        ASSERT_TRUE(katzradschreiben(t.path(), katzrad(), core::einträgerkrantyp(typ)));
        Katzraddaten r;
        ASSERT_TRUE(katzradrücklesen(t.path(), core::einträgerkrantyp(typ), r).ok());
        EXPECT_EQ(r.bearbeiter, "A,B");
        EXPECT_EQ(r.satz[0].hbw, "300");
        EXPECT_EQ(r.satz[0].werkstoffart, 2);
        EXPECT_EQ(r.schienenwerkstoff, typ == 1 ? "S235" : "");
        // The trolley reader of the report takes the same layout.
        Katzradeingaben e;
        ASSERT_TRUE(katzradlesen(t.path(), core::einträgerkrantyp(typ), e));
        // The file holds kontakt 5 and sauberkeit 3; this reader hands both on as 1.
        EXPECT_EQ(e.kontaktart, 1);
        EXPECT_EQ(e.sauberkeit, 1);
        EXPECT_FLOAT_EQ(e.radmass[5], 400);
        EXPECT_FLOAT_EQ(e.radhärte[0], 300);
    }
}

TEST(Raddaten, DamagedFilesGiveDefaultsAndKeepTheFile) {
    core::test::TempDir t;
    ASSERT_TRUE(katzradschreiben(t.path(), katzrad(), core::Krantyp::einträgerUntergurtkatze));
    const std::string vorher = lies(t / "Katzrad");
    auto z = zeilen(vorher);
    z[2] = "x";  // contact kind garbled
    // Ten lines are the head and the first three of set 0, so its hardness is among the lost
    // values.
    z.resize(10);
    schreibe(t / "Katzrad", zeilentext(z));
    Katzraddaten r;
    const Dateilesung l = katzradrücklesen(t.path(), core::Krantyp::einträgerUntergurtkatze, r);
    EXPECT_EQ(l.stand, Dateilesung::Stand::fehlerhaft);
    EXPECT_EQ(l.zeile, 3);
    EXPECT_EQ(r.kontakt, 4);  // default
    EXPECT_EQ(r.toleranzklasse, "2");
    EXPECT_EQ(r.satz[0].hbw, "");
    EXPECT_EQ(r.satz[2].werkstoffindex, -1);
    // A file that cannot be written leaves the old one.
    std::filesystem::remove(t / "Katzrad");
    // A directory in the file's place makes the write fail; it must then still be there.
    std::filesystem::create_directory(t / "Katzrad");
    EXPECT_FALSE(katzradschreiben(t.path(), katzrad(), core::Krantyp::einträgerUntergurtkatze));
    EXPECT_TRUE(std::filesystem::is_directory(t / "Katzrad"));
}

TEST(Raddaten, FileNameInAnyLetterCase) {
    core::test::TempDir t;
    schreibe(t / "kranrad", kranradtext(kranrad(false), core::Krantyp::einträgerUntergurtkatze));
    Kranraddaten r;
    EXPECT_TRUE(kranradrücklesen(t.path(), core::Krantyp::einträgerUntergurtkatze, false, r).ok());
    ASSERT_TRUE(kranradschreiben(t.path(), kranrad(true), core::Krantyp::einträgerUntergurtkatze));
    EXPECT_FALSE(std::filesystem::exists(t / "Kranrad"));
    // Rollers are found, so the new content did reach the lower-case file, which held none before.
    EXPECT_TRUE(kranradlesen(t.path(), core::Krantyp::einträgerUntergurtkatze));
}

// Every sample's wheel files read without a fault and written back give their own bytes: each
// line is read into the field it is written from.
TEST(Raddaten, SampleFilesReadWholeAndWriteBackByteForByte) {
    struct Fall {
        const char* projekt;
        int16_t krantyp;
        bool ohneKontaktzeile;
        bool führung;
    };
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE";
    for (const Fall& f :
         {Fall{"sample", 0, false, true}, Fall{"Hängekran", 2, true, true},
          Fall{"Hängekran Kragarm", 2, true, true}, Fall{"Winkelkatzkran", 1, false, false}}) {
        SCOPED_TRACE(f.projekt);
        const fs::path projekt = daten / f.projekt;
        Kranraddaten kr;
        EXPECT_TRUE(
            kranradrücklesen(projekt, core::einträgerkrantyp(f.krantyp), f.ohneKontaktzeile, kr)
                .ok());
        EXPECT_EQ(kr.führung.has_value(), f.führung);
        EXPECT_EQ(kranradtext(kr, core::einträgerkrantyp(f.krantyp)), lies(projekt / "Kranrad"));
        Katzraddaten ka;
        EXPECT_TRUE(katzradrücklesen(projekt, core::einträgerkrantyp(f.krantyp), ka).ok());
        EXPECT_EQ(katzradtext(ka, core::einträgerkrantyp(f.krantyp)), lies(projekt / "Katzrad"));
    }
}

// Every reader of Kranrad on the samples' and the page's files, each cut after every line and
// every line replaced by texts that are no code, no number or hold a comma. The readings are
// compared with solo/tests/Kranradlesungen.txt: the first case gives every value, the others
// what differs from it.
using Werte = std::vector<std::pair<std::string, std::string>>;

std::string ganzzahl(int v) { return std::to_string(v); }

// Nine significant digits tell any two floats apart, so a change in the last bit shows in the
// stored readings.
std::string zahltext(float v) {
    std::ostringstream s;
    s << std::setprecision(9) << v;
    return s.str();
}

// Runs the readers on the Kranrad in the folder and lists name and value in a fixed order, as the
// stored text depends on it. The f. values appear only with a roller block.
Werte lesungen(const fs::path& projekt, int16_t krantyp, bool ohneKontaktzeile) {
    Kranraddaten d;
    const Dateilesung l =
        kranradrücklesen(projekt, core::einträgerkrantyp(krantyp), ohneKontaktzeile, d);
    // Indexed by the value of Stand, so the order must follow its enumerators.
    constexpr std::array<const char*, 3> stände{"ok", "fehlt", "fehlerhaft"};
    Werte w{{"stand", stände[static_cast<std::size_t>(l.stand)] + ("/" + ganzzahl(l.zeile))},
            {"bearbeiter", d.bearbeiter},
            {"datum", d.datum},
            {"kontakt", ganzzahl(d.kontakt)},
            {"b", d.b},
            {"r3", d.r3},
            {"wb", d.wb},
            {"rk", d.rk},
            {"r3w", d.r3w},
            {"hbwRad", d.hbwRad},
            {"hbwSchiene", d.hbwSchiene},
            {"toleranzklasse", d.toleranzklasse},
            {"lagerung", ganzzahl(d.lagerung)},
            {"radtoleranz", d.radtoleranz},
            {"oberfläche", ganzzahl(d.oberfläche)},
            {"radwerkstoffart", ganzzahl(d.radwerkstoffart)},
            {"radwerkstoffindex", ganzzahl(d.radwerkstoffindex)},
            {"schienenwerkstoffindex", ganzzahl(d.schienenwerkstoffindex)},
            {"radwerkstoff", d.radwerkstoff},
            {"schienenwerkstoff", d.schienenwerkstoff},
            {"führung", d.führung ? "ja" : "nein"}};
    if (const auto& f = d.führung) {
        w.emplace_back("f.kontakt", ganzzahl(f->kontakt));
        for (std::size_t i = 0; i < f->mass.size(); ++i)
            w.emplace_back("f.mass" + std::to_string(i), f->mass[i]);
        w.emplace_back("f.werkstoffart", ganzzahl(f->werkstoffart));
        w.emplace_back("f.werkstoffindex", ganzzahl(f->werkstoffindex));
        w.emplace_back("f.werkstoff", f->werkstoff);
    }
    w.emplace_back("kranradlesen",
                   kranradlesen(projekt, core::einträgerkrantyp(krantyp)) ? "ja" : "nein");
    const auto r = führungsrollenlesen(projekt, core::einträgerkrantyp(krantyp), ohneKontaktzeile);
    w.emplace_back("führungsrollen", r ? zahltext(r->D) + "/" + zahltext(r->anzahl) : "keine");
    // The base part of types 0 to 2 is 20 or 21 lines long, so the counts around its end are
    // asked.
    for (int n : {19, 20, 21})
        w.emplace_back("kranradfolgt" + std::to_string(n),
                       project::kranradfolgt(projekt / "Kranrad", n) ? "ja" : "nein");
    return w;
}

// The values of w that the whole file's reading lacks or holds otherwise; the guide-roller
// values stand only where the block was read.
std::string unterschied(const Werte& ganz, const Werte& w) {
    // Runs over w only: a name that ganz has and w lacks is not listed. A lost roller block still
    // shows, as führung changes from ja to nein.
    std::string t;
    for (const auto& [name, wert] : w) {
        const auto g = std::find_if(ganz.begin(), ganz.end(),
                                    [&name](const auto& e) { return e.first == name; });
        if (g == ganz.end() || g->second != wert) t += " " + name + "=[" + wert + "]";
    }
    return t;
}

TEST(Raddaten, EveryReaderOnCutAndDamagedFiles) {
    struct Datei {
        std::string name, text;
        int16_t krantyp;
        bool ohneKontaktzeile;
    };
    std::vector<Datei> dateien;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE";
    for (const auto& [projekt, typ, ohne] :
         {std::tuple{"sample", 0, false}, std::tuple{"Hängekran", 2, true},
          std::tuple{"Hängekran Kragarm", 2, true}, std::tuple{"Winkelkatzkran", 1, false}})
        dateien.push_back(
            {projekt, lies(daten / projekt / "Kranrad"), static_cast<int16_t>(typ), ohne});
    for (int16_t typ : {0, 1, 2, 3}) {
        const std::string n = "Typ" + std::to_string(typ);
        dateien.push_back(
            {n, kranradtext(kranrad(false), core::einträgerkrantyp(typ)), typ, false});
        dateien.push_back(
            {n + "+Rollen", kranradtext(kranrad(true), core::einträgerkrantyp(typ)), typ, false});
    }
    Kranraddaten ohneKontakt = kranrad(true);
    ohneKontakt.führung->kontakt = 0;
    dateien.push_back({"Typ2+Rollen ohne Kontaktzeile",
                       kranradtext(ohneKontakt, core::Krantyp::einträgerHängekran), 2, true});

    core::test::TempDir t;
    std::string ist;
    // Puts one variant in place and reads it. No value means no file, which differs from an empty
    // list, an empty file; the removal first keeps the previous variant from being read.
    const auto lesung = [&](const Datei& d, const std::optional<std::vector<std::string>>& z) {
        std::filesystem::remove(t / "Kranrad");
        if (z) schreibe(t / "Kranrad", zeilentext(*z));
        return lesungen(t.path(), d.krantyp, d.ohneKontaktzeile);
    };
    for (const Datei& d : dateien) {
        const auto z = zeilen(d.text);
        // Splitting and joining must give the text back, or the variants would differ from the
        // file in more than the intended line.
        ASSERT_EQ(zeilentext(z), d.text) << d.name;
        const Werte ganz = lesung(d, z);
        ist += d.name + ":";
        for (const auto& [name, wert] : ganz) ist += " " + name + "=[" + wert + "]";
        ist += "\n";
        ist += d.name + " fehlt:" + unterschied(ganz, lesung(d, std::nullopt)) + "\n";
        // n stops one short of the whole file, which is ganz already; n = 0 is an empty file.
        for (std::size_t n = 0; n < z.size(); ++n) {
            const std::vector<std::string> kurz(z.begin(), z.begin() + n);
            ist += d.name + " bis " + std::to_string(n) + ":" + unterschied(ganz, lesung(d, kurz)) +
                   "\n";
        }
        // 70000 exceeds int16_t's 32767 and 1E39 the largest float, about 3.4E38. Six texts per
        // line: a file of 20 lines gives 1 whole reading, 1 missing, 20 cut and 120 replaced, 142
        // lines in all.
        for (std::size_t i = 0; i < z.size(); ++i)
            for (const char* ersatz : {"x", "", "1.7", "70000", "1E39", "a,b"}) {
                auto e = z;
                e[i] = ersatz;
                ist += d.name + " Zeile " + std::to_string(i + 1) + " " + ersatz + ":" +
                       unterschied(ganz, lesung(d, e)) + "\n";
            }
    }
    const fs::path soll = fs::path(TORVEL_SOURCE_DIR) / "solo" / "tests" / "Kranradlesungen.txt";
    const std::string erwartet = lies(soll);
    if (ist != erwartet) {
        // The full readings go to the temporary folder, as the message below shows only the first
        // difference.
        const fs::path abgelegt = fs::temp_directory_path() / "Kranradlesungen.ist.txt";
        schreibe(abgelegt, ist);
        const auto a = zeilen(erwartet), b = zeilen(ist);
        // Stops at the first difference or at the end of the shorter list, whose side then reads
        // (end).
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        FAIL() << "readings differ from " << soll << " at line " << i + 1 << ":\n  expected "
               << (i < a.size() ? a[i] : "(end)") << "\n  got      "
               << (i < b.size() ? b[i] : "(end)") << "\nall readings in " << abgelegt;
    }
}

}  // namespace
}  // namespace torvel::solo
