#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>
#include <set>

#include "common/Programmumgebung.h"
#include "common/tests/Zahlfeldprobe.h"
#include "core/SeqText.h"
#include "database/Datenbank.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"

// Every record of the seed database, opened in its editor and saved again unchanged, is
// the record it was: nothing counts as changed on opening, and no stored value differs
// from what the editor computes for its inputs.
namespace torvel::database {
namespace {

namespace fs = std::filesystem;

struct Satzart {
    const char* name;
    std::vector<int> knöpfe;
    const char* wahl;  // option button of the choice after the buttons, or nullptr
    int wahlindex;
    const char* liste;
    const char* befehl;
    const char* ablage;  // record folder, or the table file in the material folder
    int satzzeilen;      // lines of a table record; 0 for one file per record
};

// The lines of one record of a table file.
std::vector<std::string> tabellensatz(const fs::path& datei, const std::string& name, int zeilen) {
    const std::vector<std::string> alle = test::zeilen(datei);
    for (std::size_t i = 0; i + static_cast<std::size_t>(zeilen) <= alle.size(); i += zeilen) {
        if (alle[i] == name)
            return {alle.begin() + static_cast<std::ptrdiff_t>(i),
                    alle.begin() + static_cast<std::ptrdiff_t>(i + zeilen)};
    }
    return {};
}

// The trolley editor computes again what the user's choices give: the class chosen from
// its list again recomputes phi2 and phi2,C, grab or magnet chosen again phi3.
void katzneuberechnen(Datenbank& fenster) {
    auto* klasse = fenster.control<QComboBox>("KatzCombo1");
    const QString text = klasse->currentText();
    if (!text.isEmpty()) {
        klasse->setCurrentIndex(-1);
        klasse->setCurrentIndex(klasse->findText(text));
    }
    for (int betrieb : {1, 2}) {
        if (!fenster.control<QRadioButton>("Betriebsoption", betrieb)->isChecked()) continue;
        fenster.control<QRadioButton>("Betriebsoption", 3 - betrieb)->click();
        fenster.control<QRadioButton>("Betriebsoption", betrieb)->click();
    }
}

const std::vector<Satzart>& satzarten() {
    static const std::vector<Satzart> arten{
        {"trolley 2-girder suspension",
         {2, 10},
         nullptr,
         0,
         "Katzcombo",
         "Katzkommand",
         "HK2TKatze",
         0},
        {"trolley single-rail", {2, 11}, nullptr, 0, "Katzcombo", "Katzkommand", "EKatze", 0},
        {"trolley double-rail", {2, 12}, nullptr, 0, "Katzcombo", "Katzkommand", "ZKatze", 0},
        {"trolley angle", {2, 13}, nullptr, 0, "Katzcombo", "Katzkommand", "WKatze", 0},
        {"box end carriage", {3, 14}, nullptr, 0, "KTCombo", "KTkommand", "Kopftr", 0},
        {"box end carriage 2 wheels",
         {3, 15},
         "Radanzahl",
         0,
         "KTCombo",
         "KTkommand",
         "ZKopftr2",
         0},
        {"box end carriage 4 wheels",
         {3, 15},
         "Radanzahl",
         1,
         "KTCombo",
         "KTkommand",
         "ZKopftr4",
         0},
        {"profile end carriage",
         {3, 16},
         nullptr,
         0,
         "HProfKTCombo",
         "HprofKTkommand",
         "HProfKopftr",
         0},
        {"suspension end carriage 0", {3, 19}, "KTlage", 0, "HKTCombo", "HKTkommand", "HKopftr", 0},
        {"suspension end carriage 1", {3, 19}, "KTlage", 1, "HKTCombo", "HKTkommand", "HKopftr", 0},
        {"suspension end carriage 2", {3, 19}, "KTlage", 2, "HKTCombo", "HKTkommand", "HKopftr", 0},
        {"suspension end carriage 3", {3, 19}, "KTlage", 3, "HKTCombo", "HKTkommand", "HKopftr", 0},
        {"connection lateral",
         {6, 17},
         nullptr,
         0,
         "AnschlussCombo",
         "Anschlusskommand",
         "Anschluss",
         0},
        {"connection on top",
         {6, 18},
         nullptr,
         0,
         "AnschlussCombo",
         "Anschlusskommand",
         "Anschluss",
         0},
        {"drive", {5}, nullptr, 0, "Motorcombo", "Motorkommand", "Antriebsdaten", 15},
        {"buffer", {4}, nullptr, 0, "PFCombo", "PFkommand", "Pufferdaten", 9},
    };
    return arten;
}

// The installation with the end-carriage and preview files, and the editor started on it.
class Satzeditoren : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fenster.laden());
        fenster.testansicht = false;
    }
    test::Testinstallation inst;
    bool bereit = (test::kopftrbereitstellen(inst), inst.vorschaubereitstellen(), true);
    Datenbank fenster;
};

