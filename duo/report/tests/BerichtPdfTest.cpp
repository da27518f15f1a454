#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "common/Testansicht.h"
#include "common/tests/Pdfdruck.h"
#include "database/katzen/Katzdaten.h"
#include "duo/report/tests/Berichtsfixture.h"
#include "project/files/Antriebsdatei.h"
#include "project/tests/Inhaltspruefung.h"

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
    // Opens the window with the real printers.
    Form1& echt() {
        fenster = std::make_unique<Form1>(haupt);
        fenster->show();
        return *fenster;
    }
    // The chosen chapters through the PDF entry.
    void alspdf(std::initializer_list<int> boxen) {
        Form1& f = echt();
        f.ausdruckframeoption[2]->click();
        for (int b : boxen) f.Ausgabencheck[static_cast<size_t>(b)]->setChecked(true);
        haupt.dialoge.queueText(pdf.string());
        f.Ausgabentaste->click();
    }
    std::vector<std::string> seiten() const {
        return project::test::pdfseiten(common::test::pdftext(pdf));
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
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_FALSE(test::unzahl(s[i])) << "page " << i + 1;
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
    // 200 kN / 9.81 = 20.39 t.
    EXPECT_TRUE(std::regex_search(s[0], std::regex("Zweiträger-Brückenkran\\s+20.39 t x\\s+18 m")))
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

// A disk that takes no byte of the PDF (the file a link to /dev/full): a box says the PDF could
// not be written and names it, and no box blames the input.
TEST_F(BerichtPdfTest, APdfTheDiskCannotTakeIsSaid) {
    fs::create_symlink("/dev/full", pdf);
    alspdf({0, 1, 14});
    const std::vector<std::string> t = haupt.dialoge.texts();
    EXPECT_EQ(std::count(t.begin(), t.end(),
                         "Die PDF-Datei kann nicht geschrieben werden:\n" + pdf.string()),
              1);
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const std::string& m) { return m.starts_with("M21"); }),
              0);
}

TEST_F(BerichtPdfTest, EveryChapterOfTheSampleStandsOnItsContentsPage) {
    mitlöser();
    alspdf({15});
    ASSERT_TRUE(fs::exists(pdf));
    // The sample passes every proof: no failure table.
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{});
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
    EXPECT_TRUE(std::regex_search(*ktseite, std::regex("Masse je Meter\\s+=\\s+158\\.57")))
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
        "Statische Festigkeit", "  Träger 1",    "  Träger 2",  "  Kopfträger 1", "  Kopfträger 2",
        "  Anschluss 1",        "  Anschluss 2", "  Kranräder", "  Katzräder"};

    öffnen();
    aufdrucker();
    wählen({8, 14});
    fenster->Ausgabentaste->click();
    const Berichtszustand& b = fenster->bericht;
    EXPECT_EQ(b.kapitelgedruckt[8], -1);
    EXPECT_EQ(std::vector<std::string>(b.inhaltstitel.begin() + 8, b.inhaltstitel.begin() + 17),
              titel);
    for (int i = 9; i < 17; ++i) EXPECT_GE(b.inhaltseite[i], b.inhaltseite[i - 1]) << i;
    for (const std::string& t : drucker->texts()) EXPECT_FALSE(test::unzahl(t)) << t;
    EXPECT_NE(drucker->findText("Statische Festigkeit"), nullptr);

    alspdf({8, 14});
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = common::test::pdftext(pdf);
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(test::unzahl(text));
    const auto s = seiten();
    // The contents page names every section of the chapter with the page it starts on.
    for (std::size_t i = 1; i < titel.size(); ++i)
        EXPECT_GT(inhaltsseite(s.back(), titel[i].substr(2)), 0) << titel[i];
}

