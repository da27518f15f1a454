#include <gtest/gtest.h>

#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Dialogs.h"
#include "project/compute/Statikeingaben.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::project;
using torvel::project::test::schreibe;

namespace {

const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";

std::string datei(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen) t += z + "\r\n";
    return t;
}

class Anschlusslesen : public ::testing::Test {
  protected:
    void SetUp() override { common::combodateisetzen(quelle / "TEXTE" / "Combo.D"); }
    Anschlusswerte lies(const std::vector<std::string>& zeilen, int16_t ktanschluss = 1,
                        int16_t krantyp = 1, bool* ok = nullptr) {
        schreibe(ordner.path() / "KtAnschluss2", datei(zeilen));
        Anschlusswerte w;
        w.masse = 1000;
        w.gleitfest = 9;
        w.Ft1 = {-1, -1};
        const bool gelesen =
            anschlusslesen(ordner.path(), 2, ktanschluss, core::zweiträgerkrantyp(krantyp), w,
                           common::combotextlesen);
        if (ok) *ok = gelesen;
        return w;
    }
    core::test::TempDir ordner;
    platform::ScriptedDialogs dialoge;
};

// Variant B crossing in Y with thread, four and two bolts, on a crane of type 1.
const std::vector<std::string> varb111 = {
    "Meier", "01.01.2026", "1.11", "4.02", "-150",
    "-50",   "50",         "150",  "-100", "100",
    "1",  // one column only
    "9",     "300",        "200",  "20",   "22",
    "37",    "40",         "58",   "25",   "30",   // BL BLm M dh dw L2 Lk Tc TI
    " 2 ",   " 2 ",        " 4 ",  " 3 ",  " 1 ",  // list codes
    "6",     " 1 ",        "5",    " 0 ",          // welds
    "160",   "1",          "2",    "3",    "4.5",
    "6",     "7",          "8",    "9",    "10",  // preload and bolt values
    " 11 ",  "12"};

}  // namespace

TEST(Statikbasiswerte, ClassTestLoadsAndWind) {
    std::array<std::string, 18> wert{};
    wert[1] = "20000";
    wert[7] = "1,1";
    wert[8] = "50";
    wert[9] = "0.3";
    wert[10] = "125";
    wert[11] = "110";
    wert[13] = "20";
    wert[14] = "12,5";
    wert[15] = "2.4";
    wert[16] = "2.2";
    struct Fall {
        const char* P;
        float faktor;
    };
    for (const Fall& f :
         {Fall{"P1", 1}, Fall{"p2", 1}, Fall{"P2", 1.15f}, Fall{"P3", 1.3f}, Fall{"P3 ", 1}}) {
        Statikbasiswerte w;
        w.windgeschwindigkeit = 7;
        statikbasiswerte(wert, f.P, false, w);
        EXPECT_FLOAT_EQ(w.klassenfaktor, f.faktor) << f.P;
        EXPECT_TRUE(w.halle);
        EXPECT_EQ(w.windgeschwindigkeit, 7);  // indoors the caller's value stands
    }
    Statikbasiswerte w;
    statikbasiswerte(wert, "P2", true, w);
    EXPECT_DOUBLE_EQ(w.span, 20000);
    EXPECT_FLOAT_EQ(w.risikobeiwert, 1.1f);
    EXPECT_FLOAT_EQ(w.prüflaststatisch, 1.25f);
    EXPECT_FLOAT_EQ(w.prüflastdynamisch, 1.1f);
    EXPECT_FALSE(w.halle);
    EXPECT_FLOAT_EQ(w.windgeschwindigkeit, 20);
    EXPECT_FLOAT_EQ(w.lastwindfläche, 12.5f);
    EXPECT_FLOAT_EQ(w.cwkran, 2.2f);
    EXPECT_FLOAT_EQ(w.cwlast, 2.4f);
    EXPECT_FLOAT_EQ(w.schienenkopf, 50);
    EXPECT_FLOAT_EQ(w.mü0, 0.3f);
    // Outdoors with empty wind entries: 0.
    wert[13] = wert[14] = wert[15] = wert[16] = "";
    w.windgeschwindigkeit = 7;
    statikbasiswerte(wert, "P1", true, w);
    EXPECT_EQ(w.windgeschwindigkeit, 0);
    EXPECT_EQ(w.cwkran, 0);
}