TEST_F(Satzeditoren, EverySeedRecordSavedBackFromItsEditorIsUnchanged) {
    std::map<std::string, std::set<std::string>> geprüft;
    for (const Satzart& art : satzarten()) {
        SCOPED_TRACE(art.name);
        for (int knopf : art.knöpfe) bedienung::press(fenster.tastenreihe(knopf));
        if (art.wahl) fenster.control<QRadioButton>(art.wahl, art.wahlindex)->click();
        auto* liste = fenster.control<QComboBox>(art.liste);
        ASSERT_TRUE(liste);
        std::vector<std::string> namen;
        for (int i = 0; i < liste->count(); ++i) namen.push_back(liste->itemText(i).toStdString());
        EXPECT_FALSE(fenster.geändert);
        for (const std::string& name : namen) {
            SCOPED_TRACE(name);
            const fs::path ablage = art.satzzeilen == 0
                                        ? inst.daten() / "DATENBANK" / art.ablage / name
                                        : inst.material() / art.ablage;
            // The record without the editor and the date, which every save sets anew.
            const auto satz = [&] {
                std::vector<std::string> z = art.satzzeilen == 0
                                                 ? test::zeilen(ablage)
                                                 : tabellensatz(ablage, name, art.satzzeilen);
                const std::size_t kopf = art.satzzeilen == 0 ? 0 : 1;
                if (z.size() > kopf + 2) z.erase(z.begin() + kopf, z.begin() + kopf + 2);
                return z;
            };
            const std::vector<std::string> vorher = satz();
            ASSERT_FALSE(vorher.empty());
            inst.dialoge.clear();
            liste->setCurrentIndex(liste->findText(QString::fromStdString(name)));
            fenster.control<QPushButton>(art.befehl, 0)->click();
            EXPECT_FALSE(fenster.geändert);
            if (art.knöpfe[0] == 2) katzneuberechnen(fenster);
            // Saved as after a key that changed nothing: the editor writes the record.
            fenster.geändert = true;
            fenster.Übernehmen->click();
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
            EXPECT_EQ(satz(), vorher);
            EXPECT_FALSE(fenster.geändert);
            geprüft[art.ablage].insert(name);
        }
    }
    // Every record file of the seed folders was among them.
    for (const auto& [ablage, namen] : geprüft) {
        const fs::path ordner = inst.daten() / "DATENBANK" / ablage;
        if (!fs::is_directory(ordner)) continue;
        for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner))
            EXPECT_TRUE(namen.count(eintrag.path().filename().string())) << eintrag.path();
    }
}

