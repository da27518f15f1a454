#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Programmumgebung.h"
#include "common/tests/Testordner.h"
#include "core/Zahltext.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Grid.h"

namespace torvel::common {
namespace {

using platform::ControlKind;
using platform::ScriptedDialogs;
using test::Gebietsschema;

class EingabeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        messagedateisetzen(
            ordner.schreibe("FensterMessages.D", "1,\"Bitte eine Zahl eingeben\"\n"));
    }
    test::Testordner ordner;
    ScriptedDialogs dialoge;
};

// On every desktop a typed number takes "." or "," as its decimal sign and never a thousands
// sign: the German desktop's "1.234,5" and the English one's "1,234.5" are no numbers, so that
// no text is read as a number other than the one it shows.
TEST_F(EingabeTest, TypedNumbersTakeEitherDecimalSignAndNoThousandsSign) {
    struct Fall {
        const char* text;
        const char* normal;  // null: refused with message 1
    };
    const Fall fälle[] = {
        {"12,75", "12.75"},   {"12.75", "12.75"},   {"-0,5", "-0.5"},     {"11728.2", "11728.2"},
        {"1.234,5", nullptr}, {"1,234.5", nullptr}, {"1,234,5", nullptr}, {"1.234.5", nullptr},
        {"1 234,5", nullptr}, {"1 234", nullptr},
    };
    for (const QLocale& gebiet : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        QLocale::setDefault(gebiet);
        for (const Fall& fall : fälle) {
            dialoge.clear();
            std::string text = fall.text;
            const std::string wo = std::string(fall.text) + " " + gebiet.name().toStdString();
            EXPECT_EQ(prüfezahleingabe(text), fall.normal != nullptr) << wo;
            EXPECT_EQ(prüfezahl(fall.text), fall.normal != nullptr) << wo;
            if (fall.normal)
                EXPECT_EQ(text, fall.normal) << wo;
            else
                EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Bitte eine Zahl eingeben"})
                    << wo;
        }
    }
    QLocale::setDefault(QLocale::c());
}

// Numbers being typed, on desktops with "," and with "." as decimal sign.
TEST_F(EingabeTest, TextsAcceptableWhileTyping) {
    struct Fall {
        const char* text;
        bool annehmbar;
    };
    const Fall fälle[] = {
        {"", true},    {"-", true},   {"+", true},      {"12-", false}, {"+-", false},
        {"1.5", true}, {"1,5", true}, {"-0.25", true},  {"abc", false}, {"1.5x", false},
        {"1e3", true}, {" 7 ", true}, {"1.2.3", false},
    };
    for (auto land : {QLocale::Germany, QLocale::UnitedKingdom}) {
        Gebietsschema gebiet(land == QLocale::Germany ? QLocale::German : QLocale::English, land);
        for (const Fall& fall : fälle)
            EXPECT_EQ(prüfezahl(fall.text), fall.annehmbar) << fall.text << " " << land;
    }
}

TEST_F(EingabeTest, InputCheckTurnsCommasToPointsAndRefusesTwoSeparators) {
    Gebietsschema deutsch(QLocale::German, QLocale::Germany);
    std::string text = "12,75";
    EXPECT_TRUE(prüfezahleingabe(text));
    EXPECT_EQ(text, "12.75");
    EXPECT_TRUE(dialoge.shown().empty());

    text = "1,2.5";
    EXPECT_FALSE(prüfezahleingabe(text));
    EXPECT_EQ(text, "1.2.5");
    QString box = "7x";
    EXPECT_FALSE(prüfezahleingabe(box));
    EXPECT_EQ(dialoge.texts(),
              (std::vector<std::string>{"Bitte eine Zahl eingeben", "Bitte eine Zahl eingeben"}));
}

