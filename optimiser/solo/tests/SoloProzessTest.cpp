#include <gtest/gtest.h>

#include <cmath>

#include "SoloFaelle.h"
#include "core/Fortran.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/tests/Prozess.h"

namespace torvel::optimiser::solo {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;

class SoloProzess : public ::testing::Test {
  protected:
    SoloProzess() : ordner_(dir_ / "Opt Daten/") { fs::create_directories(ordner_); }

    void legeAn(const std::string& regeln, const std::string& werkstoffe,
                const std::string& auftrag = "-12000\r\n") {
        optimiser::test::schreibeDatei(ordner_ / "regelwerte2.dat", regeln);
        optimiser::test::schreibeDatei(ordner_ / "regelWstwerte2.dat", werkstoffe);
        optimiser::test::schreibeDatei(ordner_ / "auftragswerte0.dat", auftrag);
    }

    static std::string mitFragezeichen(std::string s) {
        for (char& c : s)
            if (c == ' ') c = '?';
        return s;
    }

    optimiser::test::Prozessergebnis lauf(const std::string& uebergabe) {
        const fs::path datei = ordner_ / "EOPTÜbergabe.dat";
        optimiser::test::schreibeDatei(datei, uebergabe);
        return optimiser::test::starte(TORVELOPTSOLO_EXECUTABLE, {mitFragezeichen(datei.string())},
                                       dir_.path(), 5.0);
    }
    optimiser::test::Prozessergebnis lauf() {
        return lauf(mitFragezeichen(ordner_.string()) + "\r\n2\r\n");
    }

    fs::path rueckgabe() const { return ordner_ / "EOPTRückgabefile0.dat"; }

    // The return record: the code and a blank item; NaN without one.
    float rueckgabecode() {
        if (!fs::exists(rueckgabe())) return std::nanf("");
        const std::string text = optimiser::test::liesDatei(rueckgabe());
        EXPECT_EQ(text.size(), 20u) << text;  // " " + 15 columns + "  " + CR LF
        float a = 0;
        auto ein = core::ListInput::fromString(text);
        if (!ein.read(a)) return std::nanf("");
        return a;
    }

    TempDir dir_;
    fs::path ordner_;
};

TEST_F(SoloProzess, TransferFileFailuresEndWithoutRecord) {
    const auto fehlt = ordner_ / "EOPTÜbergabe.dat";
    auto e = optimiser::test::starte(TORVELOPTSOLO_EXECUTABLE, {fehlt.string()}, dir_.path(), 5.0);
    EXPECT_EQ(e.exitStatus, AUSGANG_UEBERGABE);
    EXPECT_LT(e.sekunden, optimiser::test::zeitgrenze);
    EXPECT_FALSE(fs::exists(fehlt));  // opened for reading only
    EXPECT_NE(e.konsole.find("Fehler"), std::string::npos);

    for (const std::string& text : {std::string(), mitFragezeichen(ordner_.string()) + "\r\n"}) {
        e = lauf(text);
        EXPECT_EQ(e.exitStatus, AUSGANG_UEBERGABE) << text;
        EXPECT_FALSE(fs::exists(rueckgabe()));
    }
}

TEST_F(SoloProzess, WithoutArgumentTheTransferFileIsTakenFromTheCurrentFolder) {
    // Started by hand but not at a terminal: no pause, the failure ends the run at once.
    auto e = optimiser::test::starte(TORVELOPTSOLO_EXECUTABLE, {}, dir_.path(), 5.0);
    EXPECT_EQ(e.exitStatus, AUSGANG_UEBERGABE);
    EXPECT_LT(e.sekunden, optimiser::test::zeitgrenze);
    EXPECT_NE(e.konsole.find("EOPTÜbergabe.dat"), std::string::npos);

    legeAn("", "");
    optimiser::test::schreibeDatei(dir_ / "EOPTÜbergabe.dat", ordner_.string() + "\r\n2\r\n");
    e = optimiser::test::starte(TORVELOPTSOLO_EXECUTABLE, {}, dir_.path(), 5.0);
    EXPECT_EQ(e.exitStatus, AUSGANG_FEHLER);
    EXPECT_EQ(rueckgabecode(), -2.0f);
}

TEST_F(SoloProzess, EachInputFailureWritesItsRecord) {
    const std::string regeln = test::regeldatei(), wst = test::werkstoffdatei();
    test::RegelOptionen achter;
    achter.regeln = "2\r\n2\r\n0\r\n1\r\n8\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    struct Fall {
        const char* name;
        std::string regeln, werkstoffe;
        float code;
    } faelle[] = {
        {"empty rule file", "", wst, -2.0f},
        {"cut rule file", regeln.substr(0, regeln.size() / 2), wst, -2.0f},
        {"garbage rule file", "\x01\x02 abc,,\"\r\n", wst, -2.0f},
        {"rule naming TS2", test::regeldatei(achter), wst, -2.0f},
        {"cut material file", regeln, wst.substr(0, 30), -2.0f},
        {"oversized rule file", regeln + std::string(5u << 20, ' '), wst, -2.0f},
        {"oversized material file", regeln, wst + std::string(5u << 20, '\n'), -2.0f},
    };
    for (const auto& f : faelle) {
        legeAn(f.regeln, f.werkstoffe);
        optimiser::test::schreibeDatei(rueckgabe(), "9 9\r\n");  // leftover
        const auto e = lauf();
        EXPECT_EQ(e.exitStatus, AUSGANG_FEHLER) << f.name;
        EXPECT_LT(e.sekunden, optimiser::test::zeitgrenze) << f.name;
        EXPECT_EQ(rueckgabecode(), f.code) << f.name;
        EXPECT_NE(e.konsole.find("Fehler"), std::string::npos) << f.name;
        EXPECT_FALSE(fs::exists(ordner_ / "Girder2")) << f.name;
    }

