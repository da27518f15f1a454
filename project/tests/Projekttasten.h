#pragma once
// Every command button of a project program's windows answers a click: the main window with
// its pages, and every window its button row opens (base data, drives, wheels).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <set>
#include <string>
#include <vector>

#include "platform/tests/ButtonCheck.h"
#include "project/pages/Form3.h"

namespace torvel::project::test {

// `erreicht`: the windows the walk must have met.
template <class Hauptfenster>
void jedeTasteHatIhrenClick(Hauptfenster& fenster, const std::vector<std::string>& erreicht) {
    ASSERT_TRUE(fenster.laden());
    // Changes a page holds are discarded before the next page, as the page asks: on the main
    // window (not shown in the test) and on the page window that shows.
    const auto verwerfen = [&fenster] {
        for (QWidget* w : QApplication::topLevelWidgets())
            for (auto* knopf : w->findChildren<QPushButton*>("Verwerfen"))
                if ((w == &fenster || w->isVisible()) && knopf->isVisibleTo(w) &&
                    knopf->isEnabled())
                    knopf->click();
    };
    EXPECT_EQ(platform::test::unconnectedAfterEveryPress(
                  &fenster, [&](int i) { return fenster.tastenreihe(i); }, verwerfen),
              std::vector<std::string>{});
    // The wheels window from the drives window's own row.
    if (project::Form3* antriebe = fenster.Form3())
        if (auto* räder = antriebe->findChild<QPushButton*>("tastenreihe(12)")) {
            verwerfen();
            räder->click();
        }
    EXPECT_EQ(platform::test::unconnectedButtons(), std::vector<std::string>{});
    const std::set<std::string> geladen = platform::test::loadedWindows();
    for (const std::string& fenstername : erreicht)
        EXPECT_TRUE(geladen.count(fenstername)) << fenstername;
}

}  // namespace torvel::project::test