// The sample made symmetric for a check by hand: both hoist loads of the trolley at its
// centre, no lever of the travel drives. The database is copied, so the trolley page can
// store the record with its new load position.
class SymmetrischerKranTest : public BerichtPdfTest {
  protected:
    SymmetrischerKranTest() {
        auto& z = haupt.z;
        const fs::path db = z.pathben.parent_path() / "DATENBANK";
        fs::copy(z.pathdb, db, fs::copy_options::recursive);
        z.pathdb = db;
        z.pathdbZk = db / "ZKatze";
        z.pathdbZHKk = db / "HK2TKatze";

        project::Antriebsdaten a;
        EXPECT_TRUE(project::antriebsdatenlesen(z.pathakt / "Antriebsdaten", a).ok());
        a.wert[24] = "0";  // lever of a travel drive
        EXPECT_TRUE(project::antriebsdatenschreiben(z.pathakt / "Antriebsdaten", a));

        // The girder's rail counts: rail flag 0 (line 11), which stores no three values after it.
        {
            std::ifstream ein(z.pathakt / "Girder", std::ios::binary);
            std::vector<std::string> zeilen;
            for (std::string l; std::getline(ein, l);) zeilen.push_back(l);
            EXPECT_GT(zeilen.size(), 14u);
            if (zeilen.size() <= 14) return;
            EXPECT_EQ(zeilen[10], "1\r");
            zeilen[10] = "0\r";
            zeilen.erase(zeilen.begin() + 11, zeilen.begin() + 14);
            std::ofstream aus(z.pathakt / "Girder", std::ios::binary);
            for (const auto& l : zeilen) aus << l << '\n';
        }

        const fs::path katze = z.pathdbZk / "ZK 20t";
        const auto r = database::leseKatze(katze, database::Katzenart::zweischienen);
        EXPECT_TRUE(r.has_value());
        if (!r) return;
        const auto text = [](float v) {
            std::ostringstream o;
            o.precision(9);
            o << v;
            return o.str();
        };
        database::Katzeingaben e;
        e.bearbeiter = r->bearbeiter;
        e.datum = r->datum;
        for (std::size_t i = 0; i < e.maße.size(); ++i) e.maße[i] = text(r->maße[i]);
        for (std::size_t i = 1; i < e.werte.size(); ++i) e.werte[i] = text(r->werte[i]);
        e.anordnung = r->anordnung;
        e.betrieb = r->betriebsindex();
        e.hubklasse = r->hubklasse;
        e.antriebsklasse = r->antriebsklasse;
        e.antriebsart = r->antriebsart;
        e.führung = r->führung;
        e.führungswerte = r->führungswerte;
        // Hook over the middle of the wheelbase (L10 = L1 + L2 / 2 = 350 + 1100) and of the
        // track for both hook positions (L5 = L6 = Sk / 2 = 900).
        e.maße[9] = "1450";
        e.maße[4] = e.maße[5] = "900";
        EXPECT_TRUE(database::schreibeKatze(katze, database::Katzenart::zweischienen, e));
    }
    // The numbers of the first line that begins with the label and a number.
    static std::vector<double> zeile(const std::string& text, const std::string& marke) {
        const std::regex anfang("(^|\\n)\\s*" + marke + "\\s+-?\\d");
        std::smatch m;
        if (!std::regex_search(text, m, anfang)) return {};
        const auto a = static_cast<std::size_t>(m.position(0) + m.length(1));
        return zahlen(text.substr(a + marke.size(), text.find('\n', a) - a - marke.size()));
    }
    // The design row under the label of a combination: the line after the column heads.
    static std::vector<double> bemessungszeile(const std::string& text, const std::string& marke) {
        const auto a = text.find(marke);
        if (a == std::string::npos) return {};
        const auto kopf = text.find("R [kN]", a);
        if (kopf == std::string::npos) return {};
        const auto z = text.find('\n', kopf) + 1;
        return zahlen(text.substr(z, text.find('\n', z) - z));
    }
    // Numbers as the report prints them: "." is the decimal point, no thousands sign.
    static std::vector<double> zahlen(const std::string& zeile) {
        std::vector<double> w;
        static const std::regex zahl("-?\\d+(\\.\\d+)?(e[+-]\\d+)?");
        for (auto i = std::sregex_iterator(zeile.begin(), zeile.end(), zahl);
             i != std::sregex_iterator(); ++i)
            w.push_back(std::stod(i->str()));
        return w;
    }
};

