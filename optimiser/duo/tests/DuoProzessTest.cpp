#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Fortran.h"
#include "core/Rueckgabezeile.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/tests/Prozess.h"
#include "optimiser/duo/tests/DuoFaelle.h"
#include "sectionengine/TORVELCALCFORM.h"

namespace torvel::optimiser {
namespace {

using core::test::TempDir;
namespace fs = std::filesystem;

// A working folder with blanks in its name, as the page lays it out.
class Prozess : public ::testing::Test {
  protected:
    Prozess() : ordner_(dir_ / "Opt Daten/") { fs::create_directories(ordner_); }

    void legeAn(const std::string& regeln, const std::string& werkstoffe,
                const std::string& auftrag) {
        test::schreibeDatei(ordner_ / "regelwerte13.dat", regeln);
        test::schreibeDatei(ordner_ / "regelWstwerte13.dat", werkstoffe);
        test::schreibeDatei(ordner_ / "auftragswerte0.dat", auftrag);
    }

    std::string mitFragezeichen(std::string s) {
        for (char& c : s)
            if (c == ' ') c = '?';
        return s;
    }

    test::Prozessergebnis lauf(int code = 13, const std::vector<std::string>& umgebung = {}) {
        const fs::path uebergabe = ordner_ / "ZOPTÜbergabe.dat";
        test::schreibeDatei(
            uebergabe, mitFragezeichen(ordner_.string()) + "\r\n" + std::to_string(code) + "\r\n");
        // The limit only stops a run that hangs; the tests judge speed on processor time, which
        // a machine busy with other work does not stretch as it stretches the wall clock.
        return test::starte(TORVELOPTDUO_EXECUTABLE, {mitFragezeichen(uebergabe.string())},
                            dir_.path(), 60.0, umgebung);
    }

    // First value of the return record; NaN without one.
    float rueckgabecode() {
        const auto datei = ordner_ / "ZOPTRückgabefile0.dat";
        if (!fs::exists(datei)) return std::nanf("");
        const std::string zeile = test::liesDatei(datei);
        auto ein = core::ListInput::fromString(zeile);
        float a = 0, b = 1;
        if (!ein.read(a, b)) return std::nanf("");
        EXPECT_EQ(b, 0.0f);
        // The page reads the same status and cost.
        const auto seite = core::rückgabezeilelesen(zeile);
        EXPECT_TRUE(seite && seite->status == a && seite->kosten == b) << zeile;
        return a;
    }

