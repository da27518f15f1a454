/*
 * Tests the refusals that come before a girder's rule files are saved, and the saving of the two
 * files itself. The check functions return nothing or one refusal, a message with perhaps a field
 * to focus, and the table cases fix which refusal wins when several apply. The saving tests hand
 * such a refusal to regeldateienspeichern together with one step that collects the values and one
 * that writes the rule file. They expect a refusal, a failed collection or a failed write to leave
 * the rule files as they were.
 */
#include <gtest/gtest.h>

#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "project/files/Regeldateien.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;

// Captions in angle brackets, so a message shows which label it names.
const Beschriftung beschriftung = [](std::string_view label) {
    return "<" + std::string(label) + ">";
};

std::vector<Listeneintrag> liste(bool gewählt) { return {{"100*80*8", gewählt, 5}}; }

// Missing entries are reported in a fixed order: an unticked shown stiffener beats blank fields,
// thickness 0 beats width 0, and thickness 1 beats width 2. A stiffener refusal names no field to
// focus.
TEST(Regelpruefung, StiffenersThenRulesInTheirOrder) {
    const struct {
        const char* fall;
        std::array<bool, 6> sichtbar;
        std::array<bool, 6> angekreuzt;
        std::array<std::string, 3> breiten;
        std::array<std::string, 3> dicken;
        std::optional<Abweisung> erwartet;
    } fälle[] = {
        {"all given",
         {false, true, false, true, false, false},
         {false, true, false, true, false, false},
         {"300", "400", "1000-1200(100)"},
         {"12", "10", "6"},
         std::nullopt},
        {"hidden stiffeners need no tick",
         {false, true, false, false, false, false},
         {false, true, false, false, false, false},
         {"300", "400", "1000"},
         {"12", "10", "6"},
         std::nullopt},
        {"a shown stiffener without a tick comes first",
         {false, true, false, true, false, false},
         {false, true, false, false, false, false},
         {"", "", ""},
         {"", "", ""},
         Abweisung{{123, "\r\nST3"}, ""}},
        {"a blank thickness before its width",
         {},
         {},
         {"", "400", "1000"},
         {"   ", "10", "6"},
         Abweisung{{123, "\r\n<Dickenlabel(0)>"}, "Dickenregel(0)"}},
        {"the web's width last",
         {},
         {},
         {"300", "400", " "},
         {"12", "10", "6"},
         Abweisung{{123, "\r\n<BreitenLabel(2)>"}, "BreitenRegel(2)"}},
        {"the top flange's thickness before the web's",
         {},
         {},
         {"300", "400", ""},
         {"12", "", "6"},
         Abweisung{{123, "\r\n<Dickenlabel(1)>"}, "Dickenregel(1)"}},
    };
    for (const auto& f : fälle) {
        std::array<std::vector<Listeneintrag>, 6> stlist;
        // Element 0 stays an empty list; the stiffeners count from 1, as in the message "ST3" for
        // index 3.
        for (std::size_t i = 1; i <= 5; ++i) stlist[i] = liste(f.angekreuzt[i]);
        const std::optional<Abweisung> a =
            steifenundregelnprüfen(stlist, f.sichtbar, f.breiten, f.dicken, beschriftung);
        // Ends the test on a mismatch, so past the next line both optionals hold a value and may
        // be dereferenced.
        ASSERT_EQ(a.has_value(), f.erwartet.has_value()) << f.fall;
        if (!a) continue;
        EXPECT_EQ(a->meldung, f.erwartet->meldung) << f.fall;
        EXPECT_EQ(a->fokus, f.erwartet->fokus) << f.fall;
    }
}

TEST(Regelpruefung, RolledProfileNeedsSeriesAndSize) {
    for (const auto& [reihe, größe] :
         {std::pair<std::string, std::string>{"", "300"}, {"HEB", ""}, {"", ""}}) {
        // Filled with distinct values so that the comparison at the end shows a refusal leaves the
        // caller's array untouched.
        std::array<float, 5> hwert{1, 2, 3, 4, 5};
        const std::optional<Abweisung> a = hprofilprüfen("/nicht/da", reihe, größe, std::nullopt,
                                                         beschriftung, "HProflabel", hwert);
        ASSERT_TRUE(a) << reihe << " " << größe;
        EXPECT_EQ(a->meldung, (Meldung{123, "\r\n<HProflabel>"}));
        EXPECT_EQ(a->fokus, "");
        EXPECT_EQ(hwert, (std::array<float, 5>{1, 2, 3, 4, 5}));
    }
}

