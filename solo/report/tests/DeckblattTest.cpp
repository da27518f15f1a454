// The single-girder cover sheet on the recorder, in the three languages and as a PDF.
#include <gtest/gtest.h>

#include <QImage>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "project/files/Basisdatei.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Druckprobe.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/report/Deckblatt.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::DrawOp;

// The tests read the print texts and messages from the source tree's own data folder, so the
// wording they expect has to follow any change to these files.
const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Takes the message of a refused sheet. deckblatt gets it as an argument, and the tests read
// infotext and itanzahl from it afterwards.
struct Info : common::Infofenster {};

// A trolley record whose item 17 holds the capacity [kg].
void katzsatz(const fs::path& datei, const std::string& last) {
    // Sixteen filler lines take indices 0 to 15, so the capacity lands at index 16, which is item
    // 17 counted from one.
    std::vector<std::string> z(16, "0");
    z.push_back(last);
    z.push_back("1");
    project::test::schreibe(datei, project::test::zeilentext(z));
}

// Builds a project folder, two trolley folders and their records, but no crane data. A test
// therefore calls krandaten first and drucken after it, then looks for the lines on the recorder r
// that comes from the base class.
class Deckblatt : public project::test::Druckprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        sprache("D");
        d.kopf.path0 = dir / "Daten";
        d.kopf.pathakt = dir / "EPROJEKTE" / "Halle 7";
        d.kopf.projektname = "Halle 7";
        d.pathdbek = dir / "EKatze";
        d.pathdbwk = dir / "WKatze";
        d.bearbeiter = "Meier, Anna";
        // The folders have to exist before the records and project files below are written into
        // them.
        for (const fs::path& p : {d.kopf.path0, d.kopf.pathakt, d.pathdbek, d.pathdbwk})
            fs::create_directories(p);
        katzsatz(d.pathdbek / "K5", "5000");
        katzsatz(d.pathdbek / "K2", "2500");
        katzsatz(d.pathdbwk / "WK 5t", "5000");
        basisdaten("98.1", "20000");
        // The first entry is printed as the order ("Auftrag"), the second as the drawing
        // ("Zeichnung").
        ASSERT_TRUE(project::zusatzdatenschreiben(d.kopf.pathakt / "Zusatzdaten",
                                                  {"A-2026-017", "Z-4711"}));
    }
    // Print texts and messages are two separate files, and both settings are held outside the
    // fixture. A test that changes the language needs no cleanup, because SetUp loads the German
    // files again.
    void sprache(const std::string& l) {
        common::drucktextelesen(texte / ("EProjektPrinttxt." + l));
        common::messagedateisetzen(texte / ("EProjektMessages." + l));
    }
    // Writes the capacity in kN and the span in mm as text. The file is replaced as a whole, so a
    // test may call this again between two prints.
    void basisdaten(const std::string& last, const std::string& span) {
        project::Basisdaten b;
        b.typbool = {true, false, false};
        b.wert[0] = last;
        b.wert[1] = span;
        ASSERT_TRUE(project::basisdatenschreiben(d.kopf.pathakt / "Basisdaten", b,
                                                 project::einträgerformat));
    }
    // Writes the crane data with up to three trolley names, where "0" leaves a slot empty. The two
    // end lengths in mm matter for a suspension crane.
    void krandaten(int16_t krantyp, std::array<std::string, 3> katzen,
                   const std::string& ende1 = "", const std::string& ende2 = "") {
        // The crane type goes into the sheet's data as well as into the project that is saved,
        // because drucken reads the files with d.krantyp. Both have to name the same type.
        d.krantyp = core::einträgerkrantyp(krantyp);
        Kranprojekt p;
        p.pathakt = d.kopf.pathakt;
        p.krantyp = core::einträgerkrantyp(krantyp);
        Krandatenseite s;
        s.Krandaten = {"2500", ende1, "10", ende2, "300", "250", "0", "0"};
        s.KranKatzCombo = katzen;
        ASSERT_TRUE(krandatenspeichern(p, s, "17.12.2026"));
    }
    // The sheet from the run's record lauf; without one from the project's files read now.
    void drucken(int16_t fall = 0, std::shared_ptr<const Berichtsdateien> lauf = nullptr) {
        // Without this, findText could still find a line of the print before and a missing line
        // would go unnoticed.
        r->clear();
        d.dateien = lauf ? lauf : jetzt();
        deckblatt(d, fall, info);
    }
    // Reads the project's files into a constant record, which keeps its contents when the files
    // change later. The trolley folders are set by hand because the fixture keeps them directly
    // below its temporary folder.
    std::shared_ptr<const Berichtsdateien> jetzt() const {
        Datenbankpfade db(dir.path());
        db.pathdbek = d.pathdbek;
        db.pathdbwk = d.pathdbwk;
        return std::make_shared<const Berichtsdateien>(
            berichtsdateienlesen(d.kopf.pathakt, db, d.krantyp));
    }
    // Centred on x 85 in the size it was printed in.
    void zentriert(const std::string& text) const {
        // The recorded x is the left edge, so it has to be 85 less half the text width. The width
        // depends on the current font size, which is why the recorded size is set before
        // measuring.
        const DrawOp* t = r->findText(text);
        ASSERT_NE(t, nullptr) << text;
        r->setFontSize(t->fontSize);
        EXPECT_NEAR(t->x, 85 - r->TextWidth(text) / 2, 1e-6) << text;
    }

    core::test::TempDir dir;
    Deckblattdaten d;
    Info info;
};