// Every number box of each editor with its first record loaded, typed over at the keyboard with
// what is no number or not finite: each keeps its value, and Accept writes the record as an
// Accept after typing the values again wrote it.
TEST_F(Satzeditoren, EveryNumberBoxKeepsItsValueAndTheRecordStays) {
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    for (const Satzart& art : satzarten()) {
        // A connection has one number box beside its grids: it is met with its grid cells in
        // the table editors' test.
        if (std::string_view(art.liste) == "AnschlussCombo") continue;
        SCOPED_TRACE(art.name);
        const fs::path ordner =
            art.satzzeilen == 0 ? inst.daten() / "DATENBANK" / art.ablage : inst.material();
        const auto laden = [&] {
            // The button of the open editor is hidden behind its pressed twin.
            for (int knopf : art.knöpfe)
                if (!fenster.tastenreihe(knopf)->isHidden())
                    bedienung::press(fenster.tastenreihe(knopf));
            if (art.wahl) fenster.control<QRadioButton>(art.wahl, art.wahlindex)->click();
            fenster.control<QComboBox>(art.liste)->setCurrentIndex(0);
            bedienung::press(fenster.control<QPushButton>(art.befehl, 0));
        };
        const auto übernehmen = [&] {
            if (art.knöpfe[0] == 2) katzneuberechnen(fenster);
            inst.dialoge.clear();
            fenster.geändert = true;
            bedienung::press(fenster.Übernehmen);
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
        };
        laden();
        common::test::zahlfeldernachtippen();
        übernehmen();
        const auto gespeichert = common::test::ordnerinhalt(ordner);
        laden();
        EXPECT_GE(common::test::zahlfelderprüfen(inst.dialoge), 2u);
        übernehmen();
        EXPECT_EQ(common::test::ordnerinhalt(ordner), gespeichert);
    }
}

// German texts of a language file pair that the other language translates: the captions
// ("key$text": the key and the German text) or the numbered print texts.
std::set<std::string> nurdeutsch(const fs::path& deutsch, const fs::path& andere, bool nummeriert) {
    const auto lesen = [nummeriert](const fs::path& datei) {
        std::map<std::string, std::string> texte;
        core::SeqReader leser(datei);
        std::string feld;
        int16_t nummer = 0;
        while (nummeriert ? leser.readInt16(nummer) && leser.readField(feld)
                          : leser.readField(feld)) {
            if (nummeriert) {
                texte[std::to_string(nummer)] = feld;
                continue;
            }
            const std::size_t dollar = feld.find('$');
            if (dollar != std::string::npos)
                texte[feld.substr(0, dollar)] = feld.substr(dollar + 1);
        }
        return texte;
    };
    const auto d = lesen(deutsch), a = lesen(andere);
    std::set<std::string> übersetzt;
    for (const auto& [schlüssel, text] : a) übersetzt.insert(text);
    std::set<std::string> texte;
    for (const auto& [schlüssel, text] : d) {
        const auto anders = a.find(schlüssel);
        if (anders == a.end() || anders->second == text) continue;
        for (const std::string& g : {nummeriert ? std::string() : schlüssel, text})
            if (!g.empty() && !übersetzt.count(g)) texte.insert(g);
    }
    return texte;
}

// The texts the user sees in the window: captions of the shown controls, grid cells and
// list entries.
std::vector<std::string> gezeigteTexte(const QWidget* fenster) {
    std::vector<std::string> texte;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster)) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            texte.push_back(l->text().toStdString());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            texte.push_back(b->text().toStdString());
        if (const auto* g = qobject_cast<const platform::Grid*>(w))
            for (int z = 0; z < g->Rows(); ++z)
                for (int s = 0; s < g->Cols(); ++s) texte.push_back(g->TextMatrix(z, s));
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texte.push_back(c->itemText(i).toStdString());
    }
    return texte;
}