    TempDir dir_;
    fs::path ordner_;
};

TEST_F(Prozess, UnreadableTransferFileEndsWithoutRecord) {
    const auto fehlt = ordner_ / "ZOPTÜbergabe.dat";
    auto e = test::starte(TORVELOPTDUO_EXECUTABLE, {fehlt.string()}, dir_.path(), 5.0);
    EXPECT_EQ(e.exitStatus, AUSGANG_UEBERGABE);
    EXPECT_LT(e.sekunden, test::zeitgrenze);
    EXPECT_FALSE(fs::exists(fehlt));
    EXPECT_NE(e.konsole.find("Fehler"), std::string::npos);

    test::schreibeDatei(fehlt, "");
    e = test::starte(TORVELOPTDUO_EXECUTABLE, {fehlt.string()}, dir_.path(), 5.0);
    EXPECT_EQ(e.exitStatus, AUSGANG_UEBERGABE);
    EXPECT_TRUE(std::isnan(rueckgabecode()));
}

TEST_F(Prozess, EachInputFailureWritesItsRecord) {
    const std::string regeln = test::regelwerte13(), wst = test::werkstoffe13(),
                      auftrag = test::auftragswerte();
    struct Fall {
        const char* name;
        std::string regeln, werkstoffe, auftrag;
        float code;
    } faelle[] = {
        {"empty rule file", "", wst, auftrag, -2.0f},
        {"truncated rule file", regeln.substr(0, regeln.size() / 2), wst, auftrag, -2.0f},
        {"truncated material file", regeln, wst.substr(0, 30), auftrag, -2.0f},
        {"empty material file", regeln, "", auftrag, -2.0f},
        {"oversized material file", regeln, wst + std::string(5u << 20, '\n'), auftrag, -2.0f},
        {"oversized rule file", regeln + std::string(5u << 20, ' '), wst, auftrag, -2.0f},
        {"empty order file", regeln, wst, "", -3.0f},
        {"truncated order file", regeln, wst, auftrag.substr(0, auftrag.size() - 20), -3.0f},
        {"oversized order file", regeln, wst, auftrag + std::string(5u << 20, '\n'), -3.0f},
    };
    for (const auto& f : faelle) {
        legeAn(f.regeln, f.werkstoffe, f.auftrag);
        test::schreibeDatei(ordner_ / "ZOPTRückgabefile0.dat", "9 9\r\n");  // leftover
        const auto e = lauf();
        EXPECT_EQ(e.exitStatus, AUSGANG_FEHLER) << f.name;
        EXPECT_LT(e.sekunden, test::zeitgrenze) << f.name;
        EXPECT_EQ(rueckgabecode(), f.code) << f.name;
        EXPECT_NE(e.konsole.find("Fehler"), std::string::npos) << f.name;
    }

    // Missing files are reported, not created.
    fs::remove(ordner_ / "regelwerte13.dat");
    EXPECT_EQ(lauf().exitStatus, AUSGANG_FEHLER);
    EXPECT_EQ(rueckgabecode(), -2.0f);
    EXPECT_FALSE(fs::exists(ordner_ / "regelwerte13.dat"));
    legeAn(regeln, wst, auftrag);
    fs::remove(ordner_ / "regelWstwerte13.dat");
    EXPECT_EQ(lauf().exitStatus, AUSGANG_FEHLER);
    EXPECT_EQ(rueckgabecode(), -2.0f);
    EXPECT_FALSE(fs::exists(ordner_ / "regelWstwerte13.dat"));
    legeAn(regeln, wst, auftrag);
    fs::remove(ordner_ / "auftragswerte0.dat");
    EXPECT_EQ(lauf().exitStatus, AUSGANG_FEHLER);
    EXPECT_EQ(rueckgabecode(), -3.0f);
    EXPECT_FALSE(fs::exists(ordner_ / "auftragswerte0.dat"));
}

TEST_F(Prozess, UnwritableReturnFileEndsNonZero) {
    legeAn("", "", "");
    fs::create_directories(ordner_ / "ZOPTRückgabefile0.dat");  // a folder in its place
    const auto e = lauf();
    EXPECT_EQ(e.exitStatus, AUSGANG_RUECKGABE);
    EXPECT_LT(e.sekunden, test::zeitgrenze);
    EXPECT_NE(e.konsole.find("Rückgabedatei"), std::string::npos);
}

TEST_F(Prozess, DamagedInputsNeverHangOrCrash) {
    core::test::Mutator m(2312);
    for (int i = 0; i < 25; ++i) {
        const bool regelnKaputt = i % 2 == 0;
        legeAn(regelnKaputt ? m.mutate(test::regelwerte13()) : test::regelwerte13(),
               test::werkstoffe13(),
               regelnKaputt ? test::auftragswerte() : m.mutate(test::auftragswerte()));
        fs::remove(ordner_ / "ZOPTRückgabefile0.dat");
        const auto e = lauf();
        ASSERT_GE(e.exitStatus, 0) << "killed or crashed in run " << i << "\n" << e.konsole;
        EXPECT_LT(e.sekunden, test::zeitgrenze);
        const float code = rueckgabecode();
        EXPECT_FALSE(std::isnan(code)) << i;
        if (e.exitStatus == AUSGANG_FEHLER) {
            EXPECT_LE(code, -2.0f) << i;
        }
    }
}

// The suspension crane's sample inputs (code 5), one of the three files damaged per run.
TEST_F(Prozess, DamagedSampleInputsNeverHangOrCrash) {
    const fs::path projekt = TORVEL_OPTIMIERUNG_HAENGE;
    const std::string namen[3] = {"regelwerte5.dat", "regelWstwerte5.dat", "auftragswerte0.dat"};
    std::string original[3];
    for (int j = 0; j < 3; ++j) original[j] = test::liesDatei(projekt / namen[j]);
    core::test::Mutator m(5005);
    for (int i = 0; i < 15; ++i) {
        for (int j = 0; j < 3; ++j)
            test::schreibeDatei(ordner_ / namen[j],
                                j == i % 3 ? m.mutate(original[j]) : original[j]);
        fs::remove(ordner_ / "ZOPTRückgabefile0.dat");
        const auto e = lauf(5);
        ASSERT_GE(e.exitStatus, 0) << "killed or crashed in run " << i << "\n" << e.konsole;
        EXPECT_LT(e.sekunden, test::zeitgrenze) << i;
        EXPECT_TRUE(fs::exists(ordner_ / "ZOPTRückgabefile0.dat")) << i;
        if (e.exitStatus == AUSGANG_FEHLER) {
            EXPECT_LE(rueckgabecode(), -2.0f) << i;
        } else {
            EXPECT_EQ(e.exitStatus, AUSGANG_OK) << i;
        }
    }
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(text.substr(a, e - a));
    EXPECT_EQ(a, text.size()) << "every line ends with CR LF";
    return z;
}

// The search case run by the real program: one worker and eight write the same girder file
// and return line; the file's plates give the section values and the cost again.
TEST_F(Prozess, SampleCaseWritesGirderFileAndReturnLine) {
    test::AuftragOptionen o;
    o.durchbiegung = "1e16,0,2e15";
    const std::string auftrag = test::suchauftrag(o);
    legeAn(test::suchregeln13(), test::suchwerkstoffe(), auftrag);
    std::string girder[3], rueckgabe[3];
    const char* arbeiter[3] = {"TORVELOPT_WORKERS=1", "TORVELOPT_WORKERS=8", "TORVELOPT_WORKERS=8"};
    for (int i = 0; i < 3; ++i) {
        fs::remove(ordner_ / "Girder13.dat");
        const auto e = lauf(13, {arbeiter[i]});
        ASSERT_EQ(e.exitStatus, AUSGANG_OK) << e.konsole;
        EXPECT_LT(e.sekunden, test::zeitgrenze);
        girder[i] = test::liesDatei(ordner_ / "Girder13.dat");
        rueckgabe[i] = test::liesDatei(ordner_ / "ZOPTRückgabefile0.dat");
    }
    EXPECT_EQ(girder[1], girder[0]);
    EXPECT_EQ(girder[2], girder[0]);
    EXPECT_EQ(rueckgabe[1], rueckgabe[0]);
    EXPECT_FALSE(fs::exists(ordner_ / "Girder13.dat.tmp"));

    auto ein = core::ListInput::fromString(rueckgabe[0]);
    float code = 1, kosten = 0;
    ASSERT_TRUE(ein.read(code, kosten));
    EXPECT_EQ(code, 0.0f);

    const auto z = zeilen(girder[0]);
    ASSERT_GT(z.size(), 40u);
    auto zahl = [&](std::size_t i) { return std::stof(z.at(i)); };
    EXPECT_EQ(z[0], "   13");
    EXPECT_EQ(z[1], "     0");  // web angle
    const float BO = zahl(2), TO = zahl(3), BU = zahl(4), TU = zahl(5), HS = zahl(6), TS1 = zahl(7),
                AS = zahl(8), TS2 = zahl(9);
    EXPECT_EQ(AS, BU - 100);
    EXPECT_EQ(z[10], "    0");  // the rail does not act
    EXPECT_EQ(z[11], "    2");  // two stiffeners, each with its number and four values
    EXPECT_EQ(z[12], "    1");
    EXPECT_EQ(z[13], "    80");
    EXPECT_EQ(z[14], "    60");
    EXPECT_EQ(z[17], "    2");
    EXPECT_EQ(z[22], "     8");  // diaphragm thickness and spacing
    EXPECT_EQ(z[23], "  2000");
    EXPECT_EQ(z[31], " \"S355J2\"");
    EXPECT_EQ(z[36], "  -355");  // weld metal
    EXPECT_EQ(z[37], "    0");   // welded through, then double fillet: one value a record
    EXPECT_EQ(z[38], "    0");
    EXPECT_EQ(z[39], " \"Müller, Anna\"");
    EXPECT_EQ(z[40], " \"17.12.2026\"");
    EXPECT_EQ(z[41], " \"\"");  // the girder name, left empty
    EXPECT_EQ(z[42], "   13");

    // Cost: plates weighted 1.0 up to 8 mm and 1.1 above, two stiffeners at 0.01, diaphragms.
    auto faktor = [](float t) { return t > 8 ? 1.1 : 1.0; };
    const double platten = (HS * TS1 * faktor(TS1) + HS * TS2 * faktor(TS2) + BU * TU * faktor(TU) +
                            BO * TO * faktor(TO)) *
                           10000 * 7.85e-9;
    const double schott = std::min({faktor(TS1), faktor(TS2), faktor(TU), faktor(TO)}) *
                          (8 * 7.70085e-5 / 2000 * 10000 / 1000) * HS * AS / 9.81;
    EXPECT_NEAR(kosten, platten + 0.02 + schott, 1e-4);

    // Serviceability of the file's girder by hand: dead load from its area, the rail and the
    // diaphragms smeared over the span 10000 mm; trolley terms as the order gives them.
    const double A = std::stod(z.at(44)), Iy = std::stod(z.at(48)), Iz = std::stod(z.at(49));
    const double qeig = 60 * 50 * 7.70085e-5 + 7.70085e-5 * A + 8 * 7.70085e-5 / 2000 * HS * AS;
    const double l = 10000, ei = 206100 * Iy, pi2 = 2 * 3.14159265358979;
    const double w1 = (5.0 / 384 * qeig * l * l * l * l + 1e16) / ei, w3 = 2e15 / ei;
    EXPECT_LE(w1 + w3, l / 500 * 1.0001);
    EXPECT_LE(w3, l / 800 * 1.0001);
    EXPECT_GE(99.05 / pi2 / std::sqrt(0.7771429 * w1 + w3), 3 * 0.9999);
    const double mh = (l * qeig / 9.81 + 1e16 / (1e12 * 9.81 * 13.020833) * 1000) * 0.43 +
                      2e15 * 48 / (1e12 * 9.81);
    EXPECT_GE(std::sqrt(1000.0 * 125 * 206100 * Iz / (mh * 1e12)) / pi2, 2.5 * 0.9999);

    // Section values as the section engine gives them for the file's plates.
    section::Einheitsspannungen esp;
    section::Querschnittswerte w;
    const section::Steife st{80, 60, 60, 6};
    section::K2STMSA({BO, TO, HS, TS1, TS2, AS, BU, TU}, st, st, 0, 0, 1, 0, esp, w, 0.2f, 2000);
    const float werte[11] = {w.F, w.AY, w.AZ, w.IT, w.IY, w.IZ, w.YS, -w.ZS, w.ALPHA, w.YM, w.ZM};
    for (int i = 0; i < 11; ++i) {
        const float v = std::abs(werte[i]) < 1e-6f && (i == 6 || i == 8) ? 0.0f : werte[i];
        EXPECT_EQ(z.at(44 + i), core::formatE(v, 15, 8)) << "section value " << i;
    }
    EXPECT_EQ(z.size(), 44u + 11 + 5 + 7 * 10);
    EXPECT_EQ(z.at(55), "    1");
    EXPECT_EQ(z.at(56), "    2");
    EXPECT_EQ(z.at(57), "    0");
}

// A girder file that cannot be created is a failure, never a success without the file.
TEST_F(Prozess, UncreatableGirderFileIsReported) {
    std::string auftrag = test::suchauftrag();
    legeAn(test::suchregeln13(), test::suchwerkstoffe(), auftrag);
    fs::create_directories(ordner_ / "Girder13.dat");
    const auto e = lauf();
    EXPECT_EQ(e.exitStatus, AUSGANG_FEHLER);
    EXPECT_EQ(rueckgabecode(), -4.0f);
    EXPECT_NE(e.konsole.find("Trägerdatei"), std::string::npos);
}

// A solver fault (test hook: an illegal argument) ends with the solver's record at once.
TEST_F(Prozess, SolverFaultWritesItsRecord) {
    legeAn(test::suchregeln13(), test::suchwerkstoffe(), test::suchauftrag());
    const auto e = lauf(13, {"TORVELOPT_LOESERTESTFEHLER=1"});
    EXPECT_EQ(e.exitStatus, AUSGANG_FEHLER);
    EXPECT_LT(e.sekunden, test::zeitgrenze);
    EXPECT_EQ(rueckgabecode(), -5.0f);
    EXPECT_NE(e.konsole.find("DGESV"), std::string::npos);
    EXPECT_FALSE(fs::exists(ordner_ / "Girder13.dat"));
}

// The sample project's optimisation inputs, run as the page runs them: every code finds its
// girder, the same with one worker and with eight.
// The suspension crane's code 5 reads the order file's branches below code 10.
TEST_F(Prozess, SampleProjectCodes) {
    const fs::path zweitraeger = TORVEL_OPTIMIERUNG_BEISPIEL, haenge = TORVEL_OPTIMIERUNG_HAENGE;
    const struct {
        const fs::path& projekt;
        int code;
        std::size_t zeilen;
        std::vector<std::string> ab10;  // records from the rail flag (code 5: the first stiffener)
    } faelle[] = {
        {zweitraeger, 15, 154, {"    0", "    4"}},
        {zweitraeger,
         35,
         154,
         {"    1", "    60", "    50", "    1", "    2"}},  // rail 60 wide, 50 high
        {zweitraeger,
         115,
         176,
         {"    0", "   300", "   300", "    11", "    19", "    27", "    4"}},
        {haenge, 5, 152, {"    1", "    80", "    60", "    60", "     6", "    3", "    50"}},
    };
    for (const auto& f : faelle) {
        for (const auto& e : fs::directory_iterator(f.projekt))
            if (e.path().extension() == ".dat")
                fs::copy_file(e.path(), ordner_ / e.path().filename(),
                              fs::copy_options::overwrite_existing);
        const std::string name = "Girder" + std::to_string(f.code) + ".dat";
        std::string girder[2];
        for (int i = 0; i < 2; ++i) {
            fs::remove(ordner_ / name);
            const auto e = lauf(f.code, {i == 0 ? "TORVELOPT_WORKERS=1" : "TORVELOPT_WORKERS=8"});
            ASSERT_EQ(e.exitStatus, AUSGANG_OK) << f.code << e.konsole;
            EXPECT_LT(e.sekunden, test::zeitgrenze) << f.code;
            girder[i] = test::liesDatei(ordner_ / name);
            auto ein =
                core::ListInput::fromString(test::liesDatei(ordner_ / "ZOPTRückgabefile0.dat"));
            float code = 1, kosten = 0;
            ASSERT_TRUE(ein.read(code, kosten));
            EXPECT_EQ(code, 0.0f) << f.code;
            EXPECT_GT(kosten, 0.0f) << f.code;
        }
        EXPECT_EQ(girder[1], girder[0]) << f.code;
        const auto z = zeilen(girder[0]);
        ASSERT_EQ(z.size(), f.zeilen) << f.code;
        EXPECT_EQ(z[0], core::formatI(f.code, 5));
        for (std::size_t j = 0; j < f.ab10.size(); ++j)
            EXPECT_EQ(z[10 + j], f.ab10[j]) << f.code << " record " << 11 + j;
    }
}

}  // namespace
}  // namespace torvel::optimiser