// The same trolley named in two slots counts twice, which gives "(5+5)". The lines are checked
// from the title down to the crane line.
TEST_F(Deckblatt, TwoTrolleysAndTheLinesAbove) {
    krandaten(0, {"K5", "K5", "0"});
    drucken();
    // Capacity 98.1 kN / 9.81 = 10 t, trolleys 5000 / 1000 each, span 20000 / 1000.
    zentriert("Einträger-Brückenkran  10 t (5+5) x 20 m ");
    zentriert("Berechnung eines Brückenkrans");
    EXPECT_EQ(r->findText("Berechnung eines Brückenkrans")->y, 100);
    EXPECT_EQ(r->findText("Berechnung eines Brückenkrans")->fontSize, 20);
    // v2025 is not set in this test, so its default decides the edition that is printed.
    const DrawOp* edition = r->findText("(EN 13001-3-1 : 2025)");
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->fontSize, 14);
    zentriert("Projekt:  Halle 7");
    EXPECT_EQ(r->findText("Projekt:  Halle 7")->y, 120);
    zentriert("Auftrag:      A-2026-017");
    zentriert("Zeichnung:      Z-4711");
    // 20 mm below the line after the drawing text and its 10 mm.
    const DrawOp* zeichnung = r->findText("Zeichnung:      Z-4711");
    const DrawOp* kran = r->findText("Einträger-Brückenkran", true);
    // TextHeight depends on the font size, so the size is set before the distance is worked out.
    r->setFontSize(20);
    EXPECT_NEAR(kran->y, zeichnung->y + r->TextHeight() + 10 + 20, 1e-6);
    // Printed with fall 0, the sheet has no creation date. LogoEditionCreatorAndLongProjectName
    // shows the date with fall 1.
    EXPECT_EQ(r->findText(common::heute(), true), nullptr);
    EXPECT_TRUE(info.infotext.empty());
}

// The capacity in kN is printed as the tonnes it lifts, kN / 9.81 to 0.01 t.
TEST_F(Deckblatt, CapacityInTonnesByG) {
    // One trolley, so the crane line has no bracket with the single capacities. The crane data are
    // written once and the loop changes the base data alone.
    krandaten(0, {"K5", "0", "0"});
    const std::pair<const char*, const char*> fälle[] = {
        {"157", "Einträger-Brückenkran  16 t x 20 m "},     // 16.004
        {"49.05", "Einträger-Brückenkran  5 t x 20 m "},    // 5.000
        {"100", "Einträger-Brückenkran  10.19 t x 20 m "},  // 10.194
    };
    // For 157 kN the quotient is 16.004, rounded to 16.00 and printed as "16", without trailing
    // zeros.
    for (const auto& [kN, zeile] : fälle) {
        SCOPED_TRACE(kN);
        basisdaten(kN, "20000");
        drucken();
        zentriert(zeile);
    }
}

