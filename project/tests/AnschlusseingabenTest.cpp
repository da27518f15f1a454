#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "project/pages/Anschlusseingaben.h"

using namespace torvel::project;
using torvel::core::Krantyp;
using torvel::database::Prüfeintrag;

namespace {

// Variant A with nuts, connection type 0, one column of four rows; M20, HS 500,
// Lk = Tc + TI + 2 tw = 20 + 16 + 4 = 40; grade 10.9, α 0.14, preload 150 (FV,max 154.35).
Anschlussseite seiteA() {
    Anschlussseite s;
    s.löcher = std::vector<std::string>{"-105", "-35", "35", "105"};
    s.köpfe = {"BL", "HS", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "tw"};
    s.maße = {"200", "500", "20", "22", "30", "20", "40", "20", "16", "2"};
    s.daten = {"4", "", "5", "4", "150", "154.35", "", "", "235"};
    s.listen = {"0.3 Stahl", "1.25", "10.9", "0.14 Drehmoment", "1 Mittig"};
    return s;
}

// Two bolt columns: "BLm" after "BL", the second column's holes below.
Anschlussseite zweiSpalten() {
    Anschlussseite s = seiteA();
    s.zweiSpalten = true;
    s.köpfe.insert(s.köpfe.begin() + 1, "BLm");
    s.maße.insert(s.maße.begin() + 1, "150");
    s.löcher2 = std::vector<std::string>{"-40", "40"};
    s.daten[1] = "2";
    return s;
}

void maß(Anschlussseite& s, const std::string& kopf, const std::string& wert) {
    for (std::size_t i = 0; i < s.köpfe.size(); ++i) {
        if (s.köpfe[i] == kopf) s.maße[i] = wert;
    }
}

using Liste = std::vector<Prüfeintrag>;

}  // namespace

