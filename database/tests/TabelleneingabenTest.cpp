// The number boxes and grid cells of the material, plate, stiffener and connection editors met
// at the keyboard with a record loaded: a text that is no number, not finite or just outside the
// limits leaves each with its own value, and Accept then writes the table as an Accept after
// typing the values again wrote it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/tests/Zahlfeldprobe.h"
#include "database/Datenbank.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;
using test::Testinstallation;

// A text just outside the limits of one box or of the first filled cell of a grid column,
// with the limit's message.
struct Grenzfall {
    const char* name;
    int index;
    bool zelle;
    int spalte;
    const char* text;
    int16_t meldung;
};

struct Tabelle {
    const char* name;
    std::vector<int> knöpfe;
    std::function<void(Datenbank&)> laden;  // the first record, chosen as its user chooses it
    const char* ablage;                     // folder under DATENBANK that holds the table
    std::vector<Grenzfall> grenzfälle;
};

void listeklicken(QListWidget* liste, int zeile) {
    ASSERT_GT(liste->count(), zeile);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(liste->item(zeile)).center());
    QApplication::processEvents();
}

void ersteswählen(Datenbank& fenster, const char* liste, const char* befehl, int befehlindex) {
    auto* combo = fenster.control<QComboBox>(liste);
    ASSERT_GT(combo->count(), 0);
    platform::test::chooseFromList(combo, combo->itemText(0).toStdString());
    bedienung::press(fenster, befehl, befehlindex);
}

const std::vector<Tabelle>& tabellen() {
    static const std::vector<Tabelle> alle{
        {"materials",
         {0},
         [](Datenbank& f) {
             listeklicken(f.control<QListWidget>("StahllisteStahl"), 0);
             bedienung::press(f, "Stahlkorrektur");
         },
         "Material",
         {{"Flexgrid", 2, true, 1, "0.5", 14}}},
        {"plates",
         {1},
         [](Datenbank& f) {
             listeklicken(f.control<QListWidget>("Blechdickenliste"), 0);
             bedienung::press(f, "Blechkorrektur");
         },
         "Material",
         {{"Blechname", -1, false, 0, "0,5", 35}, {"Flexgrid", 1, true, 1, "0,5", 14}}},
        {"stiffeners",
         {7},
         [](Datenbank& f) { ersteswählen(f, "StCombo", "Stkommand", 1); },
         "Material",
         {{"Steifendaten", 1, false, 0, "-1", 12}, {"Steifendaten", 2, false, 0, "-1", 35}}},
        {"connection lateral",
         {6, 17},
         [](Datenbank& f) { ersteswählen(f, "AnschlussCombo", "Anschlusskommand", 0); },
         "Anschluss",
         {{"Anschlussdaten", 0, false, 0, "16", 35}, {"Flexgrid", 7, true, 0, "-1", 12}}},
        {"connection on top",
         {6, 18},
         [](Datenbank& f) { ersteswählen(f, "AnschlussCombo", "Anschlusskommand", 0); },
         "Anschluss",
         {{"Anschlussdaten", 0, false, 0, "16", 35}, {"Flexgrid", 7, true, 0, "-1", 12}}},
    };
    return alle;
}

void PrintTo(const Tabelle& tabelle, std::ostream* aus) { *aus << tabelle.name; }

class Tabelleneingaben : public ::testing::TestWithParam<Tabelle> {
  protected:
    void SetUp() override {
        inst.vorschaubereitstellen();
        ASSERT_TRUE(fenster.laden());
        fenster.testansicht = false;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
    }
    void öffnen() {
        // The button of the open editor is hidden behind its pressed twin.
        for (int knopf : GetParam().knöpfe)
            if (!fenster.tastenreihe(knopf)->isHidden())
                bedienung::press(fenster.tastenreihe(knopf));
        GetParam().laden(fenster);
    }
    void übernehmen() {
        inst.dialoge.clear();
        fenster.geändert = true;
        bedienung::press(fenster.Übernehmen);
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    }
    // Each text just outside a limit: its message, and the box or cell as it was.
    void grenzfälleprüfen() {
        for (const Grenzfall& fall : GetParam().grenzfälle) {
            SCOPED_TRACE(std::string(fall.name) + "(" + std::to_string(fall.index) + ") " +
                         fall.text);
            inst.dialoge.clear();
            if (!fall.zelle) {
                auto* box = fenster.control<QLineEdit>(fall.name, fall.index);
                const QString vorher = box->text();
                ASSERT_FALSE(vorher.isEmpty());
                ASSERT_TRUE(common::test::tippen(box, fall.text, &inst.dialoge));
                EXPECT_EQ(box->text(), vorher);
            } else {
                auto* gitter = fenster.control<platform::Grid>(fall.name, fall.index);
                int zeile = gitter->FixedRows();
                while (zeile < gitter->Rows() && gitter->TextMatrix(zeile, fall.spalte).empty())
                    ++zeile;
                ASSERT_LT(zeile, gitter->Rows());
                const std::string vorher = gitter->TextMatrix(zeile, fall.spalte);
                ASSERT_TRUE(common::test::zelletippen({gitter, zeile, fall.spalte}, fall.text,
                                                      &inst.dialoge));
                EXPECT_EQ(gitter->TextMatrix(zeile, fall.spalte), vorher);
            }
            EXPECT_TRUE(inst.dialoge.wasShown(Testinstallation::text(fall.meldung)));
        }
    }

    Testinstallation inst;
    Datenbank fenster;
};

TEST_P(Tabelleneingaben, RefusedEntriesLeaveEveryBoxCellAndTheTableAsTheyWere) {
    const fs::path ordner = inst.daten() / "DATENBANK" / GetParam().ablage;
    öffnen();
    common::test::zahlfeldernachtippen();
    common::test::zahlzellennachtippen();
    übernehmen();
    const auto gespeichert = common::test::ordnerinhalt(ordner);

    öffnen();
    const std::size_t felder = common::test::zahlfelderprüfen(inst.dialoge);
    const std::size_t zellen = common::test::zahlzellenprüfen(inst.dialoge);
    EXPECT_GT(felder + zellen, 0u);
    grenzfälleprüfen();
    // Accept pressed from the keyboard while a box holds what it refuses writes nothing.
    common::test::stehendprüfen(inst.dialoge, [&] {
        fenster.geändert = true;
        fenster.Übernehmen->click();
        EXPECT_EQ(common::test::ordnerinhalt(ordner), gespeichert);
    });
    übernehmen();
    EXPECT_EQ(common::test::ordnerinhalt(ordner), gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Editoren, Tabelleneingaben, ::testing::ValuesIn(tabellen()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace torvel::database