TEST_F(EingabeTest, TextToNumberReadsEitherSignOnEveryDesktop) {
    struct Fall {
        const char* text;
        float wert;
    };
    const Fall fälle[] = {
        {"1.5", 1.5f}, {" 1,5", 1.5f},    {"-2,25 ", -2.25f}, {"1 000", 1000.0f}, {"abc", 0.0f},
        {"", 0.0f},    {"1.234,5", 0.0f}, {"+3", 3.0f},       {"2.5E2", 250.0f},
    };
    for (auto land : {QLocale::Germany, QLocale::UnitedStates}) {
        Gebietsschema gebiet(land == QLocale::Germany ? QLocale::German : QLocale::English, land);
        for (const Fall& fall : fälle)
            EXPECT_FLOAT_EQ(core::textzuzahl(fall.text), fall.wert) << fall.text << " " << land;
    }
}

TEST_F(EingabeTest, TextConversions) {
    Gebietsschema deutsch(QLocale::German, QLocale::Germany);
    EXPECT_TRUE(prüfeganzzahl("120"));
    EXPECT_FALSE(prüfeganzzahl("120.5"));
    EXPECT_FALSE(prüfeganzzahl("120,5"));
    EXPECT_FALSE(prüfeganzzahl("x"));
    EXPECT_EQ(core::kommazupunkt(""), "0");
    EXPECT_EQ(core::kommazupunkt("3,5"), "3.5");
    EXPECT_EQ(core::entferneleerzeichen(" 1 2 "), "12");
    EXPECT_EQ(kommaverbergen("Müller, Hans, Kran"), "Müller?? Hans?? Kran");
    EXPECT_EQ(kommazurück(kommaverbergen("Müller, Hans, Kran")), "Müller, Hans, Kran");
}

// Three boxes in a row; the middle one is the field whose keys are handled.
class Zeile : public platform::Form {
  public:
    Zeile() {
        addControls({
            {ControlKind::TextBox, "Links", "", "12,5  ", 0, 0, 1200, 300},
            {ControlKind::TextBox, "Feld", "", "3,75", 1300, 0, 1200, 300},
            {ControlKind::TextBox, "Rechts", "", "9", 2600, 0, 1200, 300},
            {ControlKind::TextBox, "Unten", "", "", 0, 400, 1200, 300},
        });
        links = control<QLineEdit>("Links");
        feld = control<QLineEdit>("Feld");
        rechts = control<QLineEdit>("Rechts");
        unten = control<QLineEdit>("Unten");
    }
    QLineEdit *links, *feld, *rechts, *unten;
};

TEST_F(EingabeTest, ArrowKeysMoveTheFocusOnlyFromTheEndsOfTheText) {
    Zeile z;
    z.show();
    QApplication::setActiveWindow(&z);
    auto taste = [&](int code, int caret) {
        z.feld->setFocus();
        z.feld->setCursorPosition(caret);
        QApplication::processEvents();
        bool geändert = false;
        int keyCode = code;
        pfeiltastenfokus(geändert, keyCode, z.feld, z.rechts, z.rechts, z.links, nullptr, z.unten);
        QApplication::processEvents();
        EXPECT_EQ(keyCode, 0);
        return std::pair{QApplication::focusWidget(), geändert};
    };
    EXPECT_EQ(taste(37, 2).first, z.feld);
    EXPECT_EQ(taste(37, 0).first, z.links);
    EXPECT_EQ(z.links->cursorPosition(), 4);  // end of "12,5" without the trailing blanks
    EXPECT_EQ(taste(39, 2).first, z.feld);
    EXPECT_EQ(taste(39, 4).first, z.rechts);
    EXPECT_EQ(taste(13, 0).first, z.rechts);
    EXPECT_EQ(taste(40, 0).first, z.unten);
    EXPECT_EQ(taste(38, 0).first, z.feld);
    // Tab or Shift released in a box as it was loaded changes nothing; a letter typed does.
    z.feld->setModified(false);
    EXPECT_FALSE(taste(9, 1).second);
    EXPECT_FALSE(taste(16, 1).second);
    QTest::keyClick(z.feld, Qt::Key_A);
    const auto buchstabe = taste(65, 1);
    EXPECT_EQ(buchstabe.first, z.feld);
    EXPECT_TRUE(buchstabe.second);
    z.unten->hide();
    EXPECT_EQ(taste(40, 0).first, z.feld);
}

