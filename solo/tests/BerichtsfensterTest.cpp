#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Tintendrucker.h"
#include "core/tests/Textzeilen.h"
#include "platform/Drawing.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "project/files/Projektstatus.h"
#include "project/tests/Inhaltspruefung.h"
#include "project/tests/Seitenbild.h"
#include "project/tests/Seitenpruefung.h"
#include "project/tests/Sprachpruefung.h"
#include "project/tests/Testhauptfenster.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Basisdatenausgabe.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/report/Deckblatt.h"
#include "solo/report/kapitel/Funktionalitaet.h"
#include "solo/report/kapitel/Krandatenausgabe.h"
#include "solo/report/kapitel/Transportgewichte.h"
#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;

// The test main window under the single-girder program's name.
class Solohaupt : public project::test::Testhauptfenster {
  public:
    std::string fenstername() const override { return "EProjekt"; }
};

// A chapter that prints its name and some lines.
Kapitelprozeduren::Kapitel kapitel(const std::string& name, int zeilen = 3) {
    return [name, zeilen](Berichtszustand&) {
        platform::DrawingOutput& a = common::ausgabe();
        a.setFontSize(14);
        a.Print(name);
        for (int i = 0; i < zeilen; ++i) {
            a.Print("Zeile");
            float y = 0;
            common::seitenumbruch(250, y);
        }
    };
}

class BerichtsfensterTest : public ::testing::Test {
  protected:
    Solohaupt haupt;
    std::vector<std::string> druckernamen;
    std::vector<platform::RecorderOutput*> drucker;
    std::unique_ptr<Form1> fenster;
    fs::path arbeitsordner = fs::current_path();

