#include <gtest/gtest.h>

#include "core/Fortran.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/tests/Prozess.h"

namespace torvel::optimiser {
namespace {

using core::test::TempDir;
namespace fs = std::filesystem;

TEST(Dateiname, FolderBaseNumberAndExtensionWithoutLimit) {
    struct Fall {
        std::string ordner;
        int nummer;
        std::string basis, erwartet;
    } faelle[] = {
        {"/w/Opt Daten/", 7, "regelwerte", "/w/Opt Daten/regelwerte7.dat"},
        {"/w/", 7, "regelWstwerte", "/w/regelWstwerte7.dat"},
        {"/w/", 35, "regelwerte", "/w/regelwerte35.dat"},
        {"/w/", 113, "Girder", "/w/Girder113.dat"},
        {"/w/   ", 0, "auftragswerte  ", "/w/auftragswerte0.dat"},
        {"/w/", 0, RUECKGABENAME, "/w/ZOPTRückgabefile0.dat"},
    };
    for (const auto& f : faelle) EXPECT_EQ(FILENAME(f.ordner, f.nummer, f.basis), f.erwartet);

    // A long folder keeps its digits and extension.
    const std::string lang = "/" + std::string(249, 'a') + "/";
    EXPECT_EQ(FILENAME(lang, 13, "regelWstwerte"), lang + "regelWstwerte13.dat");
}

TEST(Uebergabe, FolderRecordReadWholeCodeRecordAsInteger) {
    TempDir dir;
    const auto datei = dir / "ZOPTÜbergabe.dat";
    test::schreibeDatei(datei, "/home/a,b/Opt?Daten/\r\n 13 \r\n");
    const auto u = leseUebergabe(datei);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->ORDNER, "/home/a,b/Opt Daten/");
    EXPECT_EQ(u->QUERSCHNITTSTYP.wert(), 13);
    EXPECT_EQ(argumentPfad("/tmp/Opt?Daten/ZOPTÜbergabe.dat"), "/tmp/Opt Daten/ZOPTÜbergabe.dat");

    const std::string kaputt[] = {"", "/w/\r\n", "\r\n13\r\n", "/w/\r\nabc\r\n", "/w/\r\n1.5\r\n"};
    for (const auto& text : kaputt) {
        test::schreibeDatei(datei, text);
        EXPECT_FALSE(leseUebergabe(datei)) << text;
    }
    // A missing transfer file is not created by the attempt.
    EXPECT_FALSE(leseUebergabe(dir / "fehlt.dat"));
    EXPECT_FALSE(fs::exists(dir / "fehlt.dat"));
}

TEST(Rueckgabe, RecordReadsBackAndReplacesALeftover) {
    TempDir dir;
    const auto datei = dir / "ZOPTRückgabefile0.dat";
    test::schreibeDatei(datei, "alt alt alt\r\n");
    ASSERT_TRUE(schreibeRueckgabe(datei, -1.0f, 0.0f));
    const std::string text = test::liesDatei(datei);
    EXPECT_EQ(text, " -0.10000000E+01  0.00000000E+00\r\n");
    ASSERT_TRUE(schreibeRueckgabe(datei, 0.0f, 12345.67f));
    auto ein = core::ListInput::fromString(test::liesDatei(datei));
    float a = 1, b = 0;
    ASSERT_TRUE(ein.read(a, b));
    EXPECT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 12345.67f, 0.01f);
    // Nothing is left beside the record.
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++dateien;
    EXPECT_EQ(dateien, 1);
}

}  // namespace
}  // namespace torvel::optimiser
