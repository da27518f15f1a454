#pragma once
// The rules editor in a temporary installation (database::test::Testinstallation with the
// editor's texts), and the started editor.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <vector>

#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"
#include "rules/Regeln.h"

namespace torvel::rules::test {

namespace fs = std::filesystem;

// The rules editor's installation: its texts, the rail table and the preview's captions.
struct Regelinstallation : database::test::Testinstallation {
    Regelinstallation() : Testinstallation({"Regeln", "Combo.", "ASchiene", "form5"}) {}
    fs::path regeln(const char* ordner) const { return daten() / "DATENBANK" / ordner; }
};

// A started editor with the printouts going to the recorder.
struct Editor {
    Editor() {
        fenster.testansicht = false;
        geladen = fenster.laden();
        fenster.testansicht = false;
        fenster.show();
    }
    QComboBox* combo(const char* name, int index = -1) {
        return fenster.control<QComboBox>(name, index);
    }
    QLineEdit* feld(const char* name, int index = -1) {
        return fenster.control<QLineEdit>(name, index);
    }
    // The page's button first, unless the page is open already.
    void seite(int taste) {
        if (!fenster.tastenreihe(taste)->isHidden()) bedienung::press(fenster.tastenreihe(taste));
    }
    void form(Familie familie, int16_t code) {
        seite(0);
        fenster.Kranoption1(static_cast<int>(familie))->setChecked(true);
        const int eintrag = fenster.Querschnitt->findData(code);
        ASSERT_GE(eintrag, 0) << code;
        fenster.Querschnitt->setCurrentIndex(eintrag);
    }
    void ermüdung(Familie familie) {
        seite(4);
        fenster.Kranoption1(static_cast<int>(familie))->setChecked(true);
    }
    void naht(int nummer) {
        const int eintrag = combo("nahtcombo")->findData(nummer);
        ASSERT_GE(eintrag, 0) << nummer;
        combo("nahtcombo")->setCurrentIndex(eintrag);
    }
    std::vector<int> nachweisliste() {
        auto* liste = fenster.control<QListWidget>("Nahtliste");
        std::vector<int> nähte;
        for (int i = 0; i < liste->count(); ++i)
            nähte.push_back(liste->item(i)->data(Qt::UserRole).toInt());
        return nähte;
    }

    Regelinstallation inst;
    Regeln fenster;
    bool geladen = false;
};

}  // namespace torvel::rules::test