    BerichtsfensterTest() {
        auto& z = haupt.z;
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        z.path0 = z.pathtext.parent_path() / "Daten";
        z.pathben = z.pathtext.parent_path() / "Arbeit";
        fs::create_directories(z.path0);
        z.projektname = "Halle 3";
        z.krantyp = core::Krantyp::einträgerUntergurtkatze;
        for (const std::string d : {"EProjektPrinttxt", "Form1", "DatenbankPrinttxt", "EProjekt"})
            for (const char* l : {"D", "E", "F"}) kopiere(quelle / "TEXTE" / (d + "." + l));
        kopiere(quelle / "TEXTE" / "Sprachen");
        std::string meldungen;
        for (int n : {1, 2, 21, 27, 36, 37, 100, 1000})
            meldungen += std::to_string(n) + ",\"M" + std::to_string(n) + "\"\r\n";
        meldungen += "1001,\"Ja\"\r\n1002,\"Nein\"\r\n";
        for (const char* l : {"D", "E", "F"})
            project::test::schreibe(z.pathtext / (std::string("EProjektMessages.") + l), meldungen);
        for (const auto& e : fs::directory_iterator(quelle / "EPROJEKTE" / "sample"))
            fs::copy(e.path(), z.pathakt / e.path().filename(),
                     fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    ~BerichtsfensterTest() override {
        std::error_code fehler;
        fs::current_path(arbeitsordner, fehler);
    }
    void kopiere(const fs::path& datei) {
        fs::copy_file(datei, haupt.z.pathtext / datei.filename(),
                      fs::copy_options::overwrite_existing);
    }
    void status(std::initializer_list<int> gesetzt) {
        std::vector<bool> f(11, false);
        for (int i : gesetzt) f[static_cast<size_t>(i)] = true;
        ASSERT_TRUE(
            project::fertigschreiben(haupt.z.pathakt / "fertig", f, project::Fertigform::wahrheit));
    }
    Form1& öffnen() {
        fenster = std::make_unique<Form1>(haupt);
        fenster->druckerbau = [this](const std::string& name, const fs::path&) {
            auto r = std::make_unique<platform::RecorderOutput>();
            drucker.push_back(r.get());
            druckernamen.push_back(name);
            return r;
        };
        fenster->show();
        fenster->ausdruckframeoption[1]->click();
        return *fenster;
    }
    void ausgeben(std::initializer_list<int> boxen) {
        for (int b : boxen) fenster->Ausgabencheck[static_cast<size_t>(b)]->setChecked(true);
        fenster->Ausgabentaste->click();
    }
    std::vector<std::string> meldungen() const { return haupt.meldungen(); }
    platform::RecorderOutput& letzter() const { return *drucker.back(); }
    bool gedruckt(const platform::RecorderOutput& d, const std::string& text) const {
        return d.findText(text) != nullptr;
    }
    // Page numbers printed in the footer of page p (texts of size 8 that are numbers).
    static std::vector<std::string> fußnummern(const platform::RecorderOutput& d, int p) {
        std::vector<std::string> n;
        for (const auto& op : d.ops())
            if (op.kind == DrawOp::Kind::Text && op.page == p && op.fontSize == 8 &&
                !op.text.empty() && op.text.find_first_not_of("0123456789") == std::string::npos)
                n.push_back(op.text);
        return n;
    }
    // The sample's crane data with other trolley names.
    void katzen(const std::string& a, const std::string& b, const std::string& c) {
        const fs::path datei = haupt.z.pathakt / "Krandaten";
        std::string t = project::test::lies(datei);
        for (const auto& [alt, neu] : {std::pair{"\"EK 10t Schwinge\"", a}, {"\"EK 5t\"", b}})
            t.replace(t.find(alt), std::string(alt).size(), "\"" + neu + "\"");
        const size_t drei = t.find("\"0\"");
        t.replace(drei, 3, "\"" + c + "\"");
        project::test::schreibe(datei, t);
    }
};

TEST_F(BerichtsfensterTest, LoadTakesLogoLanguagesPrintersAndTheFlagsAtActivation) {
    project::test::schreibe(haupt.z.path0 / "logoxy", "120\r\n20\r\n");
    status({0, 2, 5});
    öffnen();
    EXPECT_EQ(fenster->logoxy[0]->text(), "120");
    EXPECT_EQ(fenster->logoxy[1]->text(), "20");
    // The logo's hint names the data folder with forward slashes.
    const auto* hinweis = fenster->control<QLabel>("logoname");
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->text().toStdString(), "( .../Daten/Firmenlogo.*)");
    EXPECT_GE(fenster->Sprachcombo->count(), 3);
    EXPECT_EQ(fenster->Sprachcombo->currentText().left(1), "D");
    EXPECT_GE(fenster->Druckercombo->findText("PDF"), 0);
    EXPECT_FALSE(fenster->ausdruckframeoption[2]->isHidden());
    EXPECT_TRUE(fenster->bericht.statusvektor[2]);
    EXPECT_FALSE(fenster->bericht.statusvektor[4]);
    // The flags are read again when the window comes back.
    status({0, 2, 4, 5});
    fenster->Form_Activate();
    EXPECT_TRUE(fenster->bericht.statusvektor[4]);
}

TEST_F(BerichtsfensterTest, StartPageMustBeAWholeNumberOfAtLeastOne) {
    öffnen();
    // A letter is refused as it is typed, the rest when the box is left.
    const std::vector<std::pair<std::string, std::string>> fälle = {
        {"0,5", "M2"}, {"0", "M2"}, {"x", "M1"}, {"-3", "M2"}, {"1", ""}, {"12", ""}};
    for (const auto& [text, meldung] : fälle) {
        const size_t vorher = meldungen().size();
        bedienung::typeInto(fenster->Seitenzahlstart, text);
        if (!meldung.empty()) {
            ASSERT_EQ(meldungen().size(), vorher + 1) << text;
            EXPECT_EQ(meldungen().back(), meldung) << text;
            EXPECT_EQ(fenster->Seitenzahlstart->text(), "1") << text;
        } else {
            EXPECT_EQ(meldungen().size(), vorher) << text;
            EXPECT_EQ(fenster->Seitenzahlstart->text().toStdString(), text);
        }
    }
    // A run never numbers from a page below 1.
    for (const char* text : {"0,5", "0", "abc", ""}) EXPECT_EQ(project::startseite(text), 1);
    EXPECT_EQ(project::startseite("7"), 7);
}

TEST_F(BerichtsfensterTest, NothingChosenOrOnlyContentsGivesMessage27AndNoOutput) {
    öffnen();
    ausgeben({});
    ausgeben({14});
    EXPECT_EQ(meldungen(), (std::vector<std::string>{"M27", "M27"}));
    EXPECT_TRUE(drucker.empty());
    EXPECT_TRUE(fenster->Ausgabentaste->isEnabled());
}

TEST_F(BerichtsfensterTest, ChaptersThatNeedCraneDataRefuseTheWholeRun) {
    status({0, 5});
    öffnen();
    fenster->prozeduren.basisdatenausgabe = kapitel("Basis");
    fenster->prozeduren.Antriebsdatenausgabe = kapitel("Antriebe");
    ausgeben({1, 7});
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0], "M21   Krandaten");
    EXPECT_TRUE(drucker.empty());
    EXPECT_TRUE(fenster->Ausgabentaste->isEnabled());
}

