#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "common/form5.h"
#include "common/tests/Pdfdruck.h"
#include "duo/report/tests/Berichtsfixture.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

// The sample project's report printed to PDF and read back page by page.
class BerichtPdfTest : public test::Berichtsfixture {
  protected:
    fs::path pdf;

    BerichtPdfTest() {
        beispielprojekt();
        pdf = haupt.z.pathben / "Zweiträger.pdf";
        fs::create_directories(haupt.z.pathben);
    }
    // An installation with the built frame solver, for the static and fatigue chapters.
    void mitlöser() {
        const fs::path exefiles = haupt.z.pathben.parent_path() / "Installation" / "exefiles";
        fs::create_directories(exefiles);
        fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                           exefiles / "NETSOLVE");
        haupt.z.path00 = exefiles.parent_path();
    }
    // Opens the window with the real printers.
    Form1& echt() {
        fenster = std::make_unique<Form1>(haupt);
        fenster->show();
        return *fenster;
    }
    std::vector<std::string> seiten() const {
        const std::string text = common::test::pdftext(pdf);
        std::vector<std::string> s;
        size_t a = 0;
        for (size_t f = text.find('\f'); f != std::string::npos; f = text.find('\f', a)) {
            s.push_back(text.substr(a, f - a));
            a = f + 1;
        }
        return s;
    }
    // The number at the end of the footer line with the project name, or -1.
    static int seitennummer(const std::string& seite) {
        std::smatch m;
        static const std::regex fuß("Halle 3\\s+(\\d+)\\s+Torvel");
        return std::regex_search(seite, m, fuß) ? std::stoi(m[1]) : -1;
    }
    // No page shows an infinite or undefined number or a mask overflow; the contents page is
    // unnumbered and every chapter's title stands on the page its contents line gives.
    static void kapitelaufihrenseiten(const std::vector<std::string>& s) {
        static const std::regex unzahl("\\b(inf|nan)\\b|#", std::regex::icase);
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_FALSE(std::regex_search(s[i], unzahl)) << "page " << i + 1;
        const std::string& inhalt = s.back();
        EXPECT_EQ(seitennummer(inhalt), -1);
        for (const std::string titel :
             {"Auftragsdaten", "Krandaten", "Kopfträgeranschluss", "Statische Festigkeit",
              "Ermüdungsfestigkeit", "Funktionalität", "Transportdaten"}) {
            const int seite = inhaltsseite(inhalt, titel);
            ASSERT_GT(seite, 0) << titel;
            const auto bei = std::find_if(s.begin(), s.end() - 1, [&](const std::string& t) {
                return seitennummer(t) == seite;
            });
            ASSERT_NE(bei, s.end() - 1) << titel;
            EXPECT_NE(bei->find(titel), std::string::npos) << titel;
        }
    }
    // The page number a contents line gives for a title.
    static int inhaltsseite(const std::string& inhalt, const std::string& titel) {
        std::smatch m;
        const std::regex zeile(titel + "\\s+(\\d+)");
        return std::regex_search(inhalt, m, zeile) ? std::stoi(m[1]) : -1;
    }
};

TEST_F(BerichtPdfTest, SampleReportThroughThePdfEntry) {
    Form1& f = echt();
    f.ausdruckframeoption[2]->click();
    f.Seitenzahlstart->setText("3");
    for (int b : {0, 1, 14}) f.Ausgabencheck[b]->setChecked(true);
    f.Erstellercheck->setChecked(true);
    haupt.dialoge.queueText(pdf.string());
    f.Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    const auto s = seiten();
    ASSERT_EQ(s.size(), 3u);
    // Cover without number, order data numbered from the start page, contents unnumbered.
    EXPECT_NE(s[0].find("Berechnung eines Brückenkrans"), std::string::npos);
    EXPECT_TRUE(std::regex_search(s[0], std::regex("Zweiträger-Brückenkran\\s+20 t x\\s+18 m")))
        << s[0];
    EXPECT_EQ(seitennummer(s[0]), -1);
    EXPECT_NE(s[0].find("Halle 3"), std::string::npos);
    EXPECT_NE(s[1].find("Auftragsdaten"), std::string::npos);
    EXPECT_NE(s[1].find("630000"), std::string::npos);
    EXPECT_EQ(seitennummer(s[1]), 3);
    EXPECT_NE(s[2].find("Inhalt"), std::string::npos);
    EXPECT_EQ(seitennummer(s[2]), -1);
    // Every contents line gives the page on which the chapter's title stands.
    EXPECT_EQ(inhaltsseite(s[2], "Auftragsdaten"), seitennummer(s[1]));
}

