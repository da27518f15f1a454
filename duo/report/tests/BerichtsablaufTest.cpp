/*
 * Drives the report window from ticked boxes to the finished document and checks what reached the
 * output. The fixture opens the window on a sample project; a test swaps chapter procedures in
 * fenster->prozeduren for small lambdas, presses the output button and then reads the recorded
 * drawing operations, the window's bericht state and the failure summary. Runs to the printer or
 * to a PDF are read back from drucker, while a preview run is repeated by druckertaste() on a
 * recorder installed with druckersetzen(). Project files and replaced procedures have to be in
 * place before the output starts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Testansicht.h"
#include "duo/report/tests/Berichtsfixture.h"
#include "platform/Drawing.h"
#include "project/files/Projektstatus.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;

using platform::DrawOp;

// A chapter that prints its name and some lines.
Kapitelprozeduren::Kapitel kapitel(const std::string& name, int zeilen = 3) {
    // Name and count are captured by value, so the procedure stays valid after kapitel() has
    // returned.
    return [name, zeilen](Berichtszustand&) {
        // The output is looked up on each call. One procedure can thus print to the preview first
        // and, after druckersetzen(), to the new printer.
        platform::DrawingOutput& a = common::ausgabe();
        a.setFontSize(14);
        a.Print(name);
        // The break check after each line lets a long chapter run over several pages: 100 lines
        // need at least two, the default 3 fit on one. y is a throwaway that starts at 0 each
        // time.
        for (int i = 0; i < zeilen; ++i) {
            a.Print("Zeile");
            float y = 0;
            common::seitenumbruch(250, y);
        }
    };
}

class BerichtsablaufTest : public test::Berichtsfixture {
  protected:
    // Calls noted by the replaced procedures, in the order they ran. Tests compare the whole list,
    // so a skipped, repeated or reordered call shows.
    std::vector<std::string> gerufen;

    BerichtsablaufTest() { beispielprojekt(); }

    // Writes eleven flags, false except at the given indexes, which must lie in 0 to 10. {0, 2, 5}
    // sets the first, third and sixth.
    void status(std::initializer_list<int> gesetzt) {
        std::vector<bool> f(11, false);
        for (int i : gesetzt) f[static_cast<size_t>(i)] = true;
        // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
        ASSERT_TRUE(project::fertigschreiben(haupt.z.pathakt / "fertig", f));
    }
    // The run has to finish inside click(), since the tests check output and messages on the very
    // next line.
    void ausgeben(std::initializer_list<int> boxen) {
        wählen(boxen);
        fenster->Ausgabentaste->click();
    }
    // The page on which a text stands first.
    int seite(const std::string& text) const {
        const DrawOp* t = drucker->findText(text);
        // 0 means not printed, as real pages count from 1.
        return t ? t->page : 0;
    }
    // Page numbers printed in the footer of page p (texts of size 8 that are numbers).
    std::vector<std::string> fußnummern(int p) const {
        std::vector<std::string> n;
        // Size and digits are both tested: other size 8 texts drop out by their characters, and
        // the page numbers in the contents by their leading blank.
        for (const auto& op : drucker->ops())
            if (op.kind == DrawOp::Kind::Text && op.page == p && op.fontSize == 8 &&
                !op.text.empty() && op.text.find_first_not_of("0123456789") == std::string::npos)
                n.push_back(op.text);
        return n;
    }
};

TEST_F(BerichtsablaufTest, OnlyTheContentsBoxPrintsNothing) {
    öffnen();
    aufdrucker();
    ausgeben({14});
    // Without a chapter there is nothing to list, so the run ends with message M27 instead of an
    // empty contents page.
    EXPECT_EQ(meldungen(), std::vector<std::string>{"M27"});
    ASSERT_NE(drucker, nullptr);          // the printer was chosen ...
    EXPECT_TRUE(drucker->ops().empty());  // ... but nothing went to it
    EXPECT_TRUE(fenster->Ausgabentaste->isEnabled());
}

TEST_F(BerichtsablaufTest, CoverUnnumberedChaptersFromTheStartPageContentsLast) {
    öffnen();
    aufdrucker();
    fenster->Seitenzahlstart->setText("5");
    // A hundred lines push this chapter over a page end, so the numbering is also checked across a
    // break inside a chapter.
    fenster->prozeduren.Antriebsdatenausgabe = kapitel("Antriebe", 100);
    ausgeben({0, 1, 7, 14});
    // The streamed text is evaluated only on failure, that is when a first message exists.
    EXPECT_TRUE(meldungen().empty()) << meldungen()[0];
    // Cover, order data, drives over several pages, contents: numbered from 5 but for the
    // first and the last.
    const int n = drucker->pageCount();
    // Five is the least possible: cover, order data, two pages of drives, contents.
    ASSERT_GE(n, 5);
    EXPECT_TRUE(fußnummern(1).empty());
    // The cover is page 1 and takes no number, so the start value 5 falls on page 2. Hence p + 3:
    // page 3 carries 6.
    for (int p = 2; p < n; ++p)
        EXPECT_EQ(fußnummern(p), std::vector<std::string>{std::to_string(p + 3)}) << p;
    EXPECT_TRUE(fußnummern(n).empty());
    EXPECT_EQ(seite("Antriebe"), 3);
    const auto& b = fenster->bericht;
    EXPECT_EQ(b.inhaltstitel[1], "Auftragsdaten");
    EXPECT_EQ(b.inhaltseite[1], 5);
    EXPECT_EQ(b.inhaltstitel[7], "Antriebsdaten");
    // The contents hold the printed number, not the physical page: the drives begin on page 3,
    // which is numbered 6.
    EXPECT_EQ(b.inhaltseite[7], 6);
    // -1 marks a chapter as printed, 0 as not printed; box 2 was not ticked.
    EXPECT_EQ(b.kapitelgedruckt[0], -1);
    EXPECT_EQ(b.kapitelgedruckt[1], -1);
    EXPECT_EQ(b.kapitelgedruckt[2], 0);
    EXPECT_EQ(b.kapitelgedruckt[14], -1);
    // The contents page: heading and one line per chapter with its page at 145 mm.
    EXPECT_EQ(seite("Inhalt"), n);
    const DrawOp* zeile = nullptr;
    for (const auto& op : drucker->ops())
        if (op.page == n && op.text == " 6") zeile = &op;
    ASSERT_NE(zeile, nullptr);
    // TextWidth() measures in the current font size, so 14 has to be set before the right edge, x
    // plus width, is compared with 145.
    drucker->setFontSize(14);
    EXPECT_NEAR(zeile->x + drucker->TextWidth(" 6"), 145, 1e-6);
    EXPECT_EQ(drucker->opsOf(DrawOp::Kind::EndDoc).size(), 1u);
}

TEST_F(BerichtsablaufTest, FailureSummaryShowsTwentyTwoDistinctLines) {
    öffnen();
    aufdrucker();
    fenster->prozeduren.basisdatenausgabe = [](Berichtszustand& z) {
        // 25 different entries, then 0, 2, 4, 6 and 8 once more. The repeats must not lengthen the
        // list, so it stays at 25.
        for (int i = 0; i < 25; ++i) z.fehlereintragen("Nachweis " + std::to_string(i));
        for (int i = 0; i < 5; ++i) z.fehlereintragen("Nachweis " + std::to_string(2 * i));
    };
    ausgeben({1});
    EXPECT_EQ(fenster->bericht.fehlerliste.size(), 25u);
    EXPECT_EQ(fenster->itanzahl, 25);
    // The first 22 entries appear in the order they were made, and the dotted line replaces the
    // last three. It ends without a line break, unlike the entries, while itanzahl still gives the
    // full 25.
    std::string erwartet = "Folgende Nachweise oder Angaben fehlen oder sind nicht erfüllt:\n";
    for (int i = 0; i < 22; ++i) erwartet += "Nachweis " + std::to_string(i) + "\n";
    erwartet += "    +..........";
    EXPECT_EQ(fenster->infotext, erwartet);
}

TEST_F(BerichtsablaufTest, ProofsWithoutConnectionAreSkippedTheOthersPrint) {
    // Neither flag 4 nor the file KtAnschluss is set up here.
    // TrolleySlotsShiftTheLaterChaptersAndNoSlotBeyond25 adds both, and there chapters 8 and 12 do
    // run.
    status({0, 2, 5});
    öffnen();
    aufdrucker();
    for (auto* p : {&fenster->prozeduren.funktionalität, &fenster->prozeduren.transportgewichte})
        *p = [this](Berichtszustand&) { gerufen.push_back("Beweis"); };
    fenster->prozeduren.statikausgabe = [this](Berichtszustand&, int16_t&,
                                               rahmen::Rahmentabellen&) {
        gerufen.push_back("Statik");
    };
    ausgeben({1, 8, 10, 12});
    EXPECT_TRUE(gerufen.empty());
    // Three chapters are skipped for the same reason and share one entry, which is why itanzahl is
    // 1 below.
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{"M21  Kopfträgeranschluss"});
    EXPECT_NE(drucker->findText("Auftragsdaten"), nullptr);
    EXPECT_EQ(fenster->infotext,
              "Folgende Nachweise oder Angaben fehlen oder sind nicht erfüllt:\nM21  "
              "Kopfträgeranschluss\n");
    EXPECT_EQ(fenster->itanzahl, 1);
}

TEST_F(BerichtsablaufTest, AnErrorInAChapterIsReportedAndTheRunGoesOn) {
    öffnen();
    aufdrucker();
    // Throws after it has printed, so a page is already begun. That page stays, and the next
    // chapter starts on page 2.
    fenster->prozeduren.krandatenausgabe = [](Berichtszustand&) {
        common::ausgabe().Print("Krandaten begonnen");
        throw std::runtime_error("Datei fehlt");
    };
    fenster->prozeduren.Antriebsdatenausgabe = kapitel("Antriebe");
    ausgeben({2, 7, 14});
    // The entry carries the chapter title; the exception's own text does not appear in it.
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{"M37  Krandaten"});
    EXPECT_EQ(seite("Antriebe"), 2);
    EXPECT_EQ(seite("Inhalt"), 3);
    EXPECT_EQ(drucker->opsOf(DrawOp::Kind::EndDoc).size(), 1u);
    EXPECT_TRUE(fenster->Ausgabentaste->isEnabled());
}

// The failure summary speaks the interface language, whatever the print language.
TEST_F(BerichtsablaufTest, AChapterErrorNamesTheChapterInTheInterfaceLanguage) {
    öffnen();
    aufdrucker();
    // Index 2 selects French. A title taken from the print language would therefore differ from
    // the "Krandaten" expected below.
    fenster->Sprachcombo->setCurrentIndex(2);
    fenster->prozeduren.krandatenausgabe = [](Berichtszustand&) {
        throw std::runtime_error("Datei fehlt");
    };
    ausgeben({2, 14});
    EXPECT_EQ(haupt.z.printersprache, "F");
    EXPECT_EQ(fenster->bericht.fehlerliste, std::vector<std::string>{"M37  Krandaten"});
    EXPECT_NE(drucker->findText("Sommaire"), nullptr);  // the contents print in French
}

TEST_F(BerichtsablaufTest, CrossSectionsKeepTheirFirstPageInTheContents) {
    status({0, 2, 5});
    öffnen();
    aufdrucker();
    // Called once per girder with its number; träger2schreiben has to run between the two calls,
    // which the order in gerufen proves.
    fenster->prozeduren.trägerergebnisausgabe = [this](Berichtszustand&, int16_t g) {
        common::ausgabe().Print("Träger " + std::to_string(g));
        gerufen.push_back("Träger " + std::to_string(g));
    };
    fenster->prozeduren.träger2schreiben = [this](Berichtszustand&) {
        gerufen.push_back("Girder2");
    };
    ausgeben({1, 5});
    EXPECT_EQ(gerufen, (std::vector<std::string>{"Träger 1", "Girder2", "Träger 2"}));
    // Order data fills page 1 and each girder starts a new page. Chapter 5 has a single contents
    // entry, so the second girder must not replace its page 2 with 3.
    EXPECT_EQ(seite("Träger 1"), 2);
    EXPECT_EQ(seite("Träger 2"), 3);
    EXPECT_EQ(fenster->bericht.inhaltseite[5], 2);
}

TEST_F(BerichtsablaufTest, TrolleySlotsShiftTheLaterChaptersAndNoSlotBeyond25) {
    status({0, 2, 4, 5});
    project::test::schreibe(haupt.z.pathakt / "KtAnschluss", "x\r\n");
    öffnen();
    aufdrucker();
    auto& p = fenster->prozeduren;
    // Three trolleys but two names: the second K1 is not printed again, yet it still takes up a
    // slot.
    p.katzenanzahllesen = [](Berichtszustand&, Katzenslots& k) {
        k.anzahl = 3;
        k.name = {"K1", "K2", "K1"};
    };
    p.katzdatenausgabe = [this](Berichtszustand&, int16_t, const std::string& n, int16_t k, bool,
                                core::Krantyp) {
        common::ausgabe().Print(n);
        // Name and index are joined: "K10" is K1 at index 0, "K21" is K2 at index 1.
        gerufen.push_back(n + std::to_string(k));
    };
    p.Antriebsdatenausgabe = kapitel("Antriebe");
    // versatz is passed by reference, so a chapter can move the ones after it; here by another 20.
    p.statikausgabe = [](Berichtszustand&, int16_t& versatz, rahmen::Rahmentabellen&) {
        versatz = static_cast<int16_t>(versatz + 20);
    };
    p.transportgewichte = kapitel("Transport");
    ausgeben({6, 7, 8, 12});
    EXPECT_EQ(gerufen, (std::vector<std::string>{"K10", "K21"}));
    const auto& b = fenster->bericht;
    // The trolleys take slots 6 to 8, with 8 left empty for the repeated name. Later chapters move
    // by 2, so 7 goes to 9 and 8 to 10. The 20 added by the static chapter counts from the next
    // one on: 12 + 2 + 20 = 34.
    EXPECT_EQ(b.inhaltstitel[6], "Katzdaten K1");
    EXPECT_EQ(b.inhaltstitel[7], "Katzdaten K2");
    EXPECT_EQ(b.inhaltstitel[8], "");
    EXPECT_EQ(b.inhaltstitel[9], "Antriebsdaten");
    EXPECT_EQ(b.inhaltstitel[10], "Statische Festigkeit");
    // Transport would go to slot 12 + 22: beyond the contents, so not stored.
    for (size_t s = 11; s < b.inhaltstitel.size(); ++s) EXPECT_EQ(b.inhaltstitel[s], "") << s;
    EXPECT_NE(drucker->findText("Transport"), nullptr);
}

TEST_F(BerichtsablaufTest, PrinterButtonReprintsThePrintedChapters) {
    öffnen();
    fenster->prozeduren.Antriebsdatenausgabe = kapitel("Antriebe");
    // Without aufdrucker() this run goes to the preview.
    ausgeben({0, 1, 7, 14});
    // Preview: the recorder was not used.
    EXPECT_EQ(drucker, nullptr);
    ASSERT_TRUE(common::vorschaufenster().isVisible());
    EXPECT_EQ(fenster->bericht.kapitelgedruckt[7], -1);
    // The preview's print button has chosen the printer; the window prints again.
    auto r = std::make_unique<platform::RecorderOutput>();
    // druckersetzen() takes over the recorder, so a plain pointer is kept to read it afterwards.
    platform::RecorderOutput* nachdruck = r.get();
    common::druckersetzen(std::move(r));
    // The reprint must follow the kapitelgedruckt marks and not the boxes: chapter 7 is unticked
    // here and still has to come out.
    fenster->Ausgabencheck[7]->setChecked(false);
    fenster->druckertaste();
    EXPECT_TRUE(fenster->testansicht);
    // Cover, order data, drives and contents, one page each.
    EXPECT_EQ(nachdruck->pageCount(), 4);
    EXPECT_NE(nachdruck->findText("Antriebe"), nullptr);
    EXPECT_NE(nachdruck->findText("Auftragsdaten"), nullptr);
    EXPECT_EQ(nachdruck->findText("Inhalt")->page, 4);
    common::vorschaufenster().hide();
}

TEST_F(BerichtsablaufTest, PrinterRunPrintsEachCopyAsADocumentNumberedAnew) {
    öffnen();
    fenster->Seitenzahlstart->setText("5");
    fenster->prozeduren.Antriebsdatenausgabe = kapitel("Antriebe", 100);
    ausgeben({0, 1, 7, 14});
    common::vorschaufenster().hide();
    // Footer numbers in print order, one list per printer document.
    const auto nummernjekopie = [this](const platform::RecorderOutput& r) {
        // Starts with one empty list and opens another at each EndDoc, so a list is left over
        // after the last document and is dropped at the end. Two copies give three lists, then
        // two.
        std::vector<std::vector<std::string>> kopien(1);
        for (const auto& op : r.ops()) {
            if (op.kind == DrawOp::Kind::EndDoc) kopien.emplace_back();
            if (op.kind == DrawOp::Kind::Text && op.fontSize == 8 && !op.text.empty() &&
                op.text.find_first_not_of("0123456789") == std::string::npos)
                kopien.back().push_back(op.text);
        }
        kopien.pop_back();
        return kopien;
    };
    for (const int anzahl : {1, 2, 3}) {
        auto r = std::make_unique<platform::RecorderOutput>();
        platform::RecorderOutput* nachdruck = r.get();
        common::druckersetzen(std::move(r));
        // The same window prints all three rounds, so a count or page number left over from one
        // round would show in the next.
        fenster->anzahldrucke1 = anzahl;
        fenster->druckertaste();
        const auto kopien = nummernjekopie(*nachdruck);
        ASSERT_EQ(kopien.size(), static_cast<size_t>(anzahl));
        ASSERT_FALSE(kopien[0].empty());
        // The cover has no number, so the first one found is the start page. Each copy begins
        // there again instead of counting on.
        EXPECT_EQ(kopien[0].front(), "5");
        for (const auto& k : kopien) EXPECT_EQ(k, kopien[0]);
        EXPECT_TRUE(fenster->testansicht);
    }
    // The contents of the printer run name the pages the printer printed.
    EXPECT_EQ(fenster->bericht.inhaltseite[7], 6);
}

TEST_F(BerichtsablaufTest, PrinterRunBeforeAnyOutputPrintsNothing) {
    öffnen();
    auto r = std::make_unique<platform::RecorderOutput>();
    platform::RecorderOutput* nachdruck = r.get();
    common::druckersetzen(std::move(r));
    // No output has run yet, so no chapter is marked as printed and there is nothing to repeat.
    fenster->druckertaste();
    EXPECT_TRUE(nachdruck->ops().empty());
}

TEST_F(BerichtsablaufTest, PdfOutputAsksForTheFileCancelMeansNoOutput) {
    öffnen();
    fenster->ausdruckframeoption[2]->click();
    haupt.dialoge.queueText("");
    ausgeben({1});
    // A cancelled file dialog ends the run before a printer is requested, and the button must be
    // usable again for a second try.
    EXPECT_TRUE(druckernamen.empty());
    EXPECT_TRUE(fenster->Ausgabentaste->isEnabled());
    const fs::path pdf = haupt.z.pathben / "bericht.pdf";
    haupt.dialoge.queueText(pdf.string());
    // Clicked directly, without wählen(), because box 1 was already chosen for the first try.
    fenster->Ausgabentaste->click();
    EXPECT_EQ(druckernamen, std::vector<std::string>{"PDF"});
    EXPECT_EQ(pdfdateien, std::vector<fs::path>{pdf});
    EXPECT_NE(drucker->findText("Auftragsdaten"), nullptr);
}

TEST_F(BerichtsablaufTest, EnglishPrintLanguagePrintsEnglishTitles) {
    öffnen();
    aufdrucker();
    fenster->Sprachcombo->setCurrentIndex(1);
    ausgeben({1, 14});
    EXPECT_EQ(haupt.z.printersprache, "E");
    EXPECT_NE(drucker->findText("Order data"), nullptr);
    EXPECT_NE(drucker->findText("Contents"), nullptr);
    // The title is stored in the print language, so the contents page and the chapter heading
    // agree.
    EXPECT_EQ(fenster->bericht.inhaltstitel[1], "Order data");
}

}  // namespace
}  // namespace torvel::duo
