#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/files/Anschlussdatei.h"
#include "project/tests/Dateitext.h"

using namespace torvel::project;
using torvel::core::test::TempDir;
using torvel::database::Lesestand;
using torvel::project::test::lies;
using torvel::project::test::schreibe;
namespace fs = std::filesystem;

namespace {

std::string zeilen(std::initializer_list<std::string> z) {
    std::string text;
    for (const std::string& zeile : z) text += zeile + "\r\n";
    return text;
}

// Variant A with nuts, connection type 0, four rows in one column, BL 200, HS 500, dw 30,
// Tc 20; the bolt values as the writer's caller computed them.
KtAnschluss variantA() {
    KtAnschluss a;
    a.satz.bearbeiter = "Meier, K.";
    a.satz.datum = "17.12.2026";
    a.satz.code = {2, 0, 0};
    a.satz.löcher = {"-105", "-35", "35", "105"};
    a.satz.maße = {"200", "500", "20", "22", "30", "20", "40", "20", "16", "2"};
    a.listen = {1, 2, 3, 1, 1};
    a.gurtnaht = "5";
    a.gurtdurch = 0;
    a.stegnaht = "4,5";
    a.stegdurch = 1;
    a.vorspannung = 150;
    a.werte.steifigkeit = {869471.4f, 13740000.0f, 1100.841f, 0.1329151f};
    a.werte.grenzen.FVmax = 154.35f;
    a.werte.grenzen.Ft1 = {370.7608f, 415.9024f};
    a.werte.grenzen.Ft2 = {148.6257f, 155.5386f};
    a.gleit = 1;
    a.steganschluss = "";
    return a;
}

const std::string kopfA = zeilen({"Meier?? K.", "17.12.2026"});
// The tail after the dimension row of variantA (values in the writer's order: FV, cS, A, cP,
// Φn, FV,max, Ft1(1), Ft2(1), Ft1(2), Ft2(2)).
const std::string schwanzA = zeilen({" 1 ", " 2 ", " 3 ", " 1 ", " 1 ", "5", " 0 ", "4.5", " 1 ",
                                     "150", "869471.4", "1100.841", "1.374E+07", "0.1329151",
                                     "154.35", "370.7608", "148.6257", "415.9024", "155.5386"});

}  // namespace

