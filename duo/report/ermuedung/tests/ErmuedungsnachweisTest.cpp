#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "duo/report/ermuedung/Ermuedungsnachweis.h"
#include "duo/report/tests/Berichtsfixture.h"
#include "project/tests/Druckprobe.h"
#include "rules/Nahtdaten.h"

namespace torvel::duo::ermuedung {
namespace {

namespace fs = std::filesystem;

// The sample double-girder project and the shipped database in a temporary folder, with
// every status flag set.
class Ermuedungsbeispiel : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        common::combodateisetzen(quelle / "TEXTE" / "Combo.D");
        fs::copy(quelle / "ZPROJEKTE" / "Zweiträger", akt, fs::copy_options::recursive);
        fs::copy(quelle / "DATENBANK", db, fs::copy_options::recursive);
        fs::copy_file(akt / "Girder", akt / "Girder2");
        z.projekt.pathakt = akt;
        z.projekt.pathtext = quelle / "TEXTE";
        z.projekt.pathdb = db;
        z.krantyp = core::Krantyp::zweiträger;
        z.statusvektor.fill(true);
    }
    void ersetze(const std::string& datei, const std::string& alt, const std::string& neu) {
        std::ifstream ein(akt / datei, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(ein)), {});
        ein.close();
        const auto p = text.find(alt + "\r\n");
        ASSERT_NE(p, std::string::npos) << alt;
        text.replace(p, alt.size(), neu);
        std::ofstream(akt / datei, std::ios::binary) << text;
    }
    std::string meldung(int n) const { return common::messagetextlesen(static_cast<int16_t>(n)); }
    std::vector<std::string> boxen() const {
        std::vector<std::string> v;
        for (const auto& s : dialoge.shown()) v.push_back(s.text);
        return v;
    }
    // The chapter after a static chapter that ran no frame analysis: empty force tables.
    void lauf() {
        rahmen::Rahmentabellen t;
        ermüdungsnachweis(z, 1, t);
    }

    core::test::TempDir ordner;
    fs::path akt = ordner.path() / "projekt", db = ordner.path() / "db";
    Berichtszustand z;
};

TEST_F(Ermuedungsbeispiel, GatesEndTheChapterWithTheirMessageAndPrintNothing) {
    z.statusvektor[5] = false;
    lauf();
    EXPECT_EQ(boxen(), (std::vector<std::string>{meldung(15)}));
    z.statusvektor[5] = true;

    z.krantyp = core::Krantyp::zweiträgerAchtrad;  // no coupling beam in the sample
    lauf();
    EXPECT_EQ(boxen().back(), meldung(15) + " " + meldung(227));
    EXPECT_EQ(z.verlassen, 5);
    z.krantyp = core::Krantyp::zweiträger;
    z.verlassen = -1;

    for (const char* datei : {"Antriebsdaten", "Krandaten"}) {
        SCOPED_TRACE(datei);
        fs::rename(akt / datei, akt / "weg");
        lauf();
        EXPECT_EQ(boxen().back(), meldung(21));
        fs::rename(akt / "weg", akt / datei);
    }
    // An end carriage that is not in the database.
    ersetze("Krandaten", "\"ZKT2 450x300\"", "\"ZKT2 fehlt\"");
    lauf();
    EXPECT_EQ(boxen().back(), meldung(21));
    EXPECT_EQ(boxen().size(), 5u);
    EXPECT_TRUE(r->texts().empty());
    EXPECT_TRUE(z.fehlerliste.empty());
}

TEST_F(Ermuedungsbeispiel, GirdersOutsideTheWheelBaseGoIntoTheFailureListWithoutABox) {
    // A wheel base of 1000 puts the girders (1092 and 1158 from the centre) outside it.
    ersetze("Krandaten", "4000", "1000");
    lauf();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(z.fehlerliste, (std::vector<std::string>{meldung(280)}));
    EXPECT_TRUE(r->texts().empty());
}

TEST_F(Ermuedungsbeispiel, WithoutWeldDetailsOrCraneWheelsTheChapterEndsSilently) {
    rules::Nahttabelle leer{};
    ASSERT_TRUE(rules::schreibeNahtdaten(rules::nahtdatenpfad(akt), "T", "17.12.2026", leer,
                                         {"0.1", "0.2", "0.3"}, true));
    fs::remove(akt / "Kranrad");
    lauf();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(r->texts().empty());
}

TEST_F(Ermuedungsbeispiel, WithoutWeldDetailsOnlyTheOpeningAndTheWheelsArePrinted) {
    rules::Nahttabelle leer{};
    ASSERT_TRUE(rules::schreibeNahtdaten(rules::nahtdatenpfad(akt), "T", "17.12.2026", leer,
                                         {"0.1", "0.2", "0.3"}, true));
    lauf();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(gedruckt(t(201)));
    EXPECT_FALSE(gedruckt(t(38) + " 1"));
    // The wheels' sc values under their own heading, not under the structure's sm one.
    EXPECT_TRUE(gedruckt(t(411)));
    EXPECT_FALSE(gedruckt(t(202)));
    // The compute-only crane-wheel proof has left its design force.
    EXPECT_GT(z.Fradmax, 0);
    keinunendlich();
}