TEST_F(BerichtsfensterTest, ProofGatesOnTheConnection) {
    status({0, 2, 5});
    öffnen();
    std::vector<std::string> gerufen;
    fenster->prozeduren.basisdatenausgabe = kapitel("Basis");
    fenster->prozeduren.StatikNachweis = [&](Berichtszustand&, int16_t&, bool, int16_t) {
        gerufen.push_back("Statik");
    };
    fenster->prozeduren.ermüdungsnachweis = [&](Berichtszustand&) {
        gerufen.push_back("Ermüdung");
    };
    fenster->prozeduren.funktionalität = kapitel("Funktion");
    // Connection not done: the static chapter says so, fatigue passes silently, the rest prints.
    ausgeben({1, 8, 9, 10});
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M21   Kopfträgeranschluss"});
    EXPECT_TRUE(gerufen.empty());
    EXPECT_TRUE(gedruckt(letzter(), "Basis"));
    EXPECT_TRUE(gedruckt(letzter(), "Funktion"));
    // Done but the file is gone: both chapters say so.
    status({0, 2, 4, 5});
    fenster->Form_Activate();
    fs::remove(haupt.z.pathakt / "KtAnschluss");
    fenster->Ausgabentaste->click();
    EXPECT_EQ(meldungen().size(), 3u);
    EXPECT_TRUE(gerufen.empty());
}

TEST_F(BerichtsfensterTest, RepeatedTrolleysShiftTheLaterSlots) {
    status({0, 2, 5});
    katzen("A", "A", "B");
    öffnen();
    std::vector<std::pair<std::string, int16_t>> blätter;
    fenster->prozeduren.ekatzdatenausgabe = [&](Berichtszustand&, const std::string& n, int16_t k,
                                                int16_t) {
        blätter.push_back({n, k});
        common::ausgabe().Print("Katze " + n);
    };
    fenster->prozeduren.Antriebsdatenausgabe = kapitel("Antriebe");
    ausgeben({6, 7});
    EXPECT_EQ(blätter, (std::vector<std::pair<std::string, int16_t>>{{"A", 0}, {"B", 2}}));
    const auto& b = fenster->bericht;
    EXPECT_EQ(b.inhaltstitel[6], "Katzdaten A");
    EXPECT_EQ(b.inhaltstitel[7], "");
    EXPECT_EQ(b.inhaltstitel[8], "Katzdaten B");
    EXPECT_EQ(b.inhaltstitel[9], "Antriebsdaten");
    EXPECT_EQ(b.inhaltseite[9], 3);
}

TEST_F(BerichtsfensterTest, SectionCodeChoosesTheSheetInBothRuns) {
    // The rolled sheet for 100 to 200 but the rolled top chords, 111 to 119.
    const std::pair<int16_t, bool> blätter[] = {
        {115, true},  {201, true},  {99, true},  {102, false}, {110, false},
        {120, false}, {100, false}, {111, true}, {119, true},  {200, false}};
    for (const auto& [code, geschweisst] : blätter)
        EXPECT_EQ(geschweisstesblatt(code), geschweisst) << code;
    status({0, 2, 5});
    project::test::schreibe(haupt.z.pathakt / "Girder", "102\r\n");
    öffnen();
    std::vector<std::string> gerufen;
    fenster->prozeduren.trägerergebnis0 = [&](Berichtszustand&, int16_t) {
        gerufen.push_back("0");
    };
    fenster->prozeduren.trägerergebnishprofil = [&](Berichtszustand&, int16_t f) {
        gerufen.push_back("H" + std::to_string(f));
        common::ausgabe().Print("Profil");
    };
    ausgeben({5});
    // The printer run keeps the code of the output run even when the file changed since.
    project::test::schreibe(haupt.z.pathakt / "Girder", "115\r\n");
    fenster->druckertaste();
    EXPECT_EQ(gerufen, (std::vector<std::string>{"H0", "H0"}));
}

