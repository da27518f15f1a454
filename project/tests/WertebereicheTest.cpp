// The ranges a report run takes record values in, on the shipped records: the first number out
// of its range by its line, a record within its ranges passes.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/Feldfolge.h"
#include "project/files/Wertebereiche.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Satzschaeden.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

// The line of the record that lies out of range with line `zeile` (from 1) set to wert.
std::optional<std::size_t> fehlerzeile(const fs::path& satz, const std::vector<Bereich>& bereiche,
                                       std::size_t zeile = 0, const std::string& wert = "") {
    std::vector<std::string> z = test::zeilen(test::lies(satz));
    if (zeile) z[zeile - 1] = wert;
    const auto f =
        wertefehler(satz.filename().string(), core::bytefelder(test::zeilentext(z)), bereiche);
    if (f) {
        EXPECT_EQ(f->satz, satz.filename().string());
    }
    return f ? std::optional(f->zeile) : std::nullopt;
}

// Lengths take either sign up to a kilometre, a wheel base, track gauge or wheel diameter must
// be above 0, masses 0 or more, factors and accelerations up to a thousand, the arrangement 0
// or 1, the guide 0 to 2, the drive kind 1 to 4, codes within 16 bits; the end carriage's
// section values up to 1e15.
TEST(Wertebereiche, TheFirstValueOutOfItsRangeByItsLine) {
    const fs::path db = daten / "DATENBANK";
    const fs::path zk = db / "ZKatze" / "ZK 20t", ek = db / "EKatze" / "EK 5t",
                   kt = db / "ZKopftr2" / "ZKT2 450x300",
                   an = daten / "ZPROJEKTE" / "Zweiträger" / "Antriebsdaten";
    const auto zkb = katzbereiche(database::Katzenart::zweischienen);
    const auto ekb = katzbereiche(database::Katzenart::einschienen);
    const auto ktb = kopfträgerbereiche(test::lies(kt), database::Kopftrart::kasten);
    const auto anb = antriebsbereiche();
    struct Fall {
        const fs::path& satz;
        const std::vector<Bereich>& bereiche;
        std::size_t zeile;
        const char* wert;
        std::optional<std::size_t> fehler;
    };
    const std::optional<std::size_t> keiner;
    const Fall fälle[] = {
        {zk, zkb, 0, "", keiner},
        {zk, zkb, 15, "1e38", 15},
        {zk, zkb, 14, "0", 14},
        {zk, zkb, 5, "0", 5},
        {zk, zkb, 4, "-1", keiner},
        {zk, zkb, 4, "-1e38", 4},
        {zk, zkb, 18, "-1", 18},
        {zk, zkb, 40, "1e38", 40},
        {zk, zkb, 56, "3", 56},
        {zk, zkb, 56, "-1", 56},
        {zk, zkb, 56, "2", keiner},
        {zk, zkb, 3, "2", 3},
        {zk, zkb, 25, "2000", 25},
        {zk, zkb, 53, "1e38", keiner},
        {zk, zkb, 55, "1e38", 55},
        {an, anb, 4, "1e38", 4},
        {ek, ekb, 0, "", keiner},
        {ek, ekb, 13, "0", 13},
        {zk, zkb, 55, "0", 55},
        {zk, zkb, 55, "5", 55},
        {zk, zkb, 55, "1", keiner},
        {ek, ekb, 15, "-5", 15},
        {kt, ktb, 0, "", keiner},
        {kt, ktb, 31, "1e38", 31},
        {kt, ktb, 4, "-1e38", 4},
        {an, anb, 0, "", keiner},
        {an, anb, 12, "2e5", 12},
        {an, anb, 11, "4e7", 11},
        {an, anb, 34, "-1", 34},
        // A text or nan where a number belongs; an empty number is 0.
        {zk, zkb, 5, "abc", 5},
        {zk, zkb, 4, "nan", 4},
        {zk, zkb, 4, "", keiner},
        {an, anb, 4, "abc", 4},
        // The box's wheel distances, height, width and plates above 0, d 0 or more; its flags
        // and material text take no number.
        {kt, ktb, 5, "-1", 5},
        {kt, ktb, 6, "0", keiner},
        {kt, ktb, 7, "0", 7},
        {kt, ktb, 12, "0", 12},
        {kt, ktb, 13, "0", keiner},
        {kt, ktb, 8, "abc", 8},
        {kt, ktb, 17, "#FALSE#", keiner},
        {kt, ktb, 25, "\"X\"", keiner},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(fehlerzeile(f.satz, f.bereiche, f.zeile, f.wert), f.fehler)
            << f.satz.filename() << " line " << f.zeile << " = " << f.wert;
}

// The project files by their lines: the base data's values up to a million with the span above
// 0 and the step count from 0 to 32767; the crane data's values up to a million, the wheel base
// above 0, a mass row's girder 1 or 2 (double girder); the girder and connection files' numbers
// up to 1e15, the wheel files' up to a million, their head and their texts in quotes aside.
TEST(Wertebereiche, TheProjectFilesFirstValueOutOfItsRangeByItsLine) {
    const fs::path zp = daten / "ZPROJEKTE" / "Zweiträger", ep = daten / "EPROJEKTE" / "sample";
    // Zweiträger's crane data with a point mass on girder 1 in lines 17 to 22 (its girder in 18).
    std::vector<std::string> zk = test::zeilen(test::lies(zp / "Krandaten"));
    zk[15] = " 1 ";
    zk.insert(zk.begin() + 16, {"\"Kabine\"", "1", "800", "0", "3000", "0"});
    const std::string zkrandaten = test::zeilentext(zk), ekrandaten = test::lies(ep / "Krandaten");
    const auto krandaten = [](const std::string& text, bool zweiträger) {
        return [text, zweiträger](const std::vector<std::string>& z) {
            const auto s = core::krandatensatzaus(
                test::zeilentext(z), zweiträger ? core::zweiträgerblöcke : core::einträgerblöcke);
            return krandatenbereiche(s, zweiträger ? core::zweiträgerblöcke : core::einträgerblöcke,
                                     zweiträger);
        };
    };
    using Bereiche = std::function<std::vector<Bereich>(const std::vector<std::string>&)>;
    const Bereiche zbasis = [](const auto&) { return basisbereiche(2, 3); },
                   ebasis = [](const auto&) { return basisbereiche(3, 3); },
                   zkran = krandaten(zkrandaten, true), ekran = krandaten(ekrandaten, false),
                   girder = [](const auto&z) { return girderbereiche(test::zeilentext(z)); },
                   verbindung = [](const auto&z) { return anschlussbereiche(test::zeilentext(z)); },
                   rad = [](const auto&z) { return radbereiche(test::zeilentext(z)); };
    struct Fall {
        std::string text;
        const Bereiche& bereiche;
        std::size_t zeile;
        const char* wert;
        std::optional<std::size_t> fehler;
    };
    const std::optional<std::size_t> keiner;
    const std::string zbasistext = test::lies(zp / "Basisdaten"),
                      ebasistext = test::lies(ep / "Basisdaten"),
                      zgirder = test::lies(zp / "Girder"), egirder = test::lies(ep / "Girder"),
                      anschluss = test::lies(zp / "KtAnschluss"),
                      kranrad = test::lies(ep / "Kranrad"), katzrad = test::lies(zp / "Katzrad");
    const Fall fälle[] = {
        {zbasistext, zbasis, 0, "", keiner},
        {zbasistext, zbasis, 6, "0", 6},
        {zbasistext, zbasis, 6, "1e38", 6},
        {zbasistext, zbasis, 5, "-1", keiner},
        {zbasistext, zbasis, 8, "-1e38", 8},
        {zbasistext, zbasis, 37, "1e38", 37},
        {zbasistext, zbasis, 43, "2e6", 43},
        {zbasistext, zbasis, 37, "-1", 37},
        {zkrandaten, zkran, 16, "-1", 16},
        {zbasistext, zbasis, 18, "1e38", keiner},
        {ebasistext, ebasis, 0, "", keiner},
        {ebasistext, ebasis, 7, "0", 7},
        {ebasistext, ebasis, 36, "1e38", 36},
        {ebasistext, ebasis, 44, "-1e38", 44},
        {zkrandaten, zkran, 0, "", keiner},
        {zkrandaten, zkran, 3, "1e38", 3},
        {zkrandaten, zkran, 3, "0", 3},
        {ekrandaten, ekran, 3, "-1", 3},
        {ekrandaten, ekran, 4, "-1", keiner},
        {zkrandaten, zkran, 18, "0", 18},
        {zkrandaten, zkran, 18, "3", 18},
        {zkrandaten, zkran, 18, "2", keiner},
        {zkrandaten, zkran, 19, "-1e38", 19},
        {zkrandaten, zkran, 17, "1e38", keiner},
        {zkrandaten, zkran, 16, "1e38", 16},
        // The buffer line, P1.P2 or one length: each of either sign up to a kilometre, an
        // empty one 0.
        {zkrandaten, zkran, 28, "1e38", 28},
        {zkrandaten, zkran, 28, "0", keiner},
        {zkrandaten, zkran, 28, "300", keiner},
        {zkrandaten, zkran, 28, "300.-1", keiner},
        {zkrandaten, zkran, 28, "300.-2e6", 28},
        {zkrandaten, zkran, 28, "abc", 28},
        {zkrandaten, zkran, 28, "", keiner},
        {zkrandaten, zkran, 28, "300.", keiner},
        {zkrandaten, zkran, 28, "nan.250", 28},
        {zkrandaten, zkran, 3, "abc", 3},
        {zkrandaten, zkran, 4, "nan", 4},
        {zkrandaten, zkran, 29, "1e38", 29},
        {ekrandaten, ekran, 0, "", keiner},
        {ekrandaten, ekran, 17, "1e38", 17},
        {ekrandaten, ekran, 26, "-1e38", 26},
        {ekrandaten, ekran, 33, "1e38", 33},
        {ekrandaten, ekran, 33, "-1", keiner},
        {ekrandaten, ekran, 20, "abc", 20},
        {ekrandaten, ekran, 27, "nan", 27},
        {ekrandaten, ekran, 34, "1e38", 34},
        {zgirder, girder, 0, "", keiner},
        {zgirder, girder, 1, "1e38", 1},
        {zgirder, girder, 41, "-1e38", 41},
        {zgirder, girder, 35, "\"1e38\"", keiner},
        {egirder, girder, 0, "", keiner},
        {egirder, girder, 3, "1e38", 3},
        {anschluss, verbindung, 0, "", keiner},
        {anschluss, verbindung, 32, "1e38", 32},
        {anschluss, verbindung, 2, "1e38", keiner},
        {anschluss, verbindung, 30, "2e6", keiner},
        {kranrad, rad, 0, "", keiner},
        {kranrad, rad, 8, "-1e38", 8},
        {kranrad, rad, 9, "2e6", 9},
        {katzrad, rad, 0, "", keiner},
        {katzrad, rad, 20, "1e38", 20},
    };
    for (const Fall& f : fälle) {
        std::vector<std::string> z = test::zeilen(f.text);
        if (f.zeile) z[f.zeile - 1] = f.wert;
        const auto fehler =
            wertefehler("Datei", core::bytefelder(test::zeilentext(z)), f.bereiche(z));
        EXPECT_EQ(fehler ? std::optional(fehler->zeile) : std::nullopt, f.fehler)
            << f.text.substr(0, 40) << " line " << f.zeile << " = " << f.wert;
    }
}

// The base data as the run read them: the line the reader stopped on, else the first value out
// of its range; a missing file is the reader's to tell.
// The end strut (HängeZ) and the coupling (Zweiträger8) write their section values six to a
// line (line 8: A, ..., Iy, Iz): a number beyond 1e15 names its line, whichever item of the line
// it is; a quoted number counts as well (the coupling's length, line 4); texts take none.
TEST(Wertebereiche, TheEndStrutAndCouplingNameTheLineOfTheirItem) {
    const std::string endstab = test::lies(daten / "ZPROJEKTE" / "HängeZ" / "Endstab"),
                      koppel = test::lies(daten / "ZPROJEKTE" / "Zweiträger8" / "Koppel");
    const auto schaden = [](const std::string& text, std::size_t zeile, const std::string& wert) {
        std::vector<std::string> z = test::zeilen(text);
        z[zeile - 1] = wert;
        return test::zeilentext(z);
    };
    EXPECT_FALSE(zeilenwertefehler("Endstab", endstab));
    EXPECT_FALSE(zeilenwertefehler("Koppel", koppel));
    const struct {
        const std::string& text;
        std::size_t zeile;
        const char* wert;
        std::optional<std::size_t> fehler;
    } fälle[] = {
        {endstab, 8, "7808.124,5000,1e38,468807.3,5.513475E+07,2.001033E+07", 8},
        {endstab, 8, "7808.124,5000,1800,468807.3,5.513475E+07,-1e38", 8},
        {endstab, 9, "1e38", 9},
        {endstab, 4, "\"HEB\"", std::nullopt},
        {koppel, 4, "\"1e38\"", 4},
        {koppel, 8, "1e38,4000,5000,1.127902E+08,9.111675E+07,6.399155E+07", 8},
        {koppel, 12, "1e38", 12},
        // Editor and date are no numbers the run takes.
        {koppel, 2, "1e38", std::nullopt},
    };
    for (const auto& f : fälle) {
        const auto fehler = zeilenwertefehler("Koppel", schaden(f.text, f.zeile, f.wert));
        EXPECT_EQ(fehler ? std::optional(fehler->zeile) : std::nullopt, f.fehler)
            << f.zeile << " = " << f.wert;
    }
}

// The wheel fatigue values: each sc a number above 0 or empty (a row without sc, which its
// proof names), the file whole up to its last class; the scaling inputs may be missing. The weld details: the counts within the table, the stress
// range, m and γMf 0 or more, the codes whole numbers of 16 bits, the file whole up to its
// third sm.
TEST(Wertebereiche, TheWheelFatigueValuesAndTheWeldDetailsByTheirLines) {
    const fs::path zp = daten / "ZPROJEKTE" / "Zweiträger";
    const std::string smc = test::lies(zp / "KranradSmc"),
                      naht = test::lies(zp / "Ermüdungsnahtdaten");
    using Prüfung = std::optional<Wertefehler> (*)(const std::string&);
    const struct {
        const std::string& text;
        Prüfung prüfung;
        std::size_t zeile;
        std::string wert;
        std::optional<std::size_t> fehler;
    } fälle[] = {
        {smc, kranradsmcfehler, 0, "", std::nullopt},
        {smc, kranradsmcfehler, 3, "abc", 3},
        {smc, kranradsmcfehler, 5, "0", 5},
        {smc, kranradsmcfehler, 5, "", std::nullopt},
        {smc, kranradsmcfehler, 15, "-1", 15},
        {smc, kranradsmcfehler, 4, "abc", std::nullopt},
        {smc, kranradsmcfehler, 17, "abc", std::nullopt},
        {smc, kranradsmcfehler, 17, test::schnitt, std::nullopt},
        {smc, kranradsmcfehler, 16, test::schnitt, 16},
        {smc, kranradsmcfehler, 3, test::schnitt, 3},
        {naht, nahtdatenfehler, 0, "", std::nullopt},
        {naht, nahtdatenfehler, 3, "abc", 3},
        {naht, nahtdatenfehler, 3, "31", 3},
        {naht, nahtdatenfehler, 4, "0", 4},
        {naht, nahtdatenfehler, 5, "1e38", 5},
        {naht, nahtdatenfehler, 6, "-1", 6},
        {naht, nahtdatenfehler, 8, "0", std::nullopt},
        {naht, nahtdatenfehler, 10, "1e38", 10},
        {naht, nahtdatenfehler, 12, "abc", 12},
        {naht, nahtdatenfehler, 245, "abc", 245},
        {naht, nahtdatenfehler, 247, "", std::nullopt},
        {naht, nahtdatenfehler, 247, test::schnitt, 247},
        {naht, nahtdatenfehler, 4, test::schnitt, 4},
    };
    for (const auto& f : fälle) {
        std::vector<std::string> z = test::zeilen(f.text);
        if (f.wert == test::schnitt)
            z.resize(f.zeile - 1);
        else if (f.zeile)
            z[f.zeile - 1] = f.wert;
        const auto fehler = f.prüfung(test::zeilentext(z));
        EXPECT_EQ(fehler ? std::optional(fehler->zeile) : std::nullopt, f.fehler)
            << f.text.substr(0, 20) << " line " << f.zeile << " = " << f.wert;
    }
}

TEST(Wertebereiche, TheBaseDataByTheirReadingAndTheirRanges) {
    const fs::path datei = daten / "ZPROJEKTE" / "Zweiträger" / "Basisdaten";
    Basisdaten b;
    const Dateilesung gelesen = basisdatenlesen(datei, b);
    ASSERT_TRUE(gelesen.ok());
    EXPECT_FALSE(basisdatenfehler(b, gelesen, zweiträgerformat));
    const Dateilesung fehlerhaft{Dateilesung::Stand::fehlerhaft, 37},
        fehlt{Dateilesung::Stand::fehlt, 0};
    const auto f = basisdatenfehler(b, fehlerhaft, zweiträgerformat);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->satz, "Basisdaten");
    EXPECT_EQ(f->zeile, 37u);
    EXPECT_FALSE(basisdatenfehler(b, fehlt, zweiträgerformat));
    b.wert[1] = "0";  // the span, line 6
    const auto s = basisdatenfehler(b, gelesen, zweiträgerformat);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->zeile, 6u);
}