class Gitterfenster : public platform::Form, public Eingabefenster {
  public:
    Gitterfenster() {
        addControls({
            {ControlKind::Frame, "Frame1", "", "", 300, 600, 6000, 3000},
            {ControlKind::Grid, "Grid1", "Frame1", "", 120, 240, 5000, 2400},
            {ControlKind::TextBox, "Zelle", "", "", 0, 0, 0, 0},
        });
        grid = control<platform::Grid>("Grid1");
        grid->setFormatString("<Nr|Wert|Einheit");
        grid->setRows(4);
        grid->setTextMatrix(2, 1, "17,5");
        grid->setRow(2);
        grid->setCol(1);
    }
    platform::Grid* grid;
};

TEST_F(EingabeTest, CellEditBoxCoversTheCurrentCell) {
    Gitterfenster f;
    f.show();
    f.rücktaste = true;
    QLineEdit* box = f.control<QLineEdit>("Zelle");
    zellentextboxsetzen(*f.grid, box, f, f.control<QWidget>("Frame1"));
    const platform::Control b(box);
    EXPECT_NEAR(b.left(), f.grid->CellLeft() + 120 + 300, 15);
    EXPECT_NEAR(b.top(), f.grid->CellTop() + 240 + 600, 15);
    EXPECT_NEAR(b.width(), f.grid->CellWidth(), 15);
    EXPECT_NEAR(b.height(), f.grid->CellHeight() - 10, 15);
    EXPECT_EQ(box->text(), "17,5");
    EXPECT_EQ(f.textsave, "17,5");
    EXPECT_FALSE(f.rücktaste);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->cursorPosition(), 4);
}

// A number in its file's form, finite as a single; a sign alone or nothing is a number begun.
TEST_F(EingabeTest, InputRuleKeepsFiniteNumbersInTheFilesForm) {
    Gebietsschema deutsch(QLocale::German, QLocale::Germany);
    struct Fall {
        const char* text;
        const char* normal;  // null: refused with message 1
    };
    const Fall fälle[] = {
        {"1e5", "100000"},    {"2,5E2", "250"},   {"12,75", "12.75"}, {" 7 ", "7"},
        {"1.5e-3", "0.0015"}, {"", ""},           {"-", "-"},         {"1e999", nullptr},
        {"-1e999", nullptr},  {"1e39", nullptr},  {"nan", nullptr},   {"inf", nullptr},
        {"abc", nullptr},     {"1.2.3", nullptr},
    };
    for (const Fall& fall : fälle) {
        dialoge.clear();
        std::string text = fall.text;
        EXPECT_EQ(prüfezahleingabe(text), fall.normal != nullptr) << fall.text;
        if (fall.normal) {
            EXPECT_EQ(text, fall.normal);
            EXPECT_TRUE(dialoge.shown().empty()) << fall.text;
        } else {
            EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Bitte eine Zahl eingeben"})
                << fall.text;
        }
    }
}

// A box left with a refused text gets its own value back; an accepted one its file form.
TEST_F(EingabeTest, BoxLeftWithARefusedTextGetsItsValueBack) {
    QLineEdit box("16000");
    for (const char* eingabe : {"abc", "1e999", "nan", "-"}) {
        box.selectAll();
        QTest::keyClicks(&box, eingabe);
        EXPECT_FALSE(zahlfeldprüfen(&box)) << eingabe;
        EXPECT_EQ(box.text().toStdString(), "16000");
    }
    // Accepted in the file's form; with limits that refuse it, its own value comes back.
    box.selectAll();
    QTest::keyClicks(&box, "1e5");
    EXPECT_TRUE(zahlfeldprüfen(&box));
    EXPECT_EQ(box.text().toStdString(), "100000");
    EXPECT_FALSE(zahlfeldverlassen(&box, [](float v) -> int16_t { return v > 20000 ? 2 : 0; }));
    EXPECT_EQ(box.text().toStdString(), "16000");
    // Taken, it is the box's value from now on.
    box.selectAll();
    QTest::keyClicks(&box, "1e4");
    EXPECT_TRUE(zahlfeldverlassen(&box, [](float v) -> int16_t { return v > 20000 ? 2 : 0; }));
    box.selectAll();
    QTest::keyClicks(&box, "abc");
    EXPECT_FALSE(zahlfeldverlassen(&box));
    EXPECT_EQ(box.text().toStdString(), "10000");
}