// A stored code with a fraction chooses the sheet of the code the girder's values were read by,
// rounded as every reader of the head rounds it: 99.6 is the rolled 100, 110.6 the rolled top
// chord 111, whose sheet is the welded one.
TEST_F(BerichtsfensterTest, AFractionalCodeChoosesTheSheetOfTheCodeTheGirderWasReadBy) {
    status({0, 2, 5});
    öffnen();
    std::vector<std::string> gerufen;
    fenster->prozeduren.trägerergebnis0 = [&](Berichtszustand&, int16_t) {
        gerufen.push_back("0");
    };
    fenster->prozeduren.trägerergebnishprofil = [&](Berichtszustand&, int16_t) {
        gerufen.push_back("H");
    };
    const std::pair<const char*, const char*> fälle[] = {
        {"99.6", "H"}, {"110.6", "0"}, {"-110.6", "0"}, {"109.4", "H"}};
    // The sample's girder under each code: a file the run takes whole.
    std::vector<std::string> girder = core::test::zeilen(project::test::lies(
        fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / "sample" / "Girder"));
    for (const auto& [code, blatt] : fälle) {
        SCOPED_TRACE(code);
        gerufen.clear();
        girder[0] = code;
        project::test::schreibe(haupt.z.pathakt / "Girder", core::test::zeilentext(girder));
        ausgeben({5});
        EXPECT_EQ(gerufen, std::vector<std::string>{blatt});
    }
}

TEST_F(BerichtsfensterTest, FailureSummaryShowsTwentyTwoDistinctLines) {
    status({0, 2, 5});
    öffnen();
    fenster->prozeduren.basisdatenausgabe = [](Berichtszustand& z) {
        common::ausgabe().Print("Basis");
        for (int i = 0; i < 25; ++i) z.fehlereintragen("Nachweis " + std::to_string(i));
        for (int i = 0; i < 5; ++i) z.fehlereintragen("Nachweis " + std::to_string(2 * i));
    };
    ausgeben({1});
    EXPECT_EQ(fenster->bericht.fehlerliste.size(), 25u);
    EXPECT_EQ(fenster->itanzahl, 25);
    std::string erwartet = "Folgende Nachweise oder Angaben fehlen oder sind nicht erfüllt:\n";
    for (int i = 0; i < 22; ++i) erwartet += "Nachweis " + std::to_string(i) + "\n";
    erwartet += "    +..........";
    EXPECT_EQ(fenster->infotext, erwartet);
}

TEST_F(BerichtsfensterTest, ProgressWeights) {
    Berichtsauswahl w;
    w.box[8] = true;
    w.nurmax = false;
    EXPECT_EQ(fortschrittsgewicht(w, core::Krantyp::einträgerHängekran), 1 + 25 + 6 + 10);
    EXPECT_EQ(fortschrittsgewicht(w, core::Krantyp::einträgerUntergurtkatze), 1 + 25 + 10);
    w.nurmax = true;
    w.box[1] = w.box[14] = true;
    EXPECT_EQ(fortschrittsgewicht(w, core::Krantyp::einträgerUntergurtkatze), 2 + 1 + 25);
    status({0, 2, 5});
    haupt.z.krantyp = core::Krantyp::einträgerHängekran;
    öffnen();
    fenster->StatischeFestigkeit[0]->click();
    ausgeben({8});
    EXPECT_FLOAT_EQ(fenster->progressbarfaktor, 6000.0f / 42);
}

TEST_F(BerichtsfensterTest, AnErrorInAChapterIsNamedAndTheRunGoesOn) {
    status({0, 2, 5});
    öffnen();
    fenster->prozeduren.basisdatenausgabe = [](Berichtszustand&) {
        common::ausgabe().Print("Basis halb");
        throw std::runtime_error("kaputt");
    };
    fenster->prozeduren.funktionalität = kapitel("Funktion");
    ausgeben({1, 10, 14});
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{"M37  Auftragsdaten"});
    const auto& d = letzter();
    ASSERT_NE(d.findText("Funktion"), nullptr);
    EXPECT_EQ(d.findText("Funktion")->page, 2);
    EXPECT_EQ(d.opsOf(DrawOp::Kind::EndDoc).size(), 1u);
    EXPECT_TRUE(fenster->Ausgabentaste->isEnabled());
}

