/*
 * Takes the seed records of the end carriages through reading, recalculating, printing and loading
 * into their editors. satzdateien() lists the seed files, the lese functions turn each into its
 * inputs, and neuberechnet() saves these inputs again and compares the result with the seed. The
 * two editor tests press the window's buttons to open an editor before they use its lists and
 * fields. They rely on SetUp having prepared the installation and loaded the window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Haengeeditor.h"
#include "database/kopftraeger/Hprofeditor.h"
#include "database/kopftraeger/Kasteneditor.h"
#include "database/kopftraeger/Kopftrblaetter.h"
#include "database/kopftraeger/Kopftrlauf.h"
#include "database/tests/Dateien.h"
#include "database/tests/Kopftrtest.h"
#include "database/tests/Testinstallation.h"
#include "platform/Grid.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"

// The end carriages of the seed database: every record holds, to the byte, what a save
// through the real section engine writes for its own inputs; the editors list them and
// their result sheets print.
namespace torvel::database {
namespace {

namespace fs = std::filesystem;

fs::path seedordner(const char* name) {
    // Points into the source tree, so the comparison is made with the files kept there and not
    // with a copy in the test installation.
    return fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / name;
}

std::vector<fs::path> satzdateien(const char* ordner) {
    std::vector<fs::path> dateien;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(seedordner(ordner)))
        dateien.push_back(eintrag.path());
    // directory_iterator gives no fixed order; sorting makes the sequence of records the same in
    // each run.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

class KopftrgrunddatenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::kopftrbereitstellen(inst);
        ASSERT_TRUE(fenster.laden());
        motor = {inst.exefiles(), inst.daten() / "Torvel"};
        fs::create_directories(neu);
    }
    // Saves the record's inputs again through the engine and compares the two records.
    void neuberechnet(const fs::path& seed, const std::function<bool(const fs::path&)>& speichern) {
        SCOPED_TRACE(seed.filename().string());
        const fs::path datei = neu / seed.filename();
        // A fatal check leaves only this helper, so the calling loop goes on with the next record.
        ASSERT_TRUE(speichern(datei));
        // Comparing bytes makes field order, number format and line ends part of the check, which
        // equal values alone would not show.
        EXPECT_EQ(test::bytesOf(datei), test::bytesOf(seed));
    }
    // Prints a sheet on the recorder; true when it ran through to its stress table.
    bool gedruckt(const std::string& name, const std::function<void()>& blatt) {
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        blatt();
        common::ausgabeende(false);
        // The heading is printed even when the record is missing, so P4 is asked for too: it
        // belongs to the table, and sheets with six points have it as well as those with eight.
        return !inst.dialoge.wasShown("Printererror") &&
               inst.drucker->findText(common::drucktext(30) + "   " + name) &&
               inst.drucker->findText("P4");
    }

    test::Testinstallation inst;
    Datenbank fenster;
    Motorordner motor;
    // Stands after inst because its initializer calls inst, and members are initialised in the
    // order of their declaration.
    fs::path neu = inst.installation() / "neu";
};

TEST_F(KopftrgrunddatenTest, BoxRecordsHoldTheEngineValuesOfTheirInputs) {
    // Each folder has the least number of records it must hold. Without that number an empty
    // folder would pass, as the inner loop would check nothing.
    const std::pair<const char*, std::size_t> ordner[] = {
        {"Kopftr", 2}, {"ZKopftr2", 2}, {"ZKopftr4", 1}};
    for (const auto& [name, mindestens] : ordner) {
        const std::vector<fs::path> dateien = satzdateien(name);
        EXPECT_GE(dateien.size(), mindestens) << name;
        for (const fs::path& seed : dateien) {
            const std::optional<Kastenkopftr> k = leseKastenkopftr(seed);
            ASSERT_TRUE(k) << seed;
            neuberechnet(seed,
                         [&](const fs::path& neu) { return kastenspeichern(motor, *k, neu); });
        }
    }
}

TEST_F(KopftrgrunddatenTest, HProfileRecordsHoldTheEngineValuesOfTheirProfiles) {
    const std::vector<fs::path> dateien = satzdateien("HProfKopftr");
    EXPECT_GE(dateien.size(), 2u);
    for (const fs::path& seed : dateien) {
        const std::optional<Hprofkopftr> k = leseHprofkopftr(seed);
        ASSERT_TRUE(k) << seed;
        // The profile named in the record is the table's row.
        const std::optional<Profilwerte> zeile =
            profilsuchen(inst.daten() / "TEXTE", k->serie, k->größe);
        ASSERT_TRUE(zeile) << seed;
        // Profilwerte takes the dimensions in another order than the record: index 5 comes before
        // index 4. With 300, 300, 19, 11, 27 at indices 2 to 6, as for a HEB 300, this gives 300,
        // 300, 11, 19, 27.
        EXPECT_EQ((Profilwerte{k->abmessung[2], k->abmessung[3], k->abmessung[5], k->abmessung[4],
                               k->abmessung[6]}),
                  *zeile);
        neuberechnet(seed, [&](const fs::path& neu) { return hprofspeichern(motor, *k, neu); });
    }
}

TEST_F(KopftrgrunddatenTest, SuspensionRecordsOfEveryPositionHoldTheEngineValues) {
    // Collects the positions met, so that the loop at the end can show that none of the four is
    // lacking among the seeds.
    std::vector<int16_t> lagen;
    for (const fs::path& seed : satzdateien("HKopftr")) {
        const std::optional<Hängekopftr> k = leseHängekopftr(seed);
        ASSERT_TRUE(k) << seed;
        lagen.push_back(k->lage);
        const Profilwerte werte = hängeprofilwerte(*k).value_or(Profilwerte{});
        // Position 1 has no table row to compare with. Position 0 is looked up under the record's
        // own series, positions 2 and 3 under UPROF.
        if (k->lage != 1) {
            const std::optional<Profilwerte> zeile =
                profilsuchen(inst.daten() / "TEXTE", k->lage == 0 ? k->serie : "UPROF", k->größe);
            ASSERT_TRUE(zeile) << seed;
            EXPECT_EQ(werte, *zeile) << seed;
        }
        neuberechnet(seed,
                     [&](const fs::path& neu) { return hängespeichern(motor, *k, werte, neu); });
    }
    for (int16_t lage : {0, 1, 2, 3})
        EXPECT_NE(std::find(lagen.begin(), lagen.end(), lage), lagen.end()) << lage;
}

TEST_F(KopftrgrunddatenTest, EditorsListTheRecordsAndTheirSheetsPrint) {
    bedienung::press(fenster.tastenreihe(3));
    // The number of the button is also the one under which editor() gives the editor: 14 for
    // boxes, 16 for H-profiles, 19 for suspensions. The cast gives null if there is no editor or
    // one of another type.
    bedienung::press(fenster.tastenreihe(14));
    auto* kästen = dynamic_cast<Kasteneditor*>(fenster.editor(14));
    ASSERT_TRUE(kästen);
    EXPECT_EQ(std::size_t(kästen->KTCombo->count()), satzdateien("Kopftr").size());
    const std::pair<const char*, int16_t> arten[] = {
        {"Kopftr", 1}, {"ZKopftr2", 2}, {"ZKopftr4", 3}};
    for (const auto& [ordner, art] : arten) {
        for (const fs::path& seed : satzdateien(ordner)) {
            const std::string name = seed.filename().string();
            EXPECT_TRUE(gedruckt(name, [&] { ktergebnisblatt(fenster, name, art); })) << name;
        }
    }

    bedienung::press(fenster.tastenreihe(16));
    auto* hprofile = dynamic_cast<Hprofeditor*>(fenster.editor(16));
    ASSERT_TRUE(hprofile);
    EXPECT_EQ(std::size_t(hprofile->HProfKTCombo->count()), satzdateien("HProfKopftr").size());
    for (const fs::path& seed : satzdateien("HProfKopftr")) {
        const std::string name = seed.filename().string();
        EXPECT_TRUE(gedruckt(name, [&] { hprofktergebnisblatt(fenster, name); })) << name;
    }

    bedienung::press(fenster.tastenreihe(19));
    auto* hänge = dynamic_cast<Hängeeditor*>(fenster.editor(19));
    ASSERT_TRUE(hänge);
    // The list shows the records of the chosen position, so the number of files is compared with
    // the sum over the four positions.
    std::size_t gelistet = 0;
    for (int lage = 0; lage < 4; ++lage) {
        hänge->KTlage[lage]->setChecked(true);
        gelistet += std::size_t(hänge->HKTCombo->count());
    }
    EXPECT_EQ(gelistet, satzdateien("HKopftr").size());
    for (const fs::path& seed : satzdateien("HKopftr")) {
        const std::string name = seed.filename().string();
        EXPECT_TRUE(gedruckt(name, [&] { hktergebnisblatt(fenster, name); })) << name;
    }
}

TEST_F(KopftrgrunddatenTest, EditorsLoadEveryRecordBack) {
    const auto zeile = [](const platform::Grid* gitter) {
        std::vector<std::string> zellen;
        for (int spalte = 0; spalte < gitter->Cols(); ++spalte)
            zellen.push_back(gitter->TextMatrix(1, spalte));
        return zellen;
    };
    bedienung::press(fenster.tastenreihe(3));
    bedienung::press(fenster.tastenreihe(14));
    auto* kästen = dynamic_cast<Kasteneditor*>(fenster.editor(14));
    ASSERT_TRUE(kästen);
    for (const fs::path& seed : satzdateien("Kopftr")) {
        // findText gives -1 for a name that is not in the list, and index -1 clears the selection,
        // so the record chosen before does not stay selected.
        kästen->KTCombo->setCurrentIndex(kästen->KTCombo->findText(qs(seed.filename().string())));
        bedienung::press(fenster, "KTkommand", 0);
        const Kastenkopftr k = *leseKastenkopftr(seed);
        EXPECT_EQ(zeile(kästen->Flexgrid4),
                  std::vector<std::string>(k.abmessung.begin(), k.abmessung.end()));
        EXPECT_EQ(st(kästen->KtWerkstoffCombo->currentText()), k.werkstoff);
        EXPECT_EQ(kästen->KT1Option[k.anschluss]->isChecked(), true);
        // Empties the editor so that the next record is not compared with fields left over from
        // this one.
        kästen->leerekt();
    }

    bedienung::press(fenster.tastenreihe(16));
    auto* hprofile = dynamic_cast<Hprofeditor*>(fenster.editor(16));
    ASSERT_TRUE(hprofile);
    for (const fs::path& seed : satzdateien("HProfKopftr")) {
        hprofile->HProfKTCombo->setCurrentIndex(
            hprofile->HProfKTCombo->findText(qs(seed.filename().string())));
        bedienung::press(fenster, "HprofKTkommand", 0);
        const Hprofkopftr k = *leseHprofkopftr(seed);
        EXPECT_EQ(zeile(hprofile->Flexgrid11),
                  std::vector<std::string>(k.abmessung.begin(), k.abmessung.end()));
        EXPECT_EQ(hprofile->profil.serie(), k.serie);
        EXPECT_EQ(hprofile->profil.größe(), k.größe);
        // isHidden asks for the widget's own state, so the check does not depend on whether the
        // window itself is shown.
        EXPECT_EQ(hprofile->profil.ipegrößen->isHidden(), k.serie != "IPE");
    }
    hprofile->leerehprofkt();

    bedienung::press(fenster.tastenreihe(19));
    auto* hänge = dynamic_cast<Hängeeditor*>(fenster.editor(19));
    ASSERT_TRUE(hänge);
    for (const fs::path& seed : satzdateien("HKopftr")) {
        const Hängekopftr k = *leseHängekopftr(seed);
        SCOPED_TRACE(k.lage);
        // The position is set first because the list follows it; in the list of another position
        // the name would not be found.
        hänge->KTlage[k.lage]->setChecked(true);
        hänge->HKTCombo->setCurrentIndex(hänge->HKTCombo->findText(qs(seed.filename().string())));
        bedienung::press(fenster, "HKTkommand", 0);
        EXPECT_EQ(zeile(hänge->Flexgrid10), k.abmessung);
        EXPECT_EQ(st(hänge->HKtwerkstoffcombo->currentText()), k.werkstoff);
        // Where the profile size is shown depends on the position: in the profile choice at 0, in
        // the channel list at 2 and 3. At position 1 no size is compared.
        if (k.lage == 0) {
            EXPECT_EQ(hänge->profil.größe(), k.größe);
        }
        if (k.lage >= 2) {
            EXPECT_EQ(st(hänge->UprofCombo->currentText()), k.größe);
        }
        if (k.lage == 1 || k.lage == 2) {
            EXPECT_EQ(st(hänge->AMass1[2]->text()), k.fy);
        }
        hänge->leerehkt();
    }
}

}  // namespace
}  // namespace torvel::database
