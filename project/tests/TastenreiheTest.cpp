// The shared button row: marker, sub-rows by the common closing rules, placement by the table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Tastenreihe.h"

namespace torvel::project {
namespace {

using platform::twipsToPixels;

// Every way of placing a sub-button once: the row of 1 fixed, of 4 under main buttons, of 5
// chained from "Brücke" with an info button left of it.
constexpr Tastenplatz tabelle[] = {
    {0, "Basis", 0},
    {1, "Antriebe", 1605},
    {4, "Ermüdung", 3210},
    {5, "Brücke", 4815},
    {6, "Ausgeben", 6420},
    {9, "Save", 8025},
    {11, "Mot/Puff", 3000, 1600, 1},
    {12, "KrRad", 4600, 1600, 1},
    {14, "?", 6200, 375, 1, Platz::fest, -1, true},
    {41, "Räder", 0, 1600, 4, Platz::unter, 6},
    {42, "Tragwerk", 0, 1600, 4, Platz::unter, 4},
    {51, "Querschn", 0, 1110, 5, Platz::unter, 5},
    {52, "Quanschl", 0, 1110, 5, Platz::nach, 51},
    {9, "?", 0, 375, 5, Platz::vor, 51, true},
};

class TastenreiheTest : public ::testing::Test {
  protected:
    TastenreiheTest() {
        fenster.setFormSize(13605, 3000);
        fenster.show();
    }
    bool sichtbar(QWidget* w) const { return w->isVisibleTo(&fenster); }
    // Presses as the main windows do: the row moves, then the page opens its sub-row.
    void drücken(int16_t index) {
        reihe.drücken(z, index);
        if (index == 1 || index == 4 || index == 5) reihe.öffnen(index);
    }

    struct Anwendung {
        Anwendung() { platform::ensureApplication(); }
    } anwendung;
    platform::Form fenster;
    Projektzustand z;
    std::vector<int> tasten, infos;
    Tastenreihe reihe{fenster, tabelle, [this](int16_t i) { tasten.push_back(i); },
                      [this](int16_t i) { infos.push_back(i); }};
};

TEST_F(TastenreiheTest, ButtonsOfTheTableStandInTheirRowsAndReportTheirIndex) {
    EXPECT_EQ(reihe.taste(5)->geometry(),
              QRect(twipsToPixels(4815), 0, twipsToPixels(1600), twipsToPixels(375)));
    EXPECT_EQ(reihe.taste(5)->text().toStdString(), "Brücke");
    for (int i : {0, 1, 4, 5, 6, 9}) EXPECT_TRUE(sichtbar(reihe.taste(i))) << i;
    for (int i : {11, 12, 41, 42, 51, 52}) EXPECT_FALSE(sichtbar(reihe.taste(i))) << i;
    for (int i : {9, 14}) EXPECT_FALSE(sichtbar(reihe.info(i))) << i;
    EXPECT_FALSE(sichtbar(reihe.tastedown()));
    EXPECT_EQ(reihe.taste(7), nullptr);

    reihe.taste(4)->click();
    reihe.info(9)->click();
    EXPECT_EQ(tasten, std::vector<int>{4});
    EXPECT_EQ(infos, std::vector<int>{9});
}

TEST_F(TastenreiheTest, SubRowsArePlacedByTheTableWhenTheyOpen) {
    const int oben = twipsToPixels(375);
    drücken(1);
    EXPECT_EQ(reihe.taste(11)->pos(), QPoint(twipsToPixels(3000), oben));
    EXPECT_EQ(reihe.info(14)->pos(), QPoint(twipsToPixels(6200), oben));
    drücken(4);
    EXPECT_EQ(reihe.taste(42)->pos(), QPoint(reihe.taste(4)->x(), oben));
    EXPECT_EQ(reihe.taste(41)->pos(), QPoint(reihe.taste(6)->x(), oben));
    drücken(5);
    const QPushButton* b51 = reihe.taste(51);
    EXPECT_EQ(b51->pos(), QPoint(reihe.taste(5)->x(), oben));
    EXPECT_EQ(reihe.taste(52)->x(), b51->x() + b51->width());
    EXPECT_EQ(reihe.info(9)->x() + reihe.info(9)->width(), b51->x());
    for (QWidget* w : {reihe.taste(51), reihe.taste(52), reihe.info(9)}) EXPECT_TRUE(sichtbar(w));
}

TEST_F(TastenreiheTest, MarkerTakesThePressedButtonsPlaceAndSubRowsCloseByTheCommonRules) {
    struct Schritt {
        int16_t taste;
        std::vector<int> offen, zu;
    };
    const Schritt schritte[] = {
        {1, {11, 12}, {41, 42, 51, 52}},
        // A sub-button of "Antriebe" closes its own row.
        {11, {}, {11, 12}},
        {4, {41, 42}, {11, 12}},
        {42, {41}, {}},
        {41, {42}, {}},
        {5, {51, 52}, {41, 42}},
        {51, {52}, {}},
        {52, {51}, {}},
        {1, {11, 12}, {51, 52}},
        {0, {1}, {11, 12, 51, 52, 41, 42}},
    };
    int16_t vorher = -1;
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.taste);
        drücken(s.taste);
        EXPECT_EQ(z.tastenindex, s.taste);
        EXPECT_FALSE(z.einleszustand);
        EXPECT_FALSE(sichtbar(reihe.taste(s.taste)));
        EXPECT_EQ(reihe.tastedown()->text(), reihe.taste(s.taste)->text());
        EXPECT_EQ(reihe.tastedown()->geometry(), reihe.taste(s.taste)->geometry());
        EXPECT_TRUE(sichtbar(reihe.tastedown()));
        // The button before shows again (a sub-button only while its row stays).
        if (vorher >= 0 && vorher < 10) {
            EXPECT_TRUE(sichtbar(reihe.taste(vorher))) << vorher;
        }
        for (int i : s.offen) EXPECT_TRUE(sichtbar(reihe.taste(i))) << i;
        for (int i : s.zu) EXPECT_FALSE(sichtbar(reihe.taste(i))) << i;
        EXPECT_EQ(sichtbar(reihe.info(14)), s.taste == 1);
        EXPECT_EQ(sichtbar(reihe.info(9)), s.taste == 5 || s.taste == 51 || s.taste == 52);
        vorher = s.taste;
    }
}

TEST_F(TastenreiheTest, RowsOfFatigueAndBridgeStayWhenTheyWereNotCurrent) {
    // Opened by their page windows' hand-back, not by a press: a press elsewhere keeps them,
    // only the drives row closes on every press.
    reihe.öffnen(4);
    reihe.öffnen(1);
    drücken(0);
    EXPECT_TRUE(sichtbar(reihe.taste(41)));
    EXPECT_FALSE(sichtbar(reihe.taste(11)));
}

TEST_F(TastenreiheTest, ClosingAPageShowsItsButtonAndTakesTheMarkerAway) {
    drücken(5);
    drücken(51);
    reihe.abschließen(51);
    EXPECT_TRUE(sichtbar(reihe.taste(51)));
    EXPECT_FALSE(sichtbar(reihe.tastedown()));
    EXPECT_EQ(z.tastenindex, 51);
    // A button the table does not hold leaves everything as it was.
    reihe.drücken(z, 7);
    EXPECT_EQ(z.tastenindex, 51);
}

}  // namespace
}  // namespace torvel::project