// Every database window and printout of the record editors in English and French: no
// text that the language file translates stands there in German.
class SatzeditorentexteTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SatzeditorentexteTest, NoGermanTextWhereTheLanguageFileHasATranslation) {
    test::Testinstallation inst;
    test::kopftrbereitstellen(inst);
    inst.vorschaubereitstellen();
    const std::string sprache = GetParam();
    inst.übergeben("Meier", sprache);
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    fenster.testansicht = false;
    const fs::path texte = inst.daten() / "TEXTE";
    const std::set<std::string> beschriftungen =
        nurdeutsch(texte / "Datenbank.D", texte / ("Datenbank." + sprache), false);
    const std::set<std::string> drucktexte =
        nurdeutsch(texte / "DatenbankPrinttxt.D", texte / ("DatenbankPrinttxt." + sprache), true);
    ASSERT_FALSE(beschriftungen.empty());
    ASSERT_FALSE(drucktexte.empty());
    const auto fensterprüfen = [&](const std::string& zustand) {
        for (const std::string& text : gezeigteTexte(&fenster))
            EXPECT_FALSE(beschriftungen.count(text)) << zustand << ": " << text;
    };
    // A printout holds no German print text; record names are the user's and not looked at.
    const auto druckprüfen = [&](const std::string& zustand, const std::string& name) {
        const std::vector<std::string> gedruckt = inst.drucker->texts();
        EXPECT_FALSE(gedruckt.empty()) << zustand;
        for (std::string text : gedruckt) {
            if (!name.empty())
                for (std::size_t p; (p = text.find(name)) != std::string::npos;)
                    text.erase(p, name.size());
            for (const std::string& deutsch : drucktexte)
                EXPECT_EQ(text.find(deutsch), std::string::npos) << zustand << ": " << text;
            EXPECT_EQ(text.find("[grd]"), std::string::npos) << zustand << ": " << text;
        }
        inst.drucker->clear();
    };
    // The drive and buffer tables, with the footer naming the database.
    for (const auto& [knopf, ansicht] : {std::pair{5, "Motoransicht"}, {4, "PFAnsicht"}}) {
        bedienung::press(fenster.tastenreihe(knopf));
        fenster.control<QPushButton>(ansicht)->click();
        EXPECT_TRUE(inst.drucker->findText(common::drucktext(0))) << ansicht;
        druckprüfen(ansicht, "");
    }
    for (const Satzart& art : satzarten()) {
        SCOPED_TRACE(art.name);
        for (int knopf : art.knöpfe) bedienung::press(fenster.tastenreihe(knopf));
        if (art.wahl) fenster.control<QRadioButton>(art.wahl, art.wahlindex)->click();
        fensterprüfen(art.name);
        auto* liste = fenster.control<QComboBox>(art.liste);
        if (liste->count() == 0) continue;
        const std::string name = liste->itemText(0).toStdString();
        liste->setCurrentIndex(0);
        fenster.control<QPushButton>(art.befehl, 0)->click();
        fensterprüfen(std::string(art.name) + " " + name);
        inst.drucker->clear();
        fenster.geändert = true;
        fenster.Übernehmen->click();
        // A sheet shown in the preview goes to the printer through its print button.
        if (inst.drucker->ops().empty() && fenster.drucktastenwert != 0) fenster.druckertaste();
        if (art.satzzeilen == 0) druckprüfen(std::string(art.name) + " sheet", name);
    }
    // The wheel-load calculation of the double-rail trolley.
    fenster.geändert = false;
    bedienung::press(fenster.tastenreihe(2));
    bedienung::press(fenster.tastenreihe(12));
    fenster.control<QPushButton>("Katzrechnen")->click();
    fensterprüfen("wheel-load calculation");
    fenster.Verwerfen->click();
    // The force-travel curve of a buffer with a degressive characteristic.
    bedienung::press(fenster.tastenreihe(4));
    fenster.control<QRadioButton>("Kranpuffer", 2)->setChecked(true);
    fenster.control<QLineEdit>("Pufferdaten", 0)->setText("100");
    fenster.control<QLineEdit>("Pufferdaten", 1)->setText("50");
    fenster.control<QPushButton>("SchiRechnen")->click();
    ASSERT_TRUE(fenster.findControl("Frame_Schi")->isVisibleTo(&fenster));
    fensterprüfen("force-travel curve");
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SatzeditorentexteTest, ::testing::Values("E", "F"));

}  // namespace
}  // namespace torvel::database