// The crane type chooses the name, a second trolley adds the bracket with the capacities, and a
// suspension crane adds the split of its span.
TEST_F(Deckblatt, CraneLinesByTypeAndTrolleyCount) {
    struct Fall {
        int16_t krantyp;
        std::array<std::string, 3> katzen;
        std::string ende1, ende2, span, zeile;
    };
    // The capacity comes from the base data and not from the trolleys: 5 + 2.5 + 5 is 12.5, yet
    // the line says 10 t. The middle part of a span is what the ends leave, as in 16.5 - 1.5 - 1.5
    // = 13.5.
    const Fall fälle[] = {
        {0, {"K5", "0", "0"}, "", "", "20000", "Einträger-Brückenkran  10 t x 20 m "},
        {0, {"K5", "K2", "K5"}, "", "", "20000", "Einträger-Brückenkran  10 t (5+2.5+5) x 20 m "},
        {1, {"WK 5t", "0", "0"}, "", "", "20000", "Winkelkatzkran  10 t x 20 m "},
        // Ends 2000 and 3000 of a 24000 span: 24 (2 + 19 + 3).
        {2,
         {"K5", "0", "0"},
         "2000",
         "3000",
         "24000",
         "Einträger-Hängekran  10 t x 24 (2+19+3) m "},
        {2,
         {"K5", "K5", "0"},
         "1500",
         "1500",
         "16500",
         "Einträger-Hängekran  10 t (5+5) x 16.5 (1.5+13.5+1.5) m "},
    };
    for (const Fall& f : fälle) {
        basisdaten("98.1", f.span);
        krandaten(f.krantyp, f.katzen, f.ende1, f.ende2);
        drucken();
        EXPECT_NE(r->findText(f.zeile), nullptr) << f.zeile;
    }
}

// The sheet is stopped where the crane line would stand. What was printed above it remains, and
// the date is left out although fall 1 asks for it.
TEST_F(Deckblatt, MissingTrolleyRecordShowsMessage21AndEndsThePage) {
    krandaten(0, {"K5", "fehlt", "0"});
    drucken(1);
    EXPECT_EQ(info.infotext, "Die Angaben sind unvollständig. Bitte ergänzen!");
    EXPECT_EQ(info.itanzahl, 2);
    EXPECT_NE(r->findText("Zeichnung:      Z-4711"), nullptr);
    EXPECT_EQ(r->findText("Einträger-Brückenkran", true), nullptr);
    EXPECT_EQ(r->findText(common::heute(), true), nullptr);

    // An angle trolley's record is looked for among the angle trolleys.
    krandaten(1, {"K5", "0", "0"});
    // The window keeps its text between prints, so a message left from the print before would
    // satisfy the next check.
    info.infotext.clear();
    drucken();
    EXPECT_FALSE(info.infotext.empty());
    EXPECT_EQ(r->findText("Winkelkatzkran", true), nullptr);

    // A name that leaves the record folder is no record.
    katzsatz(dir / "K9", "9000");
    // From the folder EKatze the name leads to K9, which exists and holds a full record. The
    // refusal is therefore due to the name and not to a missing file.
    krandaten(0, {"../K9", "0", "0"});
    info.infotext.clear();
    drucken();
    EXPECT_FALSE(info.infotext.empty());
}

// In a report run the crane line comes from the run's read of the base and crane data, and
// gives what the files give: whole, cut after the trolleys and with end lengths that are no
// numbers. The files changed after that read change nothing; the files read now give the
// change.
TEST_F(Deckblatt, CraneLineFromTheRunsReadIsWhatTheFilesGive) {
    // Collects the printed texts in their order without positions, so two prints can be compared
    // as a whole.
    const auto gedruckt = [this] {
        std::vector<std::string> t;
        for (const DrawOp& op : r->ops())
            if (op.kind == DrawOp::Kind::Text) t.push_back(op.text);
        return t;
    };
    const fs::path krandatei = d.kopf.pathakt / "Krandaten";
    krandaten(2, {"K5", "K5", "0"}, "2000", "3000");
    const std::vector<std::string> zeilen = project::test::zeilen(project::test::lies(krandatei));
    std::vector<std::string> enden = zeilen;
    // Replaces the fourth line of the file by a word. The access with at() throws should the file
    // ever have fewer lines.
    enden.at(3) = "weit";
    const std::vector<std::pair<const char*, std::string>> fälle = {
        {"ganz", project::test::zeilentext(zeilen)},
        {"kurz", project::test::zeilentext({zeilen.begin(), zeilen.begin() + 9})},
        {"Enden", project::test::zeilentext(enden)},
    };
    // Both files are written again in each round, because the round before has changed the base
    // data and removed the crane data.
    for (const auto& [fall, text] : fälle) {
        SCOPED_TRACE(fall);
        basisdaten("98.1", "24000");
        project::test::schreibe(krandatei, text);
        drucken();
        const std::vector<std::string> erwartet = gedruckt();
        const auto lauf = jetzt();
        // These changes come after jetzt has read the files, so the record lauf must not show
        // them.
        basisdaten("50", "30000");
        fs::remove(krandatei);

        drucken(0, lauf);
        EXPECT_EQ(gedruckt(), erwartet);
        // The counter-check: a print from the files as they are now has to differ. Without it,
        // equal texts above could also mean that the changes have no effect on the sheet.
        drucken();
        EXPECT_NE(gedruckt(), erwartet);
    }
}

