#include <gtest/gtest.h>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "project/report/Berichtsinhalt.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

using platform::DrawOp;

class Bericht : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

TEST(Berichtsinhalt, StoresInTheSlotOfIndexPlusDeltaAndNeverBeyond25) {
    Berichtslauf lauf;
    EXPECT_EQ(inhaltstextspeicher(lauf, 8, 12, "Statik", 2), 2);
    EXPECT_EQ(lauf.inhaltstitel[10], "Statik");
    EXPECT_EQ(lauf.inhaltseite[10], 12);
    EXPECT_EQ(inhaltstextspeicher(lauf, 12, 30, "Transport", 14), 14);
    EXPECT_EQ(inhaltstextspeicher(lauf, 0, 1, "davor", -1), -1);
    int gefüllt = 0;
    for (const auto& t : lauf.inhaltstitel) gefüllt += !t.empty();
    EXPECT_EQ(gefüllt, 1);
}

TEST(Berichtsinhalt, FailureListKeepsTheFirstOfEqualLines) {
    std::vector<std::string> l = {"a", "b", "a", "c", "b", "a"};
    fehlerlistebereinigen(l);
    EXPECT_EQ(l, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Berichtsinhalt, ContentsPageListsTheFilledSlotsInSlotOrder) {
    platform::ensureApplication();
    core::test::TempDir ordner;
    test::schreibe(ordner / "Printtxt", "156,\"Inhalt\"\r\n157,\"Seite\"\r\n");
    common::drucktextelesen(ordner / "Printtxt");
    auto r = std::make_unique<platform::RecorderOutput>();
    platform::RecorderOutput& drucker = *r;
    common::druckersetzen(std::move(r));
    Bericht bericht;
    common::ausgabestart(297, false, bericht);
    Berichtslauf lauf;
    lauf.inhaltstitel[9] = "Antriebsdaten";
    lauf.inhaltseite[9] = 7;
    lauf.inhaltstitel[1] = "Auftragsdaten";
    lauf.inhaltseite[1] = 0;
    lauf.inhaltstitel[2] = "Krandaten";
    lauf.inhaltseite[2] = 3;
    inhaltprint(lauf);
    const std::vector<std::string> erwartet = {"Inhalt",    "Seite", "Auftragsdaten", " 0",
                                               "Krandaten", " 3",    "Antriebsdaten", " 7"};
    std::vector<std::string> texte;
    for (const auto& op : drucker.opsOf(DrawOp::Kind::Text)) texte.push_back(op.text);
    EXPECT_EQ(texte, erwartet);
    const DrawOp* seite = drucker.findText("Seite");
    EXPECT_EQ(seite->x, 140);
    EXPECT_EQ(seite->y, drucker.findText("Inhalt")->y);
    EXPECT_EQ(seite->pageX, 140 + 18);
    const DrawOp* sieben = drucker.findText(" 7");
    drucker.setFontSize(14);
    EXPECT_NEAR(sieben->x + drucker.TextWidth(" 7"), 145, 1e-9);
    EXPECT_EQ(sieben->y, drucker.findText("Antriebsdaten")->y);
    EXPECT_EQ(sieben->pageX - sieben->x, 20);
}

}  // namespace
}  // namespace torvel::project
