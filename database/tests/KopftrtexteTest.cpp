#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/tests/Testinstallation.h"

// The end-carriage frames take every caption from the language file, and their messages
// and the print texts of their result sheets stand in D, E and F.
namespace torvel::database {
namespace {

std::string beschriftung(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text().toStdString();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
        return knopf->text().toStdString();
    if (const auto* rahmen = qobject_cast<const QGroupBox*>(w))
        return rahmen->title().toStdString();
    return {};
}

class KopftrtexteTest : public ::testing::TestWithParam<const char*> {};

TEST_P(KopftrtexteTest, FramesMessagesAndSheetTextsAreThere) {
    test::Testinstallation inst;
    const std::string sprache = GetParam();
    inst.übergeben("Meier", sprache);
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());

    // The window's default captions: placeholders in every language, German words in
    // English and French.
    std::vector<std::string> vorgaben{"BezeichnungKT",     "AuswahlKT",
                                      "MasseKT",           "Werkstoffkt",
                                      "WerkstoffktTA",     "KTunterschieneHProf",
                                      "KTunterschieneBox", "KTnebenschiene",
                                      "KTnebenschieneU",   "InfoHkt"};
    if (sprache != "D") {
        for (const char* deutsch :
             {"Bearbeite", "Kopiere", "Lösch", "Abmessung", "Brückenanschluß", "A-Maß", "Naht1",
              "Naht2", "durch- geschweißt", "Nahtmaterial", "2Rad", "4Rad", "H-prof:", "U-prof:"})
            vorgaben.push_back(deutsch);
    }
    for (const char* rahmen : {"Frame_Kopfträger", "Frame_Radanzahl", "Frame_HProfKopfträger",
                               "Frame_HKKTlage", "Frame_HKKopfträger"}) {
        for (const QWidget* w : fenster.findControl(rahmen)->findChildren<QWidget*>()) {
            const std::string text = beschriftung(w);
            EXPECT_EQ(std::find(vorgaben.begin(), vorgaben.end(), text), vorgaben.end())
                << rahmen << ": " << text;
        }
    }
    if (sprache != "D") {
        const std::pair<int, const char*> knöpfe[] = {
            {3, "Kopftr"}, {14, "Kasten(Ek)"}, {15, "Kasten(Zk)"}, {16, "Prof"}, {19, "Hängkr"}};
        for (const auto& [index, deutsch] : knöpfe)
            EXPECT_NE(fenster.tastenreihe(index)->text().toStdString(), deutsch) << index;
        EXPECT_NE(beschriftung(fenster.findControl("KtÜbeide")), "für 1 + 2 Tr. Kran");
    }

    for (int16_t nummer :
         {9, 12, 22, 26, 27, 28, 29, 30, 31, 32, 35, 39, 48, 56, 57, 58, 70, 71, 75})
        EXPECT_EQ(common::messagetextlesen(nummer).find("fehlt"), std::string::npos) << nummer;
    for (int nummer : {2, 3, 30, 33, 34, 35, 36, 37, 38, 39, 42, 43, 44, 46, 49})
        EXPECT_FALSE(common::drucktext(nummer).empty()) << nummer;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KopftrtexteTest, ::testing::Values("D", "E", "F"));

}  // namespace
}  // namespace torvel::database