TEST(Anschlussdatei, EdgeCasesByteExactAndReadBack) {
    struct Fall {
        const char* name;
        KtAnschluss datei;
        std::string bytes;
    };
    std::vector<Fall> fälle;
    {
        // Code 2, count 4, ten columns; flags 10: "Gleit" on, "NahtNw" off; old edition.
        KtAnschluss a = variantA();
        fälle.push_back({"A nut", a,
                         kopfA +
                             zeilen({"2", "4", "-105", "-35", "35", "105", " 10 ", "200", "500",
                                     "20", "22", "30", "20", "40", "20", "16", "2"}) +
                             schwanzA + zeilen({" 10 ", "0"})});
    }
    {
        // Code 2.01, count 4.02 with two more coordinate lines and "BLm": eleven columns;
        // flags 1: "NahtNw" on; the 2025 edition adds the weld material.
        KtAnschluss a = variantA();
        a.satz.code = {2, 0, 1};
        a.satz.löcher2 = {"-40", "40"};
        a.satz.maße = {"200", "150", "500", "20", "22", "30", "20", "24", "0", "20", "4"};
        a.gleit = 0;
        a.nahtnw = 1;
        a.steganschluss = "3";
        a.nahtmaterial = "355";
        fälle.push_back({"A thread two columns 2025", a,
                         kopfA + zeilen({"2.01", "4.02", "-105", "-35", "35",  "105", "-40",
                                         "40",   " 11 ", "200",  "150", "500", "20",  "22",
                                         "30",   "20",   "24",   "0",   "20",  "4"}) +
                             schwanzA + zeilen({" 1 ", "3", "355"})});
    }
    {
        // Type 1, "Y-Richt", threaded, variant B: 1.11 and the flag line after the holes.
        KtAnschluss a = variantA();
        a.satz.code = {1, 1, 1};
        a.satz.löcher = {"-60", "60"};
        a.satz.nureineSpalte = 1;
        a.satz.maße = {"180", "20", "22", "30", "20", "48", "0", "20", "40", "10", "4"};
        fälle.push_back({"B Y thread", a,
                         kopfA +
                             zeilen({"1.11", "2", "-60", "60", " 1 ", " 11 ", "180", "20", "22",
                                     "30", "20", "48", "0", "20", "40", "10", "4"}) +
                             schwanzA + zeilen({" 10 ", "0"})});
        // "X-Richt": 1.21 and no flag line.
        a.satz.code = {1, 2, 1};
        a.satz.nureineSpalte = 0;
        fälle.push_back({"B X thread", a,
                         kopfA +
                             zeilen({"1.21", "2", "-60", "60", " 11 ", "180", "20", "22", "30",
                                     "20", "48", "0", "20", "40", "10", "4"}) +
                             schwanzA + zeilen({" 10 ", "0"})});
        // A suspension crane has no flag line, also in direction Y.
        a.satz.code = {1, 1, 0};
        a.satz.nureineSpalte = 0;
        a.flagzeile = false;
        fälle.push_back({"B Y suspension crane", a,
                         kopfA +
                             zeilen({"1.1", "2", "-60", "60", " 11 ", "180", "20", "22", "30", "20",
                                     "48", "0", "20", "40", "10", "4"}) +
                             schwanzA + zeilen({" 10 ", "0"})});
    }
    {
        // TorvelSolo, section types 100 to 200: the web-connection weld is an empty line; the
        // weld material follows in either edition.
        KtAnschluss a = variantA();
        a.steganschluss = "7";
        a.steganschlussleer = true;
        a.nahtmaterial = "235";
        fälle.push_back({"A empty web connection", a,
                         kopfA +
                             zeilen({"2", "4", "-105", "-35", "35", "105", " 10 ", "200", "500",
                                     "20", "22", "30", "20", "40", "20", "16", "2"}) +
                             schwanzA + zeilen({" 10 ", "", "235"})});
    }
    {
        // Welded: the welds, the web-connection weld, the bare "NahtNw" flag and the weld
        // material, which the welded form always carries.
        KtAnschluss a;
        a.satz.bearbeiter = "Ott";
        a.satz.datum = "1.2.2026";
        a.satz.code = {4, 0, 0};
        a.gurtnaht = "5";
        a.gurtdurch = 1;
        a.stegnaht = "";
        a.steganschluss = "3";
        a.nahtnw = 1;
        a.nahtmaterial = "235";
        fälle.push_back(
            {"D welded", a,
             zeilen({"Ott", "1.2.2026", "4", "5", " 1 ", "0", " 0 ", "3", " 1 ", "235"})});
    }

    TempDir tmp;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const fs::path datei = tmp / "KtAnschluss";
        ASSERT_TRUE(anschlussschreiben(datei, f.datei));
        EXPECT_EQ(lies(datei), f.bytes);

        const Anschlusslesung l = anschlussdatenlesen(datei, f.datei.flagzeile);
        EXPECT_EQ(l.stand, Anschlussstand::vollständig);
        const KtAnschluss& g = l.datei;
        EXPECT_EQ(g.satz.bearbeiter, f.datei.satz.bearbeiter);
        EXPECT_EQ(g.satz.code.variante, f.datei.satz.code.variante);
        EXPECT_EQ(g.satz.code.richtung, f.datei.satz.code.richtung);
        EXPECT_EQ(g.satz.code.gewinde, f.datei.satz.code.gewinde);
        EXPECT_EQ(g.satz.löcher, f.datei.satz.löcher);
        EXPECT_EQ(g.satz.löcher2, f.datei.satz.löcher2);
        EXPECT_EQ(g.satz.nureineSpalte, f.datei.satz.nureineSpalte);
        EXPECT_EQ(g.satz.maße, f.datei.satz.maße);
        EXPECT_EQ(g.gurtnaht, "5");
        EXPECT_EQ(g.gurtdurch, f.datei.gurtdurch);
        EXPECT_EQ(g.stegdurch, f.datei.stegdurch);
        EXPECT_EQ(g.nahtnw, f.datei.nahtnw);
        EXPECT_EQ(g.gleit, f.datei.gleit);
        EXPECT_EQ(g.nahtmaterial, f.datei.nahtmaterial.value_or("235"));
        EXPECT_EQ(g.steganschlussleer, f.datei.steganschlussleer);
        if (f.datei.satz.code.variante == 4) continue;
        EXPECT_EQ(g.listen, f.datei.listen);
        EXPECT_EQ(g.stegnaht, "4.5");
        EXPECT_EQ(l.vorspannungtext, "150");
        EXPECT_EQ(l.FVmaxtext, "154.35");
        EXPECT_FLOAT_EQ(g.werte.steifigkeit.cP, 13740000.0f);
        EXPECT_FLOAT_EQ(g.werte.grenzen.Ft2[1], 155.5386f);
    }
}