TEST_F(BerichtsfensterTest, ARunThatPrintsNothingLeavesNoDocument) {
    // Only skipped chapters: no connection, no section.
    status({0, 2});
    öffnen();
    fenster->prozeduren.AnschlussAusgabe = [](Berichtszustand&, int16_t) {};
    fenster->prozeduren.trägerergebnis0 = [](Berichtszustand&, int16_t) {};
    ausgeben({4, 5, 14});
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M27"});
    for (auto* d : drucker) EXPECT_TRUE(d->ops().empty());
}

TEST_F(BerichtsfensterTest, PrinterRunCopiesAreDocumentsNumberedFromTheStartPage) {
    status({0, 2, 5});
    öffnen();
    fenster->Seitenzahlstart->setText("5");
    fenster->prozeduren.deckblatt = [](Berichtszustand&, int16_t) {
        common::ausgabe().Print("Deckel");
    };
    fenster->prozeduren.basisdatenausgabe = kapitel("Basis", 60);
    ausgeben({0, 1, 14});
    const auto& erst = letzter();
    const int n = erst.pageCount();
    ASSERT_GE(n, 4);
    // Cover and contents unnumbered, the chapter from page 5.
    EXPECT_TRUE(fußnummern(erst, 1).empty());
    EXPECT_EQ(fußnummern(erst, 2), std::vector<std::string>{"5"});
    EXPECT_TRUE(fußnummern(erst, n).empty());
    EXPECT_EQ(fenster->bericht.inhaltseite[1], 5);

    const size_t vorher = drucker.size();
    common::druckersetzen(std::make_unique<platform::RecorderOutput>());
    auto* kopien = dynamic_cast<platform::RecorderOutput*>(&common::drucker());
    fenster->anzahldrucke1 = 2;
    fenster->druckertaste();
    EXPECT_EQ(drucker.size(), vorher);
    ASSERT_EQ(kopien->opsOf(DrawOp::Kind::EndDoc).size(), 2u);
    // Each copy: cover, chapter pages from 5, contents page without a number.
    std::vector<std::string> nummern;
    for (const auto& op : kopien->ops())
        if (op.kind == DrawOp::Kind::Text && op.fontSize == 8 && !op.text.empty() &&
            op.text.find_first_not_of("0123456789") == std::string::npos)
            nummern.push_back(op.text);
    std::vector<std::string> eine;
    for (int p = 5; p < 5 + n - 2; ++p) eine.push_back(std::to_string(p));
    std::vector<std::string> zwei = eine;
    zwei.insert(zwei.end(), eine.begin(), eine.end());
    EXPECT_EQ(nummern, zwei);
}

TEST_F(BerichtsfensterTest, PrinterRunBeforeAnyOutputDoesNothing) {
    öffnen();
    common::druckersetzen(std::make_unique<platform::RecorderOutput>());
    auto* d = dynamic_cast<platform::RecorderOutput*>(&common::drucker());
    fenster->druckertaste();
    EXPECT_TRUE(d->ops().empty());
}

// The sample's report through the real printer list to a PDF file, read back page by page.
class Form1PdfTest : public BerichtsfensterTest {
  protected:
    std::vector<std::string> seiten;