TEST_F(Anschlusslesen, SampleBoltedFile) {
    fs::copy_file(quelle / "ZPROJEKTE" / "Zweiträger" / "KtAnschluss",
                  ordner.path() / "KtAnschluss");
    Anschlusswerte w;
    w.masse = 500;
    ASSERT_TRUE(
        anschlusslesen(ordner.path(), 1, 0, core::Krantyp::zweiträger, w, common::combotextlesen));
    EXPECT_EQ(w.variante, 2);
    EXPECT_EQ(w.p, 4);
    EXPECT_EQ(w.m, 0);
    EXPECT_EQ(w.koordinaten, (std::vector<float>{-105, -35, 35, 105}));
    EXPECT_EQ(w.BL, 260);
    EXPECT_EQ(w.HS, 300);
    EXPECT_EQ(w.M, 20);
    EXPECT_EQ(w.masse, 500);  // variant A has no plate
    EXPECT_FLOAT_EQ(w.reibungszahl, 0.5f);
    EXPECT_FLOAT_EQ(w.lochfaktor, 1.1f);
    EXPECT_EQ(w.naht, (std::array<float, 3>{5, 4, 355}));
    EXPECT_FLOAT_EQ(w.vorspannung, 160);
    EXPECT_FLOAT_EQ(w.Ft1[0], 459.8554f);
    EXPECT_FLOAT_EQ(w.Ft2[0], 143.5298f);
    EXPECT_FLOAT_EQ(w.Ft1[1], 537.3398f);
    EXPECT_FLOAT_EQ(w.Ft2[1], 150.2056f);
    EXPECT_FLOAT_EQ(w.phin, 0.08259724f);
    EXPECT_EQ(w.nahtnachweis, 0);
    EXPECT_EQ(w.gleitfest, 0);
}