TEST_F(Ermuedungsbeispiel, SampleDetailsOfBothGirdersAndEndCarriages) {
    // Girder 2 without a section of its own is formed from girder 1 first.
    fs::remove(akt / "Girder2");
    z.statusvektor[6] = false;
    // After the static chapter no own frame analysis: none could run here without a solver.
    lauf();
    EXPECT_TRUE(fs::exists(akt / "Girder2"));
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(gedruckt(t(201)));
    EXPECT_TRUE(gedruckt(t(206)));
    EXPECT_TRUE(gedruckt(t(38) + " 1"));
    EXPECT_TRUE(gedruckt(t(38) + " 2"));
    // The connections of both girders and the wheels follow the girder details.
    EXPECT_TRUE(gedruckt(t(38) + " 1  " + t(174)));
    EXPECT_TRUE(gedruckt(t(38) + " 2  " + t(174)));
    EXPECT_TRUE(gedruckt(t(202)));
    EXPECT_GT(z.Fradmax, 0);
    keinunendlich();
}

// The sample's crane wheel: A65 rail (bh 65, r3 6), Dw 315, wheel HBW 350, rail HBW 260.
// b = 65 − 2·6 = 53; reference forces 0.91·53·315·π·(3·HBW)²/210000/1000: wheel 250.57 kN,
// rail 138.28 kN. fft: wheel base 4000, track clearance 20 > 40/3, so 0.75·20 = 15;
// α = 15/4000 + 0.1·65/4000 + 0.001·1 + 0.0015 = 0.007875, fft = (0.005/α)^(1/3) = 0.85949.
// FRd,f wheel = 250.57/1.1·0.85949/0.99721^0.3 = 195.95, rail = 138.28/1.1·0.85949/0.08689^0.3
// = 224.86; the design force stays below the smaller, the wheel's.
TEST_F(Ermuedungsbeispiel, SampleCraneWheelsPassTheirContactProof) {
    lauf();
    const auto grenze = [&](int teil) {
        const std::string kopf = t(460) + " " + t(teil) + "  FRd,f = ";
        for (const std::string& s : r->texts())
            if (s.rfind(kopf, 0) == 0) {
                std::string zahl = s.substr(kopf.size());
                std::replace(zahl.begin(), zahl.end(), ',', '.');
                return std::stod(zahl);
            }
        ADD_FAILURE() << kopf;
        return 0.0;
    };
    EXPECT_NEAR(grenze(443), 195.95, 0.02);
    EXPECT_NEAR(grenze(445), 224.86, 0.02);
    EXPECT_TRUE(gedruckt("  = 1.1     ;   m = 10/3    ;    fft = 0.859"));
    ASSERT_GT(z.Fradmax, 0);
    EXPECT_LT(z.Fradmax, 195.95);
    for (const std::string& f : z.fehlerliste) EXPECT_EQ(f.find(t(440)), std::string::npos) << f;
    // The first comparison is the crane wheel's.
    const std::vector<std::string> texte = r->texts();
    const auto vergleich = std::find_if(texte.begin(), texte.end(), [&](const std::string& s) {
        return s.rfind(t(461) + "  ", 0) == 0;
    });
    ASSERT_NE(vergleich, texte.end());
    EXPECT_NE(vergleich->find("  <  195.9"), std::string::npos) << *vergleich;
}

TEST_F(Ermuedungsbeispiel, WithoutWheelRecordsOrPathsOnlyThoseSectionsAreLeftOut) {
    for (const char* datei : {"Kranrad", "Katzrad", "KranradSmc", "katzwege"})
        fs::remove(akt / datei);
    lauf();
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(gedruckt(t(202)));
    EXPECT_FALSE(gedruckt(t(206)));  // no trolley paths
    EXPECT_TRUE(gedruckt(t(38) + " 1"));
    EXPECT_TRUE(gedruckt(t(151) + " 2"));
    EXPECT_EQ(z.Fradmax, 0);
    keinunendlich();
}

TEST_F(Ermuedungsbeispiel, OwnFrameAnalysisThatFailsEndsTheChapterBeforeItPrints) {
    // No solver in the installation: the analysis fails and the chapter prints nothing.
    z.projekt.path00 = ordner.path() / "leer";
    z.projekt.pathben = ordner.path() / "arbeit";
    fs::create_directories(z.projekt.pathben);
    rahmen::Rahmentabellen t;
    ermüdungsnachweis(z, 0, t);
    EXPECT_FALSE(t.gefüllt);
    EXPECT_TRUE(r->texts().empty());
    EXPECT_TRUE(z.fehlerliste.empty());
}

// The sample through the real report run, box 9 alone: the chapter runs its own frame
// analysis with the built solver and prints to a PDF file.
class ErmuedungPdf : public duo::test::Berichtsfixture {
  protected:
    ErmuedungPdf() {
        beispielprojekt();
        auto& z = haupt.z;
        z.path00 = z.pathtext.parent_path() / "Inst";
        fs::create_directories(z.path00 / "exefiles");
        fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                           z.path00 / "exefiles" / "NETSOLVE");
        fs::create_directories(z.pathben);
    }
};

TEST_F(ErmuedungPdf, SampleChapterPrintsThroughTheReportRun) {
    fenster = std::make_unique<Form1>(haupt);
    fenster->show();
    Form1& f = *fenster;
    const fs::path pdf = haupt.z.pathben / "Ermuedung.pdf";
    f.ausdruckframeoption[2]->click();
    f.Ausgabencheck[9]->setChecked(true);
    haupt.dialoge.queueText(pdf.string());
    f.Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = common::test::pdftext(pdf);
    EXPECT_NE(text.find("Ermüdungsfestigkeit"), std::string::npos);
    EXPECT_NE(text.find("Träger 1"), std::string::npos);
    EXPECT_NE(text.find("Kopfträger 1"), std::string::npos);
    EXPECT_FALSE(std::regex_search(text, std::regex("\\b(inf|nan)\\b|#"))) << text;
}

}  // namespace
}  // namespace torvel::duo::ermuedung