// Covers the parts that depend on more than the crane: the logo from the data folder, the older
// edition, a project name too wide for its line and the creator line of fall 1.
TEST_F(Deckblatt, LogoEditionCreatorAndLongProjectName) {
    krandaten(0, {"K5", "0", "0"});
    QImage bild(400, 100, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(QString::fromStdString((d.kopf.path0 / "Firmenlogo.bmp").string())));
    d.v2025 = false;
    d.kopf.projektname = std::string(60, 'W');
    drucken(1);
    // 400 x 100 in 100 x 14: 25 high at width 100, so 56 x 14 centred at 85.
    const auto bilder = r->opsOf(DrawOp::Kind::Picture);
    ASSERT_EQ(bilder.size(), 1u);
    // The left edge is 85 - 56 / 2 = 57. The differences below check width and height, so the
    // proportions of 4 to 1 are kept.
    EXPECT_NEAR(bilder[0].x, 57, 1e-4);
    EXPECT_NEAR(bilder[0].y, 18, 1e-4);
    EXPECT_NEAR(bilder[0].x2 - bilder[0].x, 56, 1e-4);
    EXPECT_NEAR(bilder[0].y2 - bilder[0].y, 14, 1e-4);
    EXPECT_NE(r->findText("(EN 13001-3-1 : 2012 +A2 : 2018)"), nullptr);
    // The label alone on the 120 mm line, the name below in size 16.
    EXPECT_EQ(r->findText("Projekt:")->y, 120);
    EXPECT_EQ(r->findText(d.kopf.projektname)->fontSize, 16);
    const DrawOp* ersteller = r->findText(common::heute() + "     Meier, Anna");
    ASSERT_NE(ersteller, nullptr);
    EXPECT_EQ(ersteller->y, 250);
    EXPECT_EQ(ersteller->fontSize, 12);
}

// The same crane is printed in two languages. The crane line is searched by its beginning, hence
// the second argument true, because the span follows it.
TEST_F(Deckblatt, EnglishAndFrenchTexts) {
    krandaten(1, {"WK 5t", "0", "0"});
    const struct {
        std::string sprache, titel, kran, meldung;
    } fälle[] = {
        {"E", "Design calculation of an overhead travelling crane", "Angle-trolley crane  10 t",
         "The input is incomplete. Please complete it!"},
        {"F", "Note de calcul d'un pont roulant", "Pont à chariot latéral  10 t",
         "Les données sont incomplètes. Veuillez les compléter !"},
    };
    for (const auto& f : fälle) {
        sprache(f.sprache);
        drucken();
        EXPECT_NE(r->findText(f.titel), nullptr) << f.sprache;
        EXPECT_NE(r->findText(f.kran, true), nullptr) << f.sprache;
        for (int n : {76, 77, 78, 390, 391}) EXPECT_FALSE(t(n).empty()) << f.sprache << n;
        // Message 21 is the one shown for a missing trolley record, so its translation is checked
        // here without provoking the refusal again.
        EXPECT_EQ(common::messagetextlesen(21), f.meldung);
    }
}

// Prints through the PDF printer instead of the recorder. The output is ended and the printer
// dropped before the file is read back as text.
TEST_F(Deckblatt, PrintsAsPdf) {
    krandaten(2, {"K5", "K5", "0"}, "2000", "3000");
    basisdaten("98.1", "24000");
    const fs::path pdf = dir / "Deckblatt.pdf";
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(297, false, fenster);
    d.dateien = jetzt();
    // Fall 1 adds the creator line, which is why the name is among the texts expected in the file.
    deckblatt(d, 1, info);
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    const std::string text = common::test::pdftext(pdf);
    for (const char* s : {"Berechnung eines Brückenkrans", "Halle 7", "A-2026-017",
                          "Einträger-Hängekran", "10 t (5+5) x 24 (2+19+3) m", "Meier, Anna"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

}  // namespace
}  // namespace torvel::solo