    void drucken(const std::string& sprache, const std::string& start) {
        auto& z = haupt.z;
        const fs::path db = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";
        kopiere(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "ASchiene");
        z.pathdb = db;
        fenster = std::make_unique<Form1>(haupt);
        auto& b = fenster->bericht;
        b.pathdbek = db / "EKatze";
        b.pathdbwk = db / "WKatze";
        b.pathdbkt = db / "Kopftr";
        b.pathdbHprofKt = db / "HProfKopftr";
        b.pathdbhkt = db / "HKopftr";
        auto& p = fenster->prozeduren;
        p.deckblatt = [](Berichtszustand& b, int16_t ersteller) {
            Deckblattdaten d;
            d.kopf.path0 = b.projekt.path0;
            d.kopf.pathakt = b.projekt.pathakt;
            d.kopf.projektname = b.projekt.projektname;
            d.pathdbek = b.pathdbek;
            d.pathdbwk = b.pathdbwk;
            d.dateien = laufdateien(b);
            deckblatt(d, ersteller, *b.infofenster);
        };
        p.basisdatenausgabe = basisdatenausgabe;
        p.krandatenausgabeET = krandatenausgabeET;
        p.funktionalität = funktionalität;
        p.transportgewichte = transportgewichte;
        fenster->show();
        for (int i = 0; i < fenster->Sprachcombo->count(); ++i)
            if (fenster->Sprachcombo->itemText(i).startsWith(QString::fromStdString(sprache)))
                fenster->Sprachcombo->setCurrentIndex(i);
        fenster->Seitenzahlstart->setText(QString::fromStdString(start));
        fenster->ausdruckframeoption[2]->click();
        for (int box : {0, 1, 2, 10, 12, 14})
            fenster->Ausgabencheck[static_cast<size_t>(box)]->setChecked(true);
        const fs::path pdf = haupt.z.pathben.parent_path() / "bericht.pdf";
        haupt.dialoge.queueText(pdf.string());
        fenster->Ausgabentaste->click();
        ASSERT_TRUE(fs::exists(pdf));
        const std::string text = common::test::pdftext(pdf);
        size_t a = 0;
        for (size_t f = text.find('\f'); f != std::string::npos; f = text.find('\f', a)) {
            seiten.push_back(text.substr(a, f - a));
            a = f + 1;
        }
    }
    // The page number in the footer: the last number standing alone on the page.
    static std::string fußnummer(const std::string& seite) {
        std::smatch m;
        static const std::regex nummer("  (\\d+)  ");
        std::string letzte;
        for (auto it = std::sregex_iterator(seite.begin(), seite.end(), nummer);
             it != std::sregex_iterator(); ++it)
            letzte = (*it)[1];
        return letzte;
    }
};

TEST_F(Form1PdfTest, SampleReportNumbersFromTheStartPageAndListsItsChapters) {
    status({0, 1, 2, 4, 5});
    drucken("D", "3");
    ASSERT_GE(seiten.size(), 5u);
    const auto& b = fenster->bericht;
    // Every contents entry names the page its title stands on; pages are numbered from 3.
    for (int slot : {1, 2, 10, 12}) {
        ASSERT_FALSE(b.inhaltstitel[slot].empty()) << slot;
        const size_t seite = static_cast<size_t>(b.inhaltseite[slot] - 3 + 1);
        ASSERT_LT(seite, seiten.size() - 1) << slot;
        EXPECT_NE(seiten[seite].find(b.inhaltstitel[slot]), std::string::npos) << slot;
        EXPECT_EQ(fußnummer(seiten[seite]), std::to_string(b.inhaltseite[slot])) << slot;
        EXPECT_NE(seiten.back().find(b.inhaltstitel[slot]), std::string::npos) << slot;
    }
    EXPECT_EQ(b.inhaltseite[1], 3);
    // Cover and contents carry no number.
    EXPECT_EQ(fußnummer(seiten.front()), "");
    EXPECT_NE(seiten.back().find("Inhalt"), std::string::npos);
    EXPECT_EQ(fußnummer(seiten.back()), "");
    EXPECT_EQ(seiten.back().find("Halle 3"), seiten.back().rfind("Halle 3"));
    // No message of a refused or failed run (the save chooser's title is no message box).
    for (const std::string& m : meldungen()) EXPECT_EQ(m.rfind("M2", 0), std::string::npos) << m;
    EXPECT_TRUE(fenster->bericht.fehlerliste.empty());
}

TEST_F(Form1PdfTest, EnglishPrintLanguagePrintsEnglish) {
    status({0, 1, 2, 4, 5});
    drucken("E", "1");
    ASSERT_GE(seiten.size(), 3u);
    std::string alles;
    for (const auto& s : seiten) alles += s;
    EXPECT_NE(alles.find("Contents"), std::string::npos);
    EXPECT_EQ(alles.find("Auftragsdaten"), std::string::npos);
    EXPECT_EQ(alles.find("Inhalt"), std::string::npos);
}