// The crane data by their blocks: every shipped project's pass; a mass count that is none, or
// one that does not match its rows, names the count's line (the sample's point-mass count in
// line 15, its distributed-mass count in line 21).
TEST(Wertebereiche, TheCraneDataByTheirBlocksAndTheirRanges) {
    for (const char* familie : {"ZPROJEKTE", "EPROJEKTE"}) {
        const bool zwei = familie[0] == 'Z';
        const auto& blöcke = zwei ? core::zweiträgerblöcke : core::einträgerblöcke;
        for (const auto& projekt : fs::directory_iterator(daten / familie)) {
            if (!projekt.is_directory()) continue;
            const auto s = core::krandatensatzlesen(projekt.path() / "Krandaten", blöcke);
            ASSERT_TRUE(s) << projekt.path();
            EXPECT_FALSE(krandatenfehler(*s, blöcke, zwei)) << projekt.path();
        }
    }
    const std::vector<std::string> z =
        test::zeilen(test::lies(daten / "EPROJEKTE" / "sample" / "Krandaten"));
    for (const auto& [zeile, wert, fehler] :
         std::vector<std::tuple<std::size_t, const char*, std::size_t>>{
             {15, "0", 16}, {15, "-1", 15}, {21, "0", 21}, {17, "1e38", 17}}) {
        std::vector<std::string> d = z;
        d[zeile - 1] = wert;
        const auto f =
            krandatenfehler(core::krandatensatzaus(test::zeilentext(d), core::einträgerblöcke),
                            core::einträgerblöcke, false);
        ASSERT_TRUE(f) << zeile << " = " << wert;
        EXPECT_EQ(f->satz, "Krandaten");
        EXPECT_EQ(f->zeile, fehler) << zeile << " = " << wert;
    }
}

}  // namespace
}  // namespace torvel::project