TEST_F(Anschlusslesen, CrossingConnectionWithTwoColumns) {
    bool ok = false;
    const Anschlusswerte w = lies(varb111, 1, 1, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(w.variante, 1);
    EXPECT_EQ(w.richtung, 1);
    EXPECT_EQ(w.p, 4);
    EXPECT_EQ(w.m, 2);
    EXPECT_EQ(w.koordinaten2, (std::vector<float>{-100, 100}));
    EXPECT_EQ(w.nureineSpalte, 1);
    // Type 1 with two columns: BL, BLm, then the bolt size.
    EXPECT_EQ(w.BL, 300);
    EXPECT_EQ(w.BLm, 200);
    EXPECT_EQ(w.HS, 200);
    EXPECT_EQ(w.M, 20);
    // Plate Tc x BLm x (BL + 2 dw) in mm³ of steel: 7.85 * 25 * 200 * (300 + 74) / 1e6 kg.
    EXPECT_NEAR(w.blechmasse, 14.6795, 1e-4);
    EXPECT_NEAR(w.masse, 1000 + 2 * 14.6795, 1e-3);
    EXPECT_FLOAT_EQ(w.reibungszahl, 0.4f);
    EXPECT_FLOAT_EQ(w.lochfaktor, 1.3f);
    EXPECT_EQ(w.naht, (std::array<float, 3>{6, 5, 235}));  // no weld-material line
    EXPECT_EQ(w.durchgeschweißt, (std::array<int16_t, 2>{1, 0}));
    EXPECT_EQ(w.vorspannung, 160);
    EXPECT_EQ(w.phin, 4.5f);
    EXPECT_EQ(w.Ft1, (std::array<float, 2>{7, 9}));
    EXPECT_EQ(w.Ft2, (std::array<float, 2>{8, 10}));
    EXPECT_EQ(w.gleitfest, 1);
    EXPECT_EQ(w.nahtnachweis, 1);
    EXPECT_EQ(w.steganschluss, 12);

    // A suspension crane stores no single-column flag.
    std::vector<std::string> hänge = varb111;
    hänge.erase(hänge.begin() + 10);
    const Anschlusswerte h = lies(hänge, 1, 3, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(h.nureineSpalte, 0);
    EXPECT_EQ(h.M, 20);
    EXPECT_EQ(h.steganschluss, 12);
}

TEST_F(Anschlusslesen, WeldedFileKeepsTheBoltValues) {
    for (const bool mitWerkstoff : {true, false}) {
        std::vector<std::string> d = {"Meier", "01.01.2026", "4", "5",   " 1 ",
                                      "6",     " 0 ",        "7", " 11 "};
        if (mitWerkstoff) d.push_back("355");
        bool ok = false;
        const Anschlusswerte w = lies(d, 0, 1, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(w.variante, 4);
        EXPECT_EQ(w.naht, (std::array<float, 3>{5, 6, mitWerkstoff ? 355.0f : 235.0f}));
        EXPECT_EQ(w.durchgeschweißt, (std::array<int16_t, 2>{1, 0}));
        EXPECT_EQ(w.steganschluss, 7);
        EXPECT_EQ(w.nahtnachweis, 1);
        EXPECT_EQ(w.gleitfest, 9);
        EXPECT_EQ(w.Ft1[0], -1);
        EXPECT_EQ(w.masse, 1000);
    }
}

TEST_F(Anschlusslesen, BrokenFilesKeepWhatWasNotRead) {
    bool ok = true;
    Anschlusswerte w = lies({}, 1, 1, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(w.variante, 0);

    // A garbled list code: the bolt pattern is read, the factors stay.
    std::vector<std::string> d = varb111;
    d[21] = "x";
    w = lies(d, 1, 1, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(w.M, 20);
    EXPECT_EQ(w.reibungszahl, 0);
    EXPECT_EQ(w.Ft1[0], -1);

    // A list code the list text file lacks: its message, and the factors stay.
    d = varb111;
    d[21] = " 9 ";
    w = lies(d, 1, 1, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(dialoge.wasShown("fehlt/missing"));
    EXPECT_EQ(w.vorspannung, 0);

    // Ending among the bolt values: welds read, preload and resistances not.
    d = std::vector<std::string>(varb111.begin(), varb111.begin() + 33);
    w = lies(d, 1, 1, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(w.naht[0], 6);
    EXPECT_EQ(w.Ft1[0], -1);
    EXPECT_EQ(w.gleitfest, 9);
}

namespace {

// A TorvelSolo file: code, count, coordinates, [flag], cells, then lists, welds, the ten
// values, nachweiscode, an empty web-connection line and no weld-material line.
std::vector<std::string> einträgerdatei(const std::string& code, const std::string& anzahl,
                                        const std::vector<std::string>& löcher,
                                        const std::vector<std::string>& zellen,
                                        const std::string& nachweis = " 0 ") {
    std::vector<std::string> d = {"Ott", "1.2.2026", code, anzahl};
    d.insert(d.end(), löcher.begin(), löcher.end());
    d.push_back(" " + std::to_string(zellen.size()) + " ");
    d.insert(d.end(), zellen.begin(), zellen.end());
    for (const char* z : {" 2 ", " 2 ", " 4 ", " 3 ", " 1 ", "6", " 1 ", "5", " 0 ", "160", "1",
                          "2", "3", "4.5", "6", "7", "8", "9", "10"})
        d.push_back(z);
    d.push_back(nachweis);
    d.push_back("");
    return d;
}

// BL 100, HS 300, M 20, dh 22, dw 30, L2 20, Lk 40, Tc 20, TI 16, tw 2.
const std::vector<std::string> zellenA = {"100", "300", "20", "40", "30",
                                          "20",  "40",  "20", "16", "2"};

}  // namespace

TEST_F(Anschlusslesen, SingleGirderPlatesCodesAndFlags) {
    const auto liesE = [this](const std::vector<std::string>& d, int16_t kt, int16_t krantyp,
                              bool* ok) {
        schreibe(ordner.path() / "KtAnschluss", datei(d));
        Anschlusswerte w;
        w.masse = 1000;
        w.richtung = 9;
        w.nureineSpalte = 9;
        *ok = anschlusslesen(ordner.path(), 1, kt, core::einträgerkrantyp(krantyp), w,
                             common::combotextlesen, einträgerlesen);
        return w;
    };
    bool ok = false;
    // Two plates: 7.85 · 20 · 300 · 2 · (100 + 2 · 30) / 10⁶ = 15.072 kg, also for variant A.
    Anschlusswerte w = liesE(einträgerdatei("2", "2", {"-50", "50"}, zellenA), 0, 0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(w.masse, 1015.072, 1e-3);
    EXPECT_EQ(w.variante, 2);
    EXPECT_EQ(w.richtung, 0);
    EXPECT_EQ(w.nureineSpalte, 0);
    EXPECT_EQ(w.HS, 300);
    EXPECT_EQ(w.M, 20);
    EXPECT_FLOAT_EQ(w.reibungszahl, 0.4f);
    EXPECT_FLOAT_EQ(w.lochfaktor, 1.3f);
    EXPECT_FLOAT_EQ(w.vorspannung, 160);
    EXPECT_FLOAT_EQ(w.phin, 4.5f);
    EXPECT_EQ(w.Ft1, (std::array<float, 2>{7, 9}));
    EXPECT_EQ(w.Ft2, (std::array<float, 2>{8, 10}));
    // The empty web-connection line reads as 0; no weld-material line gives 235.
    EXPECT_EQ(w.steganschluss, 0);
    EXPECT_EQ(w.naht, (std::array<float, 3>{6, 5, 235}));
    // TorvelDuo's rule adds no plate for variant A.
    schreibe(ordner.path() / "KtAnschluss",
             datei(einträgerdatei("2", "2", {"-50", "50"}, zellenA)));
    Anschlusswerte d;
    d.masse = 1000;
    ASSERT_TRUE(
        anschlusslesen(ordner.path(), 1, 0, core::Krantyp::zweiträger, d, common::combotextlesen));
    EXPECT_EQ(d.masse, 1000);

    // Connection type 1 (no "HS"): no plates. Its "Y-Richt" file carries the flag line, also
    // for the suspension crane (type 2).
    std::vector<std::string> z1(zellenA.begin(), zellenA.end());
    z1.erase(z1.begin() + 1);
    std::vector<std::string> y = einträgerdatei("1.11", "2", {"-50", "50", "1"}, z1);
    w = liesE(y, 1, 2, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(w.masse, 1000);
    EXPECT_EQ(w.variante, 1);
    EXPECT_EQ(w.richtung, 1);
    EXPECT_EQ(w.nureineSpalte, 1);
    EXPECT_EQ(w.M, 20);

    struct Code {
        const char* text;
        int16_t variante, richtung;
    };
    for (const Code& c : {Code{"2.21", 2, 2}, Code{"1.1", 1, 1}, Code{"3", 3, 0}}) {
        const bool flag = c.richtung == 1;
        w = liesE(einträgerdatei(c.text, "2",
                                 flag ? std::vector<std::string>{"-50", "50", " 0 "}
                                      : std::vector<std::string>{"-50", "50"},
                                 z1),
                  1, 0, &ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(w.variante, c.variante) << c.text;
        EXPECT_EQ(w.richtung, c.richtung) << c.text;
    }

    // 3.02, just below 3.02 in single precision: three and two pairs.
    w = liesE(einträgerdatei("2", "3.02", {"-100", "0", "100", "-50", "50"},
                             {"100", "80", "300", "20", "22", "30", "20", "40", "20", "16", "2"}),
              0, 0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(w.p, 3);
    EXPECT_EQ(w.m, 2);
    EXPECT_EQ(w.koordinaten2, (std::vector<float>{-50, 50}));
    EXPECT_EQ(w.BLm, 80);

    struct Nachweis {
        const char* code;
        int16_t naht, gleit;
    };
    for (const Nachweis& n :
         {Nachweis{" 10 ", 0, 1}, Nachweis{" 11 ", 1, 1}, Nachweis{" 1 ", 1, 0}}) {
        w = liesE(einträgerdatei("2", "2", {"-50", "50"}, zellenA, n.code), 0, 0, &ok);
        EXPECT_TRUE(ok) << n.code;
        EXPECT_EQ(w.nahtnachweis, n.naht) << n.code;
        EXPECT_EQ(w.gleitfest, n.gleit) << n.code;
    }
}

TEST_F(Anschlusslesen, SingleGirderOversizeFilesStopQuietly) {
    const auto liesE = [this](const std::vector<std::string>& d) {
        schreibe(ordner.path() / "KtAnschluss", datei(d));
        Anschlusswerte w;
        w.masse = 1000;
        w.vorspannung = -1;
        const bool ok = anschlusslesen(ordner.path(), 1, 0, core::Krantyp::einträgerUntergurtkatze,
                                       w, common::combotextlesen, einträgerlesen);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(w.koordinaten.empty());
        EXPECT_EQ(w.masse, 1000);
        EXPECT_EQ(w.vorspannung, -1);
        return w;
    };
    std::vector<std::string> sechzehn;
    for (int i = 0; i < 16; ++i) sechzehn.push_back(std::to_string(i * 50));
    EXPECT_EQ(liesE(einträgerdatei("2", "16", sechzehn, zellenA)).variante, 2);
    std::vector<std::string> vierzehn = zellenA;
    vierzehn.insert(vierzehn.end(), {"1", "2", "3", "4"});
    liesE(einträgerdatei("2", "2", {"-50", "50"}, vierzehn));
    // Garbled: a coordinate that is no number.
    liesE(einträgerdatei("2", "2", {"-50", "x"}, zellenA));
    // Missing file: nothing changes.
    fs::remove(ordner.path() / "KtAnschluss");
    Anschlusswerte w;
    w.masse = 1000;
    w.variante = 7;
    EXPECT_FALSE(anschlusslesen(ordner.path(), 1, 0, core::Krantyp::einträgerUntergurtkatze, w,
                                common::combotextlesen, einträgerlesen));
    EXPECT_EQ(w.variante, 7);
    EXPECT_EQ(w.masse, 1000);
}
