#pragma once
// The report window's number boxes (logo width and height, start page) met by a person at a real
// X server: refused texts in one box after another, every pair and a triple, and then each beyond
// its limit, leave each with its own value; leaving the window by a button of its row, by a click
// or from the keyboard, writes the logo size (and no project file) as leaving it unchanged did.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "project/tests/Berichtsdialogsuche.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Personprobe.h"

namespace torvel::project::test {

// The report window opened by tab 6 of the main window; `logoxy` the file that keeps the logo
// size.
template <class Hauptfenster>
void berichtsfensterprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                           const std::filesystem::path& logoxy) {
    haupt.show();
    const auto dateien = [&] {
        std::map<std::string, std::string> d = projektdateien(projekt);
        d["logoxy"] = lies(logoxy);
        return d;
    };
    personseitenlauf(
        [&](Person& p) {
            p.klicken(haupt.tastenreihe(6));
            ASSERT_NE(berichtsdialog(), nullptr) << "the report window is not shown";
        },
        [] {
            Berichtsdialog* dialog = berichtsdialog();
            return dialog ? dialog->control<QPushButton>("tastenreihe(2)") : nullptr;
        },
        dateien, {},
        [](Person& p, bool maus) -> QLineEdit* {
            std::vector<QLineEdit*> felder = common::test::zahlfelder();
            EXPECT_EQ(felder.size(), 3u) << "the logo width and height and the start page";
            if (!maus) std::reverse(felder.begin(), felder.end());
            EXPECT_EQ(common::test::personkette(p, felder), felder.size());
            // Each box beyond its limit too (no size and no start page is negative): refused
            // with message 2, every box with its own value.
            std::map<const QLineEdit*, QString> werte;
            for (QLineEdit* feld : felder) werte[feld] = feld->text();
            for (QLineEdit* feld : felder) {
                SCOPED_TRACE(feld->objectName().toStdString());
                p.vergessen();
                EXPECT_TRUE(common::test::personeingeben(p, feld, common::test::außerhalb));
                EXPECT_EQ(p.meldungen(), std::vector<std::string>{common::messagetextlesen(2)});
                for (QLineEdit* f : felder) EXPECT_EQ(f->text(), werte[f]);
            }
            return felder.empty() ? nullptr : felder.back();
        });
    EXPECT_EQ(berichtsdialog(), nullptr) << "the report window was not left";
}

}  // namespace torvel::project::test