TEST(Anschlussdatei, OldEditionFilesShow235AndShortFilesKeepWhatWasRead) {
    TempDir tmp;
    const fs::path datei = tmp / "KtAnschluss";
    // A bolted file of the old edition ends with the web-connection weld.
    schreibe(datei, kopfA +
                        zeilen({"2", "1", "0", " 10 ", "200", "500", "20", "22", "30", "20", "40",
                                "20", "16", "2"}) +
                        schwanzA + zeilen({" 11 ", "6"}));
    Anschlusslesung l = anschlussdatenlesen(datei);
    EXPECT_EQ(l.stand, Anschlussstand::vollständig);
    EXPECT_EQ(l.datei.nahtmaterial, "235");
    EXPECT_EQ(l.datei.gleit, 1);
    EXPECT_EQ(l.datei.nahtnw, 1);
    EXPECT_EQ(l.datei.steganschluss, "6");

    // Cut in the middle of the limit forces: the lists, welds and preload stay read.
    schreibe(datei, kopfA + zeilen({"2",   "1",   "0",   " 10 ",     "200",      "500", "20",
                                    "22",  "30",  "20",  "40",       "20",       "16",  "2",
                                    " 1 ", " 2 ", " 3 ", " 1 ",      " 1 ",      "5",   " 0 ",
                                    "4",   " 0 ", "150", "869471.4", "1100.841", "x"}));
    l = anschlussdatenlesen(datei);
    EXPECT_EQ(l.stand, Anschlussstand::vorspannung);
    EXPECT_EQ(l.vorspannungtext, "150");
    EXPECT_EQ(l.datei.listen[2], 3);
    EXPECT_FALSE(l.datei.nahtmaterial);

    // A record of the database ends after its dimension row.
    schreibe(datei, lies(fs::path(TORVEL_SOURCE_DIR) / "data/DATENBANK/Anschluss/Seitl M20 A"));
    l = anschlussdatenlesen(datei);
    EXPECT_EQ(l.satzstand, Lesestand::vollständig);
    EXPECT_EQ(l.stand, Anschlussstand::satz);

    EXPECT_EQ(anschlussdatenlesen(tmp / "fehlt").stand, Anschlussstand::keiner);
}