    // Missing files are reported, not created.
    for (const char* name : {"regelwerte2.dat", "regelWstwerte2.dat", "auftragswerte0.dat"}) {
        legeAn(regeln, wst);
        fs::remove(ordner_ / name);
        EXPECT_EQ(lauf().exitStatus, AUSGANG_FEHLER) << name;
        EXPECT_EQ(rueckgabecode(), name[0] == 'a' ? -3.0f : -2.0f) << name;
        EXPECT_FALSE(fs::exists(ordner_ / name)) << name;
    }
    legeAn(regeln, wst, std::string(5u << 20, '\n'));
    EXPECT_EQ(lauf().exitStatus, AUSGANG_FEHLER);
    EXPECT_EQ(rueckgabecode(), -3.0f);
}

TEST_F(SoloProzess, UnwritableFolderEndsNonZero) {
    legeAn("", "");
    fs::create_directories(rueckgabe());  // a folder in the return file's place
    auto e = lauf();
    EXPECT_EQ(e.exitStatus, AUSGANG_RUECKGABE);
    EXPECT_LT(e.sekunden, optimiser::test::zeitgrenze);
    EXPECT_NE(e.konsole.find("Rückgabedatei"), std::string::npos);
    // A folder that does not exist takes no record either.
    e = lauf(mitFragezeichen((dir_ / "fehlt/").string()) + "\r\n2\r\n");
    EXPECT_EQ(e.exitStatus, AUSGANG_RUECKGABE);
}

TEST_F(SoloProzess, DamagedRuleFilesNeverHangOrCrash) {
    core::test::Mutator m(4101);
    for (int i = 0; i < 25; ++i) {
        legeAn(m.mutate(test::regeldatei()),
               i % 3 == 0 ? m.mutate(test::werkstoffdatei()) : test::werkstoffdatei());
        fs::remove(rueckgabe());
        const auto e = lauf();
        ASSERT_GE(e.exitStatus, 0) << "killed or crashed in run " << i << "\n" << e.konsole;
        EXPECT_NE(e.exitStatus, AUSGANG_OK) << i;
        EXPECT_LT(e.sekunden, optimiser::test::zeitgrenze) << i;
        EXPECT_FALSE(std::isnan(rueckgabecode())) << i;
    }
}

}  // namespace
}  // namespace torvel::optimiser::solo