// Each box owns its value, whatever order the boxes are entered and refused in: what the
// program put in last or what was taken from it.
TEST_F(EingabeTest, EachBoxGetsItsOwnValueBackNeverAnothers) {
    QLineEdit a("2"), b("8");
    a.selectAll();
    QTest::keyClicks(&a, "16");
    b.selectAll();
    QTest::keyClicks(&b, "x");
    EXPECT_FALSE(zahltippenprüfen(&b));
    EXPECT_EQ(b.text().toStdString(), "8");
    EXPECT_FALSE(zahlfeldverlassen(&a, [](float v) -> int16_t { return v > 3 ? 2 : 0; }));
    EXPECT_EQ(a.text().toStdString(), "2");
    // A value the program puts in is the box's own; one typed is not.
    b.setText("12");
    b.selectAll();
    QTest::keyClicks(&b, "1e999");
    EXPECT_FALSE(zahlfeldverlassen(&b));
    EXPECT_EQ(b.text().toStdString(), "12");
    // A refused text kept for correcting is no value of the box when it is entered again.
    b.selectAll();
    QTest::keyClicks(&b, "99");
    b.show();
    EXPECT_EQ(abgewiesenesfeld({{&b, [](float v) -> int16_t { return v > 50 ? 2 : 0; }}}), &b);
    EXPECT_EQ(b.text().toStdString(), "99");
    EXPECT_EQ(eigenerwert(&b), "12");
    wertzurück(&b);
    EXPECT_EQ(b.text().toStdString(), "12");
}

// A page's list: the limits a box was entered with hold on leaving it and before writing, and
// the missing values are every reachable required box left empty, in the order entered.
TEST_F(EingabeTest, OnePageListServesLeavingAndWriting) {
    QWidget seite;
    auto* masse = new QLineEdit("5", &seite);
    auto* länge = new QLineEdit("", &seite);
    auto* breite = new QLineEdit("", &seite);
    auto* frei = new QLineEdit("", &seite);
    auto* verborgen = new QLineEdit("", &seite);
    Eingabeliste liste;
    liste.eintragen(
        masse, [](float v) -> int16_t { return v <= 0 ? 3 : 0; }, "Masse");
    liste.eintragen(länge, {}, "Länge");
    liste.eintragen(frei);
    liste.eintragen(breite, {}, "Breite");
    liste.eintragen(verborgen, {}, "Höhe");
    seite.show();
    verborgen->hide();

    EXPECT_EQ(liste.fehlende(), "Länge, Breite");
    EXPECT_EQ(liste.erstesfehlendes(), länge);
    länge->setText("1");
    breite->setEnabled(false);
    EXPECT_EQ(liste.fehlende(), "");
    EXPECT_EQ(liste.erstesfehlendes(), nullptr);

    masse->selectAll();
    QTest::keyClicks(masse, "-2");
    EXPECT_FALSE(liste.verlassen(masse));
    EXPECT_EQ(masse->text().toStdString(), "5");
    QTest::keyClicks(frei, "-2");
    EXPECT_TRUE(liste.verlassen(frei));
    masse->selectAll();
    QTest::keyClicks(masse, "0");
    EXPECT_EQ(liste.abgewiesen(), masse);
    masse->selectAll();
    QTest::keyClicks(masse, "7");
    EXPECT_EQ(liste.abgewiesen(), nullptr);
}

// A box whose page words a text that is no number with another message carries it in its
// entry: leaving it and the check before writing both give that message, never message 1.
TEST_F(EingabeTest, AnEntryCarriesItsOwnMessageForATextThatIsNoNumber) {
    messagedateisetzen(ordner.schreibe("FensterMessages.D",
                                       "1,\"Bitte eine Zahl eingeben\"\n2,\"Wert unzulässig\"\n"));
    QWidget seite;
    auto* naht = new QLineEdit("4", &seite);
    Eingabeliste liste;
    liste.eintragen(
        naht, [](float a) -> int16_t { return a > 3 ? 0 : 12; }, {}, 2);
    seite.show();
    for (const char* eingabe : {"abc", "1e999", "nan", "-"}) {
        dialoge.clear();
        naht->selectAll();
        QTest::keyClicks(naht, eingabe);
        EXPECT_FALSE(liste.verlassen(naht)) << eingabe;
        EXPECT_EQ(naht->text().toStdString(), "4") << eingabe;
        EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Wert unzulässig"}) << eingabe;
        dialoge.clear();
        naht->selectAll();
        QTest::keyClicks(naht, eingabe);
        EXPECT_EQ(liste.abgewiesen(), naht) << eingabe;
        EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Wert unzulässig"}) << eingabe;
    }
}

