#pragma once
// Pages of the sample projects as a user fills them: girder 1's box section computed through
// "Ansicht", the fatigue page's weld details and trolley path.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Querschnittsseite.h"
#include "duo/pages/ZProjekt.h"
#include "platform/Dialogs.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Spannungsverlaufseite.h"

namespace torvel::duo::test {

// The section code chosen, the dimensions typed, the girder named and computed through
// "Ansicht". Every box that came up is a failure; the page must hold a computed section.
inline void querschnittrechnen(ZProjekt& f, const platform::ScriptedDialogs& dialoge, int16_t code,
                               std::initializer_list<std::pair<int, const char*>> werte,
                               const char* name) {
    platform::test::press(f.tastenreihe(5));
    platform::test::press(f.tastenreihe(51));
    Querschnittsseite& s = f.querschnittsseite();
    s.Querschnitt->setCurrentIndex(s.Querschnitt->findData(code));
    ASSERT_EQ(f.qtyp.wert(), code);
    for (const auto& [i, w] : werte)
        bedienung::typeInto(s.Abmessung[static_cast<std::size_t>(i)], w);
    bedienung::typeInto(s.Trägername, name);
    QTest::mouseClick(f.Ansichtstaste, Qt::LeftButton);
    for (const auto& d : dialoge.shown()) ADD_FAILURE() << d.text;
    ASSERT_TRUE(s.querschnittgerechnet);
}

// The detail numbers of the proof list, in its order.
inline std::vector<int> nahtliste(const Ermuedungsseite& s) {
    std::vector<int> g;
    for (int i = 0; i < s.Nahtliste->count(); ++i)
        g.push_back(s.Nahtliste->item(i)->data(Qt::UserRole).toInt());
    return g;
}

// Each detail of the proof list picked and deleted.
inline void nahtlisteleeren(Ermuedungsseite& s) {
    while (s.Nahtliste->count() > 0) {
        const int vorher = s.Nahtliste->count();
        bedienung::pickRow(s.Nahtliste, 0);
        platform::test::press(s.Ermüdungscommand2[1]);
        ASSERT_EQ(s.Nahtliste->count(), vorher - 1) << "detail not deleted";
    }
}

// One trolley path over the whole girder and back, at the given work cycles a day; the
// history taken and computed, then the page stored.
inline void katzweg(ZProjekt& f, Ermuedungsseite& s, const char* zyklen) {
    project::Spannungsverlaufseite& sv = s.spannungsverlauf();
    platform::test::press(s.Ermüdungscommand1);
    ASSERT_TRUE(sv.sichtbar());
    const std::string von = std::to_string(static_cast<int>(sv.katzgrenzen[0].unten));
    const std::string bis = std::to_string(static_cast<int>(sv.katzgrenzen[0].oben));
    for (const auto& [i, t] :
         {std::pair<int, std::string>{0, von}, {1, bis}, {2, von}, {3, zyklen}})
        bedienung::typeInto(sv.Katzkoordinaten[static_cast<std::size_t>(i)], t);
    platform::test::press(f.Übernehmen);  // takes the history and computes
    platform::test::press(f.Übernehmen);  // stores the page
}

}  // namespace torvel::duo::test