TEST(Anschlusseingaben, InputChecksTable) {
    const struct {
        const char* name;
        std::function<void(Anschlussseite&)> ändern;
        Liste liste;
        std::function<Anschlussseite()> seite = seiteA;
    } fälle[] = {
        {"complete", [](auto&) {}, {}},
        {"no bolt pairs entered", [](auto& s) { s.löcher.reset(); }, {{52, ""}}},
        {"second grid hidden wins over the empty first",
         [](auto& s) {
             s.löcher = std::vector<std::string>{"-105", "", "60", "105"};
             s.löcher2.reset();
         },
         {{52, " m"}},
         zweiSpalten},
        // An empty hole counts as 0 in the later row checks.
        {"empty hole", [](auto& s) { (*s.löcher)[2] = ""; }, {{52, " n"}, {45, ""}}},
        {"empty second-column hole",
         [](auto& s) { (*s.löcher2)[0] = " "; },
         {{52, " m"}},
         zweiSpalten},
        {"an empty dimension hides every other finding",
         [](auto& s) {
             s.löcher.reset();
             maß(s, "dw", "");
             maß(s, "M", "13");
         },
         {{53, ""}}},
        {"Tc 0 with nut", [](auto& s) { maß(s, "Tc", "0"); }, {{50, ""}, {51, ""}}},
        {"Tc 0 with thread and Lk = TI + tw",
         [](auto& s) {
             s.gewinde = true;
             maß(s, "Tc", "0");
             maß(s, "Lk", "18");
             maß(s, "L2", "18");
         },
         {}},
        {"last column 0 is not a zero dimension",
         [](auto& s) {
             maß(s, "tw", "0");
             maß(s, "Lk", "36");
         },
         {}},
        {"d 20: rows 0 and 39",
         [](auto& s) {
             s.löcher = std::vector<std::string>{"0", "39"};
         },
         {{45, ""}}},
        {"d 20: rows 0 and 40",
         [](auto& s) {
             s.löcher = std::vector<std::string>{"0", "40"};
         },
         {}},
        {"equal rows",
         [](auto& s) {
             s.löcher = std::vector<std::string>{"50", "0", "50"};
         },
         {{45, ""}}},
        {"equal rows after an earlier finding",
         [](auto& s) {
             s.löcher = std::vector<std::string>{"50", "0", "50"};
             s.daten[2] = "";
         },
         {{47, " Gurte"}, {45, ""}}},
        {"second column too close",
         [](auto& s) { (*s.löcher2)[1] = "-20"; },
         {{45, ""}},
         zweiSpalten},
        {"columns closer than d", [](auto& s) { maß(s, "BLm", "185"); }, {{66, ""}}, zweiSpalten},
        {"HS 300, d 20: row at 140",
         [](auto& s) {
             maß(s, "HS", "300");
             s.löcher = std::vector<std::string>{"-139", "0", "140"};
         },
         {{46, ""}}},
        {"HS 300, d 20: rows at 139",
         [](auto& s) {
             maß(s, "HS", "300");
             s.löcher = std::vector<std::string>{"-139", "0", "139"};
         },
         {}},
        // The first hole of the column, not the second, must fit with two bolt columns.
        {"row fit takes the first hole with two columns",
         [](auto& s) {
             s.löcher = std::vector<std::string>{"-240", "-35", "35", "105"};
         },
         {{46, ""}},
         zweiSpalten},
        {"type 1 has no row fit",
         [](auto& s) {
             s.ktanschluss = 1;
             s.köpfe.erase(s.köpfe.begin() + 1);
             s.maße.erase(s.maße.begin() + 1);
             s.löcher = std::vector<std::string>{"-900", "900"};
         },
         {}},
        {"A nut: Tc 10, TI 20, tw 4, Lk 38",
         [](auto& s) {
             maß(s, "Tc", "10"), maß(s, "TI", "20"), maß(s, "tw", "4"), maß(s, "Lk", "38");
         },
         {}},
        {"A nut: Lk 38.02",
         [](auto& s) {
             maß(s, "Tc", "10"), maß(s, "TI", "20"), maß(s, "tw", "4"), maß(s, "Lk", "38.02");
         },
         {{51, ""}}},
        {"A thread: Tc 0, TI 20, tw 4, Lk 24",
         [](auto& s) {
             s.gewinde = true;
             maß(s, "Tc", "0"), maß(s, "TI", "20"), maß(s, "tw", "4"), maß(s, "Lk", "24");
         },
         {}},
        {"A thread: Lk 25",
         [](auto& s) {
             s.gewinde = true;
             maß(s, "Tc", "0"), maß(s, "TI", "20"), maß(s, "tw", "4"), maß(s, "Lk", "25");
         },
         {{182, ""}}},
        {"dh = d + 0.01", [](auto& s) { maß(s, "dh", "20.01"); }, {}},
        {"dh = d", [](auto& s) { maß(s, "dh", "20"); }, {{55, ""}}},
        {"dw = dh", [](auto& s) { maß(s, "dw", "22"); }, {{55, ""}}},
        {"Lk below L2", [](auto& s) { maß(s, "L2", "41"); }, {{183, ""}}},
        {"size 10 without stress area",
         [](auto& s) {
             maß(s, "M", "10");
             maß(s, "dh", "11");
         },
         {{49, ""}}},
        {"weld sizes missing",
         [](auto& s) { s.daten[2] = "0", s.daten[3] = ""; },
         {{47, " Gurte"}, {47, " Stege"}}},
        {"type 1 shows no welds",
         [](auto& s) {
             s.ktanschluss = 1;
             s.köpfe.erase(s.köpfe.begin() + 1);
             s.maße.erase(s.maße.begin() + 1);
             s.daten[2] = "";
         },
         {}},
        // The weld material shown in the 2025 edition is checked like the welds.
        {"2025 weld material 0",
         [](auto& s) { s.v2025 = true, s.daten[8] = "0"; },
         {{47, " Nahtmaterial"}}},
        {"old edition ignores the hidden weld material", [](auto& s) { s.daten[8] = "0"; }, {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        Anschlussseite s = f.seite();
        f.ändern(s);
        const Anschlussbefund b = prüfeanschlussdaten(s, zweiträgerregeln);
        EXPECT_EQ(b.liste, f.liste);
        EXPECT_EQ(b.meldung, f.liste.empty() ? 0 : 155);
        EXPECT_EQ(b.fokus(), f.liste.empty() ? "" : "Übernehmen");
    }
}

TEST(Anschlusseingaben, HolesAreSortedAlsoWhenTheCheckFails) {
    // 20, 50, 80 are 30 apart, closer than 2·d = 40.
    Anschlussseite s = seiteA();
    s.löcher = std::vector<std::string>{"80", "20", "50"};
    maß(s, "dh", "20");
    EXPECT_EQ(prüfeanschlussdaten(s, zweiträgerregeln).liste, (Liste{{45, ""}, {55, ""}}));
    EXPECT_EQ(*s.löcher, (std::vector<std::string>{"20", "50", "80"}));

    s = zweiSpalten();
    s.löcher2 = std::vector<std::string>{"40", "-40"};
    maß(s, "dh", "20");
    EXPECT_EQ(prüfeanschlussdaten(s, zweiträgerregeln).liste, (Liste{{55, ""}}));
    EXPECT_EQ(*s.löcher2, (std::vector<std::string>{"-40", "40"}));
}

TEST(Anschlusseingaben, WeldedChecksByProgram) {
    const auto geschweißt = [](Krantyp krantyp, bool v2025) {
        Anschlussseite s;
        s.variante = 4;
        s.krantyp = krantyp;
        s.v2025 = v2025;
        s.daten[8] = "";
        return s;
    };
    const Liste alle{{47, " Gurte"}, {47, " Stege"}, {47, " Nahtmaterial"}};
    const struct {
        const char* name;
        Krantyp krantyp;
        int16_t ktanschluss;
        bool v2025;
        Anschlussregeln regeln;
        Liste liste;
    } fälle[] = {
        {"double girder, 2025", Krantyp::zweiträger, 0, true, zweiträgerregeln, alle},
        {"single girder, 2025", Krantyp::einträgerWinkelkatze, 0, true, einträgerregeln, alle},
        {"old edition",
         Krantyp::zweiträger,
         0,
         false,
         zweiträgerregeln,
         {{47, " Gurte"}, {47, " Stege"}}},
        {"suspension crane of TorvelDuo: the weld material only",
         Krantyp::zweiträgerHängekran,
         1,
         true,
         zweiträgerregeln,
         {{47, " Nahtmaterial"}}},
        {"suspension crane of TorvelDuo, old edition",
         Krantyp::zweiträgerHängekran,
         1,
         false,
         zweiträgerregeln,
         {}},
        {"suspension crane of TorvelSolo: nothing",
         Krantyp::einträgerHängekran,
         0,
         true,
         einträgerregeln,
         {}},
        {"type 1 of TorvelSolo: nothing",
         Krantyp::einträgerWinkelkatze,
         1,
         true,
         einträgerregeln,
         {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        Anschlussseite s = geschweißt(f.krantyp, f.v2025);
        s.ktanschluss = f.ktanschluss;
        // Welded connections never reach the preload check.
        EXPECT_EQ(prüfeanschluss(s, f.regeln).liste, f.liste);
    }
}

TEST(Anschlusseingaben, PreloadCheck) {
    const struct {
        const char* name;
        std::function<void(Anschlussseite&)> ändern;
        int16_t meldung;
        std::string zusatz;
    } fälle[] = {
        {"preload below FV,max", [](auto&) {}, 0, ""},
        {"preload equal to FV,max", [](auto& s) { s.daten[4] = "154.35"; }, 0, ""},
        // FV,max = 0.7 · 245 · 900 / 1000 = 154.35.
        {"preload above FV,max", [](auto& s) { s.daten[4] = "160"; }, 31, "154.35"},
        {"2025: FV,max 0.7 · 245 · 940 / 1000 = 161.21",
         [](auto& s) { s.v2025 = true, s.daten[4] = "161.5"; }, 31, "161.21"},
        {"preload 0", [](auto& s) { s.daten[4] = "0"; }, 21, ""},
        {"preload empty", [](auto& s) { s.daten[4] = ""; }, 21, ""},
        {"no preload method", [](auto& s) { s.listen[3] = ""; }, 21, ""},
        {"load factor of 1 or more", [](auto& s) { s.listen[4] = "8 x"; }, meldungSchraubenwerte,
         ""},
        {"2025 grade without yield rule", [](auto& s) { s.v2025 = true, s.listen[2] = "9.8"; },
         meldungSchraubenwerte, ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        Anschlussseite s = seiteA();
        f.ändern(s);
        const Anschlussbefund b = prüfeanschluss(s, zweiträgerregeln);
        EXPECT_EQ(b.meldung, f.meldung);
        EXPECT_EQ(b.zusatz, f.zusatz);
        EXPECT_TRUE(b.liste.empty());
    }
    // The preload is checked only once the inputs passed.
    Anschlussseite s = seiteA();
    s.daten[4] = "";
    maß(s, "dh", "20");
    EXPECT_EQ(prüfeanschluss(s, zweiträgerregeln).liste, (Liste{{55, ""}}));
}

TEST(Anschlusseingaben, ListTextUnderMessage155) {
    Anschlussseite s = seiteA();
    s.daten[2] = "";
    maß(s, "dh", "20");
    maß(s, "L2", "41");
    const Anschlussbefund b = prüfeanschlussdaten(s, zweiträgerregeln);
    const auto text = [](int16_t n) { return "Meldung " + std::to_string(n); };
    EXPECT_EQ(befundtext(b, text), "\r\nMeldung 47 Gurte\r\nMeldung 55\r\nMeldung 183");
}

TEST(Anschlusseingaben, SingleGirderRefusesOnePairAndCellsThatAreNoNumber) {
    const struct {
        const char* name;
        Anschlussseite (*seite)();
        std::function<void(Anschlussseite&)> ändern;
        int16_t meldung;
        Liste liste;
    } fälle[] = {
        {"one column, one pair",
         seiteA,
         [](auto& s) { s.löcher = std::vector<std::string>{"0"}, s.daten[0] = "1"; },
         67,
         {}},
        {"one pair each in two columns passes",
         zweiSpalten,
         [](auto& s) {
             s.löcher = std::vector<std::string>{"0"}, s.löcher2 = std::vector<std::string>{"0"};
             s.daten[0] = "1", s.daten[1] = "1";
         },
         0,
         {}},
        {"coordinate no number",
         seiteA,
         [](auto& s) { (*s.löcher)[3] = "1O5"; },
         155,
         {{2, " n"}, {45, ""}}},
        {"dimension no number",
         seiteA,
         [](auto& s) { maß(s, "TI", "16x"); },
         155,
         {{2, " TI"}, {51, ""}}},
        {"a lone sign is no number",
         seiteA,
         [](auto& s) { maß(s, "dw", "-"); },
         155,
         {{2, " dw"}, {55, ""}}},
        {"m above n",
         zweiSpalten,
         [](auto& s) {
             s.löcher = std::vector<std::string>{"-105", "105"};
             s.löcher2 = std::vector<std::string>{"-100", "-40", "40"}, s.daten[1] = "3";
         },
         155,
         {{2, " m"}}},
        {"m not whole", zweiSpalten, [](auto& s) { s.daten[1] = "1.5"; }, 155, {{2, " m"}}},
        {"m emptied, its grid kept",
         zweiSpalten,
         [](auto& s) { s.daten[1] = ""; },
         155,
         {{2, " m"}}},
        {"m differs from the grid",
         zweiSpalten,
         [](auto& s) { s.daten[1] = "3"; },
         155,
         {{2, " m"}}},
        {"second column no number",
         zweiSpalten,
         [](auto& s) { (*s.löcher2)[0] = "a"; },
         155,
         {{2, " m"}}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        Anschlussseite s = f.seite();
        f.ändern(s);
        const Anschlussbefund b = prüfeanschlussdaten(s, einträgerregeln);
        EXPECT_EQ(b.meldung, f.meldung);
        EXPECT_EQ(b.liste, f.liste);
        // TorvelDuo keeps its checks: none of these findings.
        Anschlussseite d = f.seite();
        f.ändern(d);
        const Liste duo = prüfeanschlussdaten(d, zweiträgerregeln).liste;
        EXPECT_TRUE(std::none_of(duo.begin(), duo.end(),
                                 [](const Prüfeintrag& e) { return e.meldung == 2; }));
    }
    // Both columns as laid out pass.
    Anschlussseite s = zweiSpalten();
    EXPECT_TRUE(prüfeanschlussdaten(s, einträgerregeln).bestanden());
}

TEST(Anschlusseingaben, PairCountKeys) {
    using F = Paarzahlfolge;
    const struct {
        const char* text;
        bool enter, zweiSpalten;
        F folge;
    } fälle[] = {
        {"16", false, false, F::meldung2}, {"2.5", false, false, F::meldung2},
        {"2,5", true, false, F::meldung2}, {"0", false, false, F::meldung2},
        {"", true, false, F::meldung2},    {"", false, false, F::nichts},
        {"1", true, false, F::meldung67},  {"1", false, false, F::nichts},
        {"1", true, true, F::nichts},      {"2", false, false, F::auslegen},
        {"15", true, true, F::auslegen},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.text) + (f.enter ? " Enter" : "") + (f.zweiSpalten ? " 2" : ""));
        EXPECT_EQ(paarzahltaste(f.text, f.enter, f.zweiSpalten), f.folge);
    }
}