TEST(Anschlussdatei, FailedWritesKeepTheOldFile) {
    TempDir tmp;
    const fs::path datei = tmp / "KtAnschluss";
    schreibe(datei, "alt\r\n");

    // Undefined bolt values are never stored.
    KtAnschluss a = variantA();
    a.werte.grenzen.Ft2[0] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(anschlussschreiben(datei, a));
    a = variantA();
    a.werte.steifigkeit.phin = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(anschlussschreiben(datei, a));
    EXPECT_EQ(lies(datei), "alt\r\n");

    // A write that fails half-way (here a file-size limit, which holds for every user).
    a = variantA();
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = alt;
    knapp.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const bool geschrieben = anschlussschreiben(datei, a);
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(lies(datei), "alt\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);

    // A missing project folder.
    EXPECT_FALSE(anschlussschreiben(tmp / "fehlt" / "KtAnschluss", variantA()));
}

TEST(Anschlussdatei, PlateMassByHand) {
    TempDir tmp;
    const fs::path datei = tmp / "KtAnschluss";
    const auto masse = [&](const KtAnschluss& a) {
        EXPECT_TRUE(anschlussschreiben(datei, a));
        return anschlussmasselesen(tmp.path());
    };
    // (200 + 2·30) · 500 · 20 · 7.85 / 10⁶ = 20.41 kg.
    KtAnschluss a = variantA();
    EXPECT_NEAR(masse(a), 20.41, 1e-4);
    // Threaded hole: the edge stays dw = 30, the thickness is TI = 16:
    // 260 · 500 · 16 · 7.85 / 10⁶ = 16.328 kg (the edge is not L2 = 20).
    a.satz.code.gewinde = 1;
    a.satz.maße = {"200", "500", "20", "22", "30", "20", "24", "0", "16", "4"};
    EXPECT_NEAR(masse(a), 16.328, 1e-4);
    // Two columns: BLm shifts HS, dw and Tc by one: (240 + 2·36) · 400 · 25 · 7.85 / 10⁶
    // = 24.492 kg.
    a = variantA();
    a.satz.löcher2 = {"0"};
    a.satz.maße = {"240", "120", "400", "24", "26", "36", "20", "40", "25", "11", "2"};
    EXPECT_NEAR(masse(a), 24.492, 1e-4);
    // Type 1 and welded: 0.
    a = variantA();
    a.satz.code = {2, 2, 0};
    a.satz.maße = {"180", "20", "22", "30", "20", "40", "20", "16", "2"};
    EXPECT_EQ(masse(a), 0);
    a.satz.code = {4, 0, 0};
    a.nahtmaterial = "235";
    EXPECT_EQ(masse(a), 0);
    fs::remove(datei);
    EXPECT_EQ(anschlussmasselesen(tmp.path()), 0);
    // Found whatever the case of its name.
    EXPECT_TRUE(anschlussschreiben(tmp / "ktanschluss", variantA()));
    EXPECT_NEAR(anschlussmasselesen(tmp.path()), 20.41, 1e-4);
}

// Both readers take the bytes of the file they found from the source handed in: a report run's
// read made before the file changed.
TEST(Anschlussdatei, ReadersTakeTheBytesOfTheSourceHandedIn) {
    TempDir tmp;
    ASSERT_TRUE(anschlussschreiben(tmp / "ktanschluss", variantA()));
    const std::string früher = lies(tmp / "ktanschluss");
    KtAnschluss geschweißt = variantA();
    geschweißt.satz.code = {4, 0, 0};
    geschweißt.nahtmaterial = "235";
    ASSERT_TRUE(anschlussschreiben(tmp / "ktanschluss", geschweißt));
    std::vector<fs::path> gefragt;
    const torvel::core::Bytequelle lauf = [&](const fs::path& datei) -> std::optional<std::string> {
        gefragt.push_back(datei);
        return früher;
    };

    // (200 + 2·30) · 500 · 20 · 7.85 / 10⁶ = 20.41 kg from the earlier bytes; 0 from the file.
    EXPECT_NEAR(anschlussmasselesen(tmp.path(), lauf), 20.41, 1e-4);
    EXPECT_EQ(anschlussmasselesen(tmp.path()), 0);
    const Anschlusslesung l = anschlussdatenlesen(tmp / "KtAnschluss", true, lauf);
    EXPECT_EQ(l.satzstand, Lesestand::vollständig);
    EXPECT_EQ(l.datei.satz.code.variante, variantA().satz.code.variante);
    EXPECT_EQ(anschlussdatenlesen(tmp / "KtAnschluss").datei.satz.code.variante, 4);
    EXPECT_EQ(gefragt, (std::vector<fs::path>{tmp / "ktanschluss", tmp / "ktanschluss"}));

    // A source without the file: nothing read.
    const torvel::core::Bytequelle keine = [](const fs::path&) {
        return std::optional<std::string>();
    };
    EXPECT_EQ(anschlussmasselesen(tmp.path(), keine), 0);
    EXPECT_EQ(anschlussdatenlesen(tmp / "KtAnschluss", true, keine).satzstand, Lesestand::nichts);
}

TEST(Anschlussdatei, EveryShippedRecordLoads) {
    const fs::path ordner = fs::path(TORVEL_SOURCE_DIR) / "data/DATENBANK/Anschluss";
    int anzahl = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner)) {
        SCOPED_TRACE(e.path().filename().string());
        const Anschlusslesung l = anschlussdatenlesen(e.path());
        EXPECT_EQ(l.satzstand, Lesestand::vollständig);
        const auto& s = l.datei.satz;
        EXPECT_GE(s.löcher.size(), 2u);
        const auto köpfe =
            torvel::database::maßköpfe(s.code.art(), !s.löcher2.empty(), s.code.variante);
        EXPECT_EQ(s.maße.size(), köpfe.size());
        ++anzahl;
    }
    EXPECT_GT(anzahl, 0);
}