// The main window's output tab opens the report with the built chapters plugged in.
TEST(Form1Fenster, OutputTabOpensTheReportWithItsChapters) {
    test::Soloinstallation inst("sample");
    EProjekt fenster;
    ASSERT_TRUE(fenster.laden());
    bedienung::press(fenster.tastenreihe(6));
    Form1* bericht = fenster.Form1();
    ASSERT_NE(bericht, nullptr);
    EXPECT_TRUE(bericht->prozeduren.deckblatt);
    EXPECT_TRUE(bericht->prozeduren.basisdatenausgabe);
    EXPECT_TRUE(bericht->prozeduren.krandatenausgabeET);
    EXPECT_TRUE(bericht->prozeduren.funktionalität);
    EXPECT_TRUE(bericht->prozeduren.transportgewichte);
    EXPECT_TRUE(bericht->prozeduren.Antriebsdatenausgabe);
    EXPECT_TRUE(bericht->bericht.statusvektor[2]);
    EXPECT_EQ(bericht->bericht.pathdbek, fenster.pathdbek);
}

// The trolley and end-carriage sheets print from the main window's report on the sample.
TEST(Form1Fenster, SampleReportPrintsTheTrolleyAndEndCarriageSheets) {
    test::Soloinstallation inst("sample");
    test::Pdfbericht b(inst);
    ASSERT_NE(b.bericht, nullptr);
    const std::string text = b.drucken({3, 6});
    ASSERT_FALSE(text.empty());
    // The box sheet's metre mass (9216 mm² × 7.85 / 1000) and the trolley sheet's title.
    EXPECT_NE(text.find("72.35"), std::string::npos);
    EXPECT_NE(text.find("EK 10t Schwinge"), std::string::npos);
    EXPECT_EQ(text.find("Printererror"), std::string::npos);
    EXPECT_TRUE(b.bericht->bericht.fehlerliste.empty());
}