TEST_F(BerichtPdfTest, EveryChapterOfTheSampleStandsOnItsContentsPage) {
    mitlöser();
    Form1& f = echt();
    f.ausdruckframeoption[2]->click();
    f.Ausgabencheck[15]->setChecked(true);
    haupt.dialoge.queueText(pdf.string());
    f.Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ordner) / "Bericht.pdf", fs::copy_options::overwrite_existing);
    const auto s = seiten();
    ASSERT_GE(s.size(), 5u);
    kapitelaufihrenseiten(s);
    const std::string& inhalt = s.back();
    // The end-carriage chapter begins with the page of the sample's box end carriage.
    const int kt = inhaltsseite(inhalt, "Kopfträgerdaten");
    const auto ktseite = std::find_if(s.begin(), s.end() - 1,
                                      [&](const std::string& t) { return seitennummer(t) == kt; });
    ASSERT_NE(ktseite, s.end() - 1);
    EXPECT_TRUE(std::regex_search(*ktseite, std::regex("Kopfträger\\s+ZKT2 450x300"))) << *ktseite;
    EXPECT_TRUE(std::regex_search(*ktseite, std::regex("Masse je Meter\\s+=\\s+158,57")))
        << *ktseite;
    // The section data: girder 1's page, then girder 2's, which has no section of its own.
    const auto girder = [&](const std::string& titel) {
        return std::find_if(s.begin(), s.end() - 1, [&](const std::string& t) {
            return t.find(titel) != std::string::npos;
        });
    };
    ASSERT_NE(girder("HT 500 (1)"), s.end() - 1);
    EXPECT_EQ(girder("HT 500 (2)"), girder("HT 500 (1)") + 1);
    EXPECT_EQ(inhaltsseite(inhalt, "Querschnittsdaten"), seitennummer(*girder("HT 500 (1)")));
    // The sample crane's one trolley on a page of its own, headed with its slot.
    const int katze = inhaltsseite(inhalt, "Katzdaten ZK 20t");
    ASSERT_GT(katze, 0);
    const auto bei = std::find_if(s.begin(), s.end() - 1,
                                  [&](const std::string& t) { return seitennummer(t) == katze; });
    ASSERT_NE(bei, s.end() - 1);
    EXPECT_TRUE(std::regex_search(*bei, std::regex("Katzdaten\\s+ZK 20t\\s+\\(T1\\)"))) << *bei;
    EXPECT_NE(bei->find("Anhalteweg bei Notaus"), std::string::npos) << *bei;
}

// The whole report through the preview's print button: the same pages as straight to PDF.
TEST_F(BerichtPdfTest, EveryChapterThroughThePreviewsPrintButton) {
    mitlöser();
    Form1& f = echt();
    f.ausdruckframeoption[2]->click();
    f.Ausgabencheck[15]->setChecked(true);
    haupt.dialoge.queueText(pdf.string());
    f.Ausgabentaste->click();
    const std::size_t direkt = seiten().size();
    fs::remove(pdf);

    f.ausdruckframeoption[0]->click();
    f.Ausgabentaste->click();
    ASSERT_TRUE(common::vorschaufenster().isVisible());
    common::test::alsPdfDrucken(haupt.dialoge, pdf);
    const auto s = seiten();
    EXPECT_EQ(s.size(), direkt);
    kapitelaufihrenseiten(s);
}

TEST_F(BerichtPdfTest, PreviewThenPrintButtonWritesThePdfInEnglish) {
    Form1& f = echt();
    f.Sprachcombo->setCurrentIndex(1);
    for (int b : {1, 14}) f.Ausgabencheck[b]->setChecked(true);
    f.Ausgabentaste->click();
    ASSERT_TRUE(common::vorschaufenster().isVisible());
    common::test::alsPdfDrucken(haupt.dialoge, pdf);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NE(s[0].find("Order data"), std::string::npos) << s[0];
    EXPECT_NE(s[0].find("Number of working cycles:"), std::string::npos);
    EXPECT_EQ(seitennummer(s[0]), 1);
    EXPECT_NE(s[1].find("Contents"), std::string::npos);
    EXPECT_EQ(inhaltsseite(s[1], "Order data"), 1);
}

TEST_F(BerichtPdfTest, StaticChapterOfTheSampleToRecorderAndPdf) {
    mitlöser();
    const std::vector<std::string> titel = {
        "Statische Festigkeit", "  Träger 1", "  Träger 2", "  Kopfträger 1", "  Kopfträger 2",
        "  Anschluss 1", "  Anschluss 2", "  Kranräder", "  Katzräder"};
    const auto unzahl = [](const std::string& text) {
        static const std::regex falsch("\\b(inf|nan)\\b|#", std::regex::icase);
        return std::regex_search(text, falsch);
    };

    öffnen();
    aufdrucker();
    wählen({8, 14});
    fenster->Ausgabentaste->click();
    const Berichtszustand& b = fenster->bericht;
    EXPECT_EQ(b.kapitelgedruckt[8], -1);
    EXPECT_EQ(std::vector<std::string>(b.inhaltstitel.begin() + 8, b.inhaltstitel.begin() + 17),
              titel);
    for (int i = 9; i < 17; ++i) EXPECT_GE(b.inhaltseite[i], b.inhaltseite[i - 1]) << i;
    for (const std::string& t : drucker->texts()) EXPECT_FALSE(unzahl(t)) << t;
    EXPECT_NE(drucker->findText("Statische Festigkeit"), nullptr);

    Form1& f = echt();
    f.ausdruckframeoption[2]->click();
    for (int box : {8, 14}) f.Ausgabencheck[box]->setChecked(true);
    haupt.dialoge.queueText(pdf.string());
    f.Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = common::test::pdftext(pdf);
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(unzahl(text));
    const auto s = seiten();
    // The contents page names every section of the chapter with the page it starts on.
    for (std::size_t i = 1; i < titel.size(); ++i)
        EXPECT_GT(inhaltsseite(s.back(), titel[i].substr(2)), 0) << titel[i];
}

}  // namespace
}  // namespace torvel::duo