// Girder 1 of the symmetric crane by hand: a simply supported beam of the span with the
// girder and rail weight and the trolley's wheel pairs, both girders and both end carriages
// loaded alike, so that the end carriages only turn and the girder ends are free to rotate
// about the horizontal cross axis.
TEST_F(SymmetrischerKranTest, GirderValuesByHandThroughThePdf) {
    mitlöser();
    öffnen();
    aufdrucker();
    wählen({8});
    fenster->Ausgabentaste->click();
    // The recorder's texts of the basic rows: the six values of row 1, then of row 2, after
    // the last row label.
    const std::vector<std::string> texte = drucker->texts();
    const auto grund = std::find(texte.begin(), texte.end(), "Hublast je 1 m/s²");
    ASSERT_GE(std::distance(grund, texte.end()), std::ptrdiff_t{13});
    std::vector<double> aufgezeichnet;
    for (auto t = grund + 1; t != grund + 13; ++t) aufgezeichnet.push_back(zahlen(*t).at(0));

    alspdf({8});
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = common::test::pdftext(pdf);

    // Span L = 18000 mm (Basisdaten); girder area A = 37800 mm² (Girder, section values);
    // rail "A-Sch" 50 x 60 mm (Girder, rail height and width); diaphragms 10 mm thick,
    // 450 x 1200 mm between the vertical webs, every 2500 mm (Girder).
    const double L = 18000;
    const double q = 37800 * 7.85 * 9.81 / 1e6;                         // 2.9109195 N/mm
    const double qschiene = 50 * 60 * 7.85 * 9.81 / 1e6;                // 0.2310255 N/mm
    const double qschott = 7.85 * 10 * 450 * 1200 / 2500 * 9.81 / 1e6;  // 0.1663384 N/mm
    // Trolley ZK 20t: wheelbase 2200 mm, at mid-span x1 = (18000 - 2200) / 2 = 7900,
    // x2 = 10100; own mass 3800 kg, hoisted mass 200 + 20000 kg, each on four wheels alike.
    const double x1 = (L - 2200) / 2, x2 = x1 + 2200;
    const double G = 3800 * 9.81 / 4;                                   // 9319.5 N
    const double Q = (200 + 20000) * 9.81 / 4;                          // 49540.5 N
    const auto paar = [&](double P) { return P * (x1 + L - x2) / 2; };  // N·mm
    // Row 1: (2.9109195 + 0.2310255 + 0.1663384) · 18000² / 8 = 133985.55e3 N·mm, trolley
    // 9319.5 · 15800 / 2 = 73624.05e3 N·mm: My = -207609.60 N·m (sagging is negative).
    const double zeile1 = -((q + qschiene + qschott) * L * L / 8 + paar(G)) / 1000;
    // Row 2: 49540.5 · 15800 / 2 = 391369.95e3 N·mm: My = -391369.95 N·m.
    const double zeile2 = -paar(Q) / 1000;

    const auto lage = zahlen(text.substr(text.find("Katzstellung"), 200));
    ASSERT_GE(lage.size(), 4u);
    EXPECT_DOUBLE_EQ(lage[2], x1);
    EXPECT_DOUBLE_EQ(lage[3], x2);

    // The girder's forces stand in the principal axes of its section, turned by
    // psi = -0.040689643 rad (Girder, section values) about the girder axis. My and Mz
    // printed, turned back, give the moment about the horizontal axis:
    // My·cos(psi) - Mz·sin(psi). That is the hand value to the printed digits; My itself
    // is some 0.03 % smaller.
    const double psi = -0.040689643;
    const auto waagerecht = [&](double My, double Mz) {
        return My * std::cos(psi) - Mz * std::sin(psi);
    };
    const auto nah = [](double ist, double soll, double rel) {
        return std::abs(ist - soll) <= rel * std::abs(soll);
    };
    const auto eigen = zeile(text, "Eigengewicht");
    const auto hub = zeile(text, "Hublast");
    ASSERT_EQ(eigen.size(), 6u) << text;
    ASSERT_EQ(hub.size(), 6u);
    // The recorder holds the same rows as the PDF.
    EXPECT_EQ(std::vector<double>(aufgezeichnet.begin(), aufgezeichnet.begin() + 6), eigen);
    EXPECT_EQ(std::vector<double>(aufgezeichnet.begin() + 6, aufgezeichnet.end()), hub);
    EXPECT_PRED3(nah, waagerecht(eigen[4], eigen[5]), zeile1, 1e-6);
    EXPECT_PRED3(nah, waagerecht(hub[4], hub[5]), zeile2, 1e-6);
    EXPECT_PRED3(nah, eigen[4], zeile1, 1e-3);
    EXPECT_PRED3(nah, hub[4], zeile2, 1e-3);

    // Class P0: gamma_n = 1 (Basisdaten); phi2 = 1.104533 (trolley record), phiL = 1.1
    // (Antriebsdaten).
    // A1: rows 14 and 15 differ by the drive acceleration only; their mean is
    // 1.1 · 1.22 · (-200872.92) + 1.34 · 1.104533 · (-391369.95) = -848828.1 N·m.
    const auto a14 = bemessungszeile(text, "A1 (Antrieb + X)");
    const auto a15 = bemessungszeile(text, "A1 (Antrieb - X )");
    ASSERT_EQ(a14.size(), 7u) << text;
    ASSERT_EQ(a15.size(), 7u);
    EXPECT_PRED3(nah, waagerecht((a14[4] + a15[4]) / 2, (a14[5] + a15[5]) / 2),
                 1.1 * 1.22 * zeile1 + 1.34 * 1.104533 * zeile2, 1e-6);

    // C7: 1.1 · (-200872.92) + 1.1 · 1.1 · (-391369.95) = -694517.8 N·m; its wheel load
    // R = 1.1 · 9.3195 + 1.1 · 1.1 · 49.5405 = 70.19550 kN.
    const auto c7 = bemessungszeile(text, "C7 ");
    ASSERT_EQ(c7.size(), 7u) << text;
    EXPECT_PRED3(nah, waagerecht(c7[4], c7[5]), 1.1 * zeile1 + 1.1 * 1.1 * zeile2, 1e-6);
    EXPECT_NEAR(c7[6], (1.1 * G + 1.1 * 1.1 * Q) / 1000, 1e-4);
}

}  // namespace
}  // namespace torvel::duo
