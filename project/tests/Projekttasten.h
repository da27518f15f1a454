#pragma once
// Every command button of a project program's windows answers a click: the main window with
// its pages, and every window its button row opens (base data, drives, wheels).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <set>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/ButtonCheck.h"
#include "project/pages/Antriebsseite.h"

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

// Each page window repeats the main window's row as the main window shows it: every main
// button (the page's own one as its marker) and every sub-button of the drives' row the page
// has, with its caption at the main window's place; the crane of form krantyp.
template <class Hauptfenster>
void seitenreihenwiehauptfenster(Hauptfenster& fenster, core::Krantyp krantyp) {
    ASSERT_TRUE(fenster.laden());
    fenster.z.krantyp = krantyp;
    const auto vergleichen = [&fenster](platform::Form* seite, int eigene,
                                        std::initializer_list<int> unter) {
        ASSERT_NE(seite, nullptr);
        SCOPED_TRACE(seite->objectName().toStdString());
        std::vector<int> tasten;
        for (const Tastenplatz& t : fenster.tastenplätze())
            if (t.reihe < 0 && !t.info) tasten.push_back(t.index);
        tasten.insert(tasten.end(), unter);
        for (int i : tasten) {
            SCOPED_TRACE(i);
            const QPushButton* haupt = fenster.tastenreihe(i);
            const QWidget* dort = i == eigene ? seite->findControl("tastedown")
                                              : seite->findControl("tastenreihe", i);
            ASSERT_NE(dort, nullptr);
            EXPECT_EQ(dort->x(), haupt->x());
            const auto* text = i == eigene ? nullptr : qobject_cast<const QPushButton*>(dort);
            EXPECT_EQ(text ? text->text() : haupt->text(), haupt->text());
        }
        seite->hide();
    };
    // The page windows by their names, as a person meets them.
    const auto seite = [](const char* name) -> platform::Form* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return qobject_cast<platform::Form*>(w);
        return nullptr;
    };
    platform::test::press(fenster.tastenreihe(0));
    vergleichen(seite("Form0"), 0, {});
    platform::test::press(fenster.tastenreihe(1));
    platform::test::press(fenster.tastenreihe(11));
    vergleichen(seite("Form3"), -1, {12, 13});
    platform::test::press(fenster.tastenreihe(1));
    platform::test::press(fenster.tastenreihe(12));
    vergleichen(seite("Form4"), -1, {11, 13});
    platform::test::press(fenster.tastenreihe(6));
    vergleichen(seite("Form1"), 6, {});
}

}  // namespace torvel::project::test