// A rule may add a text to its message, the limit passed: leaving the box, the check while
// typing and the check before writing show the message with that text, and only the check
// before writing leaves the refused number in the box. A text that is no number still gets
// message 1 alone.
TEST_F(EingabeTest, ALimitsTextFollowsItsMessage) {
    messagedateisetzen(ordner.schreibe(
        "FensterMessages.D", "1,\"Bitte eine Zahl eingeben\"\n58,\"Position außerhalb\"\n"));
    QWidget seite;
    auto* lage = new QLineEdit("500", &seite);
    const Zahlregel regel = [](float v) {
        return v > 1000 ? Regelbefund{58, "> 1000"} : Regelbefund{};
    };
    Eingabeliste liste;
    liste.eintragen(lage, regel);
    seite.show();
    const struct {
        const char* prüfung;
        std::function<bool()> nimmt;
        const char* bleibt;  // the box's text after a refused number
    } prüfungen[] = {
        {"leaving", [&] { return liste.verlassen(lage); }, "500"},
        {"leaving alone", [&] { return zahlfeldverlassen(lage, regel); }, "500"},
        {"typing", [&] { return zahltippenprüfen(lage, regel); }, "500"},
        {"writing", [&] { return liste.abgewiesen() == nullptr; }, "1200"},
    };
    for (const auto& p : prüfungen) {
        SCOPED_TRACE(p.prüfung);
        lage->setText("500");
        dialoge.clear();
        lage->selectAll();
        QTest::keyClicks(lage, "1200");
        EXPECT_FALSE(p.nimmt());
        EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Position außerhalb > 1000"});
        EXPECT_EQ(lage->text().toStdString(), p.bleibt);
        EXPECT_EQ(eigenerwert(lage), "500");
        dialoge.clear();
        lage->setText("500");
        lage->selectAll();
        QTest::keyClicks(lage, "800");
        EXPECT_TRUE(p.nimmt());
        EXPECT_TRUE(dialoge.shown().empty());
    }
    dialoge.clear();
    lage->selectAll();
    QTest::keyClicks(lage, "abc");
    EXPECT_FALSE(liste.verlassen(lage));
    EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Bitte eine Zahl eingeben"});
}

// A box entered to mend keeps a number its limits refuse when it is left, and Accept still
// refuses it; a text that is no number gives its own value back as in every box.
TEST_F(EingabeTest, ABoxToMendKeepsARefusedNumber) {
    QWidget seite;
    auto* naht = new QLineEdit("4", &seite);
    Eingabeliste liste;
    liste.nachbesserneintragen(naht, [](float v) -> int16_t { return v > 1 ? 0 : 4; });
    seite.show();
    naht->selectAll();
    QTest::keyClicks(naht, "0.5");
    EXPECT_FALSE(liste.verlassen(naht));
    EXPECT_EQ(naht->text().toStdString(), "0.5");
    EXPECT_EQ(eigenerwert(naht), "4");
    EXPECT_EQ(liste.abgewiesen(), naht);
    naht->selectAll();
    QTest::keyClicks(naht, "abc");
    EXPECT_FALSE(liste.verlassen(naht));
    EXPECT_EQ(naht->text().toStdString(), "4");
    naht->selectAll();
    QTest::keyClicks(naht, "5");
    EXPECT_TRUE(liste.verlassen(naht));
    EXPECT_EQ(eigenerwert(naht), "5");
    EXPECT_EQ(liste.abgewiesen(), nullptr);
}

}  // namespace
}  // namespace torvel::common