class Regeldateispeichern : public ::testing::Test {
  protected:
    core::test::TempDir dir;
    fs::path opt() const { return dir.path() / "optimierung"; }
    void SetUp() override { fs::create_directories(opt()); }

    // Two value lists, no materials, rules or stiffeners, weld metal 235.
    Regeldateiergebnis speichern(const std::optional<Abweisung>& abweisung, bool sammelbar,
                                 const fs::path& ordner) {
        return regeldateienspeichern(
            abweisung, ordner, 15,
            [&](Regeldateiergebnis& e, Regeldaten& d) {
                gesammelt = true;
                if (!sammelbar) {
                    e.meldungen.push_back({118, "300-500(0)"});
                    return false;
                }
                d.listen = {{300, 350}, {12}};
                return true;
            },
            [](const fs::path& datei, const Regeldaten& d) {
                // Writes to the path it is handed, not to regelwertepfad, and in record order:
                // regelwertekopf has to come before regelwerteschluss.
                core::SeqWriter w(datei);
                regelwertekopf(w, 15, d.listen);
                return regelwerteschluss(w, d, true, 20000, 235);
            });
    }
    // Set by the collecting step and not reset, so it tells something only until the first call
    // that gets as far as collecting.
    bool gesammelt = false;
};

// The three saves share one folder, so the two refused ones must come first; after the successful
// save the checks for absent files would fail.
TEST_F(Regeldateispeichern, RefusalsWriteNothingAndASaveBothFiles) {
    const Abweisung fehlt{{123, "\r\n<UOLabel>"}, "festwert(4)"};
    const Regeldateiergebnis abgewiesen = speichern(fehlt, true, opt());
    EXPECT_FALSE(abgewiesen.ok);
    EXPECT_FALSE(gesammelt);
    EXPECT_EQ(abgewiesen.meldungen, (std::vector<Meldung>{fehlt.meldung}));
    EXPECT_EQ(abgewiesen.fokus, "festwert(4)");
    EXPECT_FALSE(fs::exists(regelwertepfad(opt(), 15)));

    const Regeldateiergebnis unsammelbar = speichern(std::nullopt, false, opt());
    EXPECT_FALSE(unsammelbar.ok);
    EXPECT_EQ(unsammelbar.meldungen, (std::vector<Meldung>{{118, "300-500(0)"}}));
    EXPECT_FALSE(fs::exists(regelwertepfad(opt(), 15)));
    EXPECT_FALSE(fs::exists(regelwstwertepfad(opt(), 15)));

    const Regeldateiergebnis ok = speichern(std::nullopt, true, opt());
    EXPECT_TRUE(ok.ok);
    EXPECT_TRUE(ok.meldungen.empty());
    // Code, two lists (2: 300, 350; 1: 12), no material index, no rule records but the closing
    // 0 in print form, no stiffener lists, the weld metal's fy.
    EXPECT_EQ(test::lies(regelwertepfad(opt(), 15)),
              test::zeilentext({"15", "2", "2", "300", "350", "1", "12", " 0 ", " 0 ", "235"}));
    EXPECT_TRUE(fs::exists(regelwstwertepfad(opt(), 15)));
}

TEST_F(Regeldateispeichern, AFailedWriteKeepsBothOldFilesWithMessage102) {
    test::schreibe(regelwertepfad(opt(), 15), "alt");
    // The two old contents differ, so an exchanged or overwritten file would be noticed.
    test::schreibe(regelwstwertepfad(opt(), 15), "altw");
    // The rule file's temporary name is taken by a folder.
    fs::create_directory(fs::path(regelwertepfad(opt(), 15)).concat(".neu"));
    // The folder in the way keeps the writer from creating regelwerte15.dat.neu, so the save has
    // to fail with neither old file replaced. The message names the final file, not the temporary
    // one.
    const Regeldateiergebnis e = speichern(std::nullopt, true, opt());
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldungen, (std::vector<Meldung>{{102, "regelwerte15.dat"}}));
    EXPECT_EQ(test::lies(regelwertepfad(opt(), 15)), "alt");
    EXPECT_EQ(test::lies(regelwstwertepfad(opt(), 15)), "altw");
}

}  // namespace
}  // namespace torvel::project