// Each sample's whole report in each print language: every contents line names the page on
// which its title begins a line; no page holds only a few lines or ends with a heading; no two
// words of a page are printed over each other, nor a drawing's label over the text; nothing is
// drawn past the footer frame and every footer stands where the first page's does; a report
// holds no word that only the other languages' print, message and list texts use, but what the
// user typed; no number in any language is written with a decimal comma.
class Beispielbericht : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(Beispielbericht, ContentsLanguageAndDecimalSignOfTheWholeReport) {
    const auto& [beispiel, sprache] = GetParam();
    test::Soloinstallation inst(beispiel);
    test::Pdfbericht b(inst);
    ASSERT_NE(b.bericht, nullptr);
    ASSERT_GT(b.bericht->Sprachcombo->count(), sprache);
    b.bericht->Sprachcombo->setCurrentIndex(sprache);
    // What the PDF printer drew.
    const auto tinte = std::make_shared<std::vector<platform::DrawOp>>();
    b.bericht->druckerbau = [tinte](
                                const std::string& name,
                                const fs::path& datei) -> std::unique_ptr<platform::DrawingOutput> {
        if (datei.empty()) return std::make_unique<platform::PrinterOutput>(name);
        return std::make_unique<common::test::Tintendrucker>(name, datei, tinte);
    };
    const std::string text = b.drucken({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14});
    const auto s = project::test::pdfseiten(text);
    ASSERT_GE(s.size(), 20u);
    if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(
            inst.daten() / "Bericht.pdf",
            fs::path(ordner) / (std::string(beispiel) + "." + std::to_string(sprache) + ".pdf"),
            fs::copy_options::overwrite_existing);
    // The footer's number: the last number standing alone on the page.
    const std::regex fuß("  (\\d+)  (?![\\s\\S]*  \\d+  )");
    std::size_t geprüft = 0;
    EXPECT_EQ(project::test::inhaltsabweichungen(s, fuß, &geprüft), std::vector<std::string>{});
    EXPECT_GE(geprüft, 15u);
    EXPECT_EQ(project::test::kurzseiten(s), std::vector<std::size_t>{});
    // The groups of load combinations A, B and C, in the print language.
    EXPECT_EQ(project::test::kopfamfuß(
                  s, {common::drucktext(47), common::drucktext(65), common::drucktext(67)}),
              std::vector<std::size_t>{});
    EXPECT_EQ(project::test::geteilteblöcke(s), std::vector<std::size_t>{});
    const auto wörter =
        project::test::pdfwörter(common::test::pdftext(inst.daten() / "Bericht.pdf", "-bbox"));
    EXPECT_EQ(project::test::überdeckungen(wörter), std::vector<std::string>{});
    // The stiffener sizes of the section sheets stand clear of every other label.
    EXPECT_EQ(project::test::steifenüberdeckungen(wörter), std::vector<std::string>{});
    // Nor do any two other labels of a drawing.
    EXPECT_EQ(project::test::beschriftungsüberdeckungen(wörter), std::vector<std::string>{});
    // Nor a label over the page's text, and nothing reaches past the footer frame.
    EXPECT_EQ(project::test::beschriftungenübertext(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::tintejenseits(*tinte, wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::strichevordemrand(*tinte), std::vector<std::string>{});
    // Every page's footer stands where the first page's does.
    EXPECT_EQ(project::test::fußzeilensprünge(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::köpfeamfuß(wörter, *tinte), std::vector<std::string>{});
    // No page holds only the end of a block or one block torn from its chapter, and no stroke
    // runs through a word, of the text or of a drawing.
    EXPECT_EQ(project::test::blockresteallein(wörter), std::vector<std::string>{});
    EXPECT_EQ(project::test::strichedurchwörter(*tinte, wörter), std::vector<std::string>{});
    // The statics chapter's girder entry stands at the level of its other parts.
    const auto& titel = b.bericht->bericht.inhaltstitel;
    EXPECT_NE(std::find(titel.begin(), titel.end(), "  " + common::drucktext(38)), titel.end());

    EXPECT_EQ(project::test::dezimalkommas(text), std::vector<std::string>{});
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    EXPECT_EQ(project::test::fremdimtext(
                  text, project::test::fremdewörter(daten / "TEXTE", "DEF"[sprache]),
                  project::test::eingegebenewörter(
                      {daten / "EPROJEKTE" / beispiel, daten / "DATENBANK"})),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Beispielbericht,
                         ::testing::Combine(::testing::Values("sample", "Winkelkatzkran",
                                                              "Hängekran", "Hängekran Kragarm"),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             std::string n;
                             for (const char c : std::string(std::get<0>(info.param)))
                                 if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                             return n + "_" + "DEF"[std::get<1>(info.param)];
                         });

// The cantilever sample's whole report, every chapter and the contents in one run, as PDF:
// no invalid number, no failure.
TEST(Form1Fenster, CantileverSamplePrintsEveryChapter) {
    test::Soloinstallation inst("Hängekran Kragarm");
    test::Pdfbericht b(inst);
    ASSERT_NE(b.bericht, nullptr);
    const std::string text = b.drucken({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14});
    ASSERT_FALSE(text.empty());
    for (int n : {37, 174, 201, 420})
        EXPECT_NE(text.find(common::drucktext(static_cast<int16_t>(n))), std::string::npos) << n;
    EXPECT_TRUE(test::ohneUngültigeZahlen(text));
    EXPECT_EQ(text.find("Printererror"), std::string::npos);
    EXPECT_EQ(b.bericht->bericht.fehlerliste, std::vector<std::string>{});
    EXPECT_EQ(inst.dialoge.shown().size(), 1u);  // the PDF file name only
}

// The connection and cross-section chapters print each sample's stored sheets.
TEST(Form1Fenster, SampleReportsPrintTheConnectionAndSectionSheets) {
    for (const char* ordner : {"sample", "Winkelkatzkran", "Hängekran", "Hängekran Kragarm"}) {
        SCOPED_TRACE(ordner);
        test::Soloinstallation inst(ordner);
        test::Pdfbericht b(inst);
        ASSERT_NE(b.bericht, nullptr);
        const std::string text = b.drucken({4, 5});
        ASSERT_FALSE(text.empty());
        // The connection chapter's title and the section sheet's area line.
        EXPECT_NE(text.find(common::drucktext(174)), std::string::npos);
        EXPECT_NE(text.find("Fläche A ="), std::string::npos);
        for (const char* s : {"inf", "nan", "Printererror"})
            EXPECT_EQ(text.find(s), std::string::npos) << s;
        EXPECT_TRUE(b.bericht->bericht.fehlerliste.empty());
        EXPECT_EQ(inst.dialoge.shown().size(), 1u);  // the PDF file name only
    }
}
}  // namespace
}  // namespace torvel::solo
