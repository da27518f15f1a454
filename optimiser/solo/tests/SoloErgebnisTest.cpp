#include <gtest/gtest.h>

#include <cstdlib>

#include "SoloFaelle.h"
#include "core/Rueckgabezeile.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/tests/Prozess.h"
#include "optimiser/solo/SoloErgebnis.h"

namespace torvel::optimiser::solo {
namespace {

TEST(SoloWritefm, IntegersWithAPointOthersWithTwoDecimals) {
    struct Fall {
        float x;
        const char* text;
    } faelle[] = {
        {1500.0f, " 1500."},     {12.0f, "   12."},     {12.5f, "   12.50"},
        {-235.0f, " -235."},     {235.0f, "  235."},    {0.0f, "    0."},
        {0.25f, "    0.25"},     {-0.5f, "   -0.50"},   {99999.0f, "99999."},
        {123456.0f, "******"},   {-12345.0f, "******"}, {12345.67f, "12345.67"},
        {123456.7f, "********"}, {3.0e9f, "********"},
    };
    for (const auto& f : faelle) EXPECT_EQ(WRITEFM(f.x), f.text) << f.x;
    // The double-girder form keeps its six columns without a point.
    EXPECT_EQ(optimiser::WRITEFM(1500.0f), "  1500");
}

TEST(SoloRueckgabe, SevenSignificantDigitsInFifteenColumns) {
    struct Fall {
        float x;
        const char* text;
    } faelle[] = {
        {3.0f, "   3.000000    "},        {1.186739f, "   1.186739    "},
        {-1.0f, "  -1.000000    "},       {500.0f, "   500.0000    "},
        {0.1f, "  0.1000000    "},        {9999999.0f, "   9999999.    "},
        {0.0f, "  0.0000000E+00"},        {0.05f, "  0.5000000E-01"},
        {12345678.0f, "  0.1234568E+08"}, {-4.0f, "  -4.000000    "},
    };
    for (const auto& f : faelle) EXPECT_EQ(core::rückgabezahl(f.x), f.text) << f.x;
    EXPECT_EQ(soloErgebniszeile(3.0f, 1.186739f), "    3.000000       1.186739    ");
    EXPECT_EQ(soloFehlerzeile(-2.0f, 0.0f), "   -2.000000      ");
    EXPECT_EQ(soloFehlerzeile(-3.0f, 0.0f), "   -3.000000      ");
    EXPECT_EQ(soloFehlerzeile(-4.0f, 1.5f), "   -4.000000       1.500000    ");
}

// Code 2 design with one stiffener; section values chosen to show the forms.
struct Fall {
    test::Regelbau b{2};
    Entwurf e;
    Endwerte w;
    Fall() {
        b.liste(1, {620}).liste(2, {5}).liste(3, {320}).liste(4, {8}).liste(5, {300});
        b.liste(6, {12.5f});
        b.steifen(9, 25, {60, 6, 0, 10});
        auto& r = b.r;
        r.schottdicke = 6;
        r.schottabstand = 2500;
        r.schotthmass = 100;
        r.materialzahl1 = 2;
        r.materialname1(1) = "S235JR";
        r.materialname1(2) = "S355J2";
        r.materialname2(1) = "S355J2+N";
        r.fynaht = 235;
        r.doppelkehl = 1;
        r.ugurtdurchgeschweisst = 0;
        r.zguete = "Z25";
        r.gammasug = 1.1f;
        Indexvektor v = test::index({1, 1, 1, 1, 1, 1, 2, 1, 1});
        GRNAM(r, v, 160.0f, e);
        w.anahtog = 3.5f;
        w.anahtug = 4.0f;
        w.fynaht = 355;  // the weld metal proved, not the rules' 235
        w.bearbeiter = "   ";
        w.datum = "18.12.2026";
        auto& q = w.q;
        q.flaeche = 12360;
        q.AY = 6000;
        q.AZ = 6200;
        q.IT = 1.5e9f;
        q.IY = 8.0154e8f;
        q.IZ = 2.5e8f;
        q.apsi = 5e-7f;
        q.YS = 1e-7f;
        q.ZS = 350;
        q.YM = 0;
        q.ZM = -12.5f;
        q.spannungspunktzahl = 2;
        for (int p = 1; p <= 2; ++p)
            for (int j = 1; j <= 7; ++j) q.spannungspunkte(j, p) = 0.125f * j + p;
    }
};

TEST(SoloTraegerdatei, LinesOfTheGirderFile) {
    Fall f;
    const std::vector<std::string> erwartet = {
        "    2",           "    0.",          "  320.",
        "    8.",          "  300.",          "   12.50",
        "  620.",          "    5.",          "  160.",
        "    1",           "    1",           "   25.",
        "   60.",          "    6.",          "    0.",
        "    6.",          " 2500.",          "    3.50",
        "    4.",          "  100.",          " \"S355J2\"",
        " \"S355J2+N\"",   " -355.",          "  355.",
        "    1",           "    0",           " \"Z25\"",
        "    1.10",        " \"\"",           "",
        " \"18.12.2026\"", "    2",           " 0.00000000E+00",
        " 0.12360000E+05", " 0.60000000E+04", " 0.62000000E+04",
        " 0.15000000E+10", " 0.80153997E+09", " 0.25000000E+09",
        " 0.00000000E+00", "-0.35000000E+03", " 0.00000000E+00",
        " 0.00000000E+00", "-0.12500000E+02", "    1",
        "    0",           "    0",           "    0",
        "    0",           " 0.11250000E+01", " 0.12500000E+01",
        " 0.13750000E+01", " 0.15000000E+01", " 0.16250000E+01",
        " 0.17500000E+01", " 0.18750000E+01", " 0.21250000E+01",
        " 0.22500000E+01", " 0.23750000E+01", " 0.25000000E+01",
        " 0.26250000E+01", " 0.27500000E+01", " 0.28750000E+01"};
    const auto zeilen = ERGEBNISSPEICHER(f.b.r, f.e, f.w);
    ASSERT_EQ(zeilen.size(), erwartet.size());
    // The weld metal is the one the welds were proved with (355 under plates both S355, over
    // the rules' 235); with the flange of S235JR the welds are proved with 235, and so written.
    for (std::size_t i = 0; i < zeilen.size(); ++i) EXPECT_EQ(zeilen[i], erwartet[i]) << i;
    Fall s235;
    s235.e.index(7) = 1;
    s235.w.fynaht = 235;
    const auto gemischt = ERGEBNISSPEICHER(s235.b.r, s235.e, s235.w);
    ASSERT_EQ(gemischt.size(), erwartet.size());
    EXPECT_EQ(gemischt[20], " \"S235JR\"");
    EXPECT_EQ(gemischt[22], " -235.");
    EXPECT_EQ(gemischt[23], "  235.");

    // Without stiffeners the count is 0 and the diaphragm thickness follows at once.
    test::Regelbau ohne(1);
    ohne.r = f.b.r;
    ohne.r.querschnittstyp = 1;
    ohne.r.steifennummer(1) = 0;
    const auto z = ERGEBNISSPEICHER(ohne.r, f.e, f.w);
    EXPECT_EQ(z[9], "    0");
    EXPECT_EQ(z[10], "    6.");
    EXPECT_EQ(z.size(), erwartet.size() - 5);
}

TEST(SoloTraegerdatei, WrittenWholeWithCrLfOrNotAtAll) {
    core::test::TempDir dir;
    Fall f;
    const auto pfad = dir / "Girder2";
    {
        Traegerdatei d(pfad);
        ASSERT_TRUE(d.offen());
        ASSERT_TRUE(d.schreibe(f.b.r, f.e, f.w));
    }
    const std::string text = optimiser::test::liesDatei(pfad);
    EXPECT_EQ(text.substr(0, 15), "    2\r\n    0.\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 63);

    // A failing write leaves the old file and no temporary one.
    ::setenv("TORVELOPTSOLO_TRAEGERDATEIFEHLER", "1", 1);
    {
        Traegerdatei d(pfad);
        EXPECT_FALSE(d.schreibe(f.b.r, f.e, f.w));
    }
    ::unsetenv("TORVELOPTSOLO_TRAEGERDATEIFEHLER");
    EXPECT_EQ(optimiser::test::liesDatei(pfad), text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A folder that does not exist cannot take it.
    EXPECT_FALSE(Traegerdatei(dir / "fehlt" / "Girder2").offen());
}

}  // namespace
}  // namespace torvel::optimiser::solo

namespace torvel::optimiser::solo {
namespace {

TEST(SoloDateinamen, GirderFileWithoutExtension) {
    struct Fall {
        int n;
        bool ohne;
        const char* name;
    } faelle[] = {
        {3, false, "/w/My Data/regelwerte3.dat"},     {12, false, "/w/My Data/regelwerte12.dat"},
        {112, false, "/w/My Data/regelwerte112.dat"}, {3, true, "/w/My Data/regelwerte3"},
        {12, true, "/w/My Data/regelwerte12"},        {112, true, "/w/My Data/regelwerte112"}};
    for (const auto& f : faelle)
        EXPECT_EQ(FILENAME("/w/My Data/", f.n, "regelwerte", f.ohne), f.name);
    EXPECT_EQ(FILENAME("/w/", 0, SOLORUECKGABENAME), "/w/EOPTRückgabefile0.dat");
}

}  // namespace
}  // namespace torvel::optimiser::solo
