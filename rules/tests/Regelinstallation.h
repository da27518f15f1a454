#pragma once
// The rules editor in a temporary installation: the shipped texts and database, the hand-over
// file, scripted dialogs and the printouts on a recorder; and the started editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/Handover.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/Bedienung.h"
#include "rules/Regeln.h"

namespace torvel::rules::test {

namespace fs = std::filesystem;

class Testinstallation {
  public:
    Testinstallation() : altordner_(fs::current_path()) {
        platform::ensureApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        fs::create_directories(exefiles());
        fs::create_directories(daten() / "TEXTE");
        for (const auto& eintrag : fs::directory_iterator(quelle / "TEXTE")) {
            const std::string name = eintrag.path().filename().string();
            if (name.rfind("Regeln", 0) == 0 || name.rfind("Combo.", 0) == 0 ||
                name == "ASchiene" || name.rfind("form5", 0) == 0)
                fs::copy_file(eintrag.path(), daten() / "TEXTE" / name);
        }
        std::ofstream(daten() / "TEXTE" / "Form7.D", std::ios::binary) << "\"#1\"\r\n";
        fs::copy(quelle / "DATENBANK", daten() / "DATENBANK", fs::copy_options::recursive);
        übergeben();
        fs::current_path(exefiles());
        auto recorder = std::make_unique<platform::RecorderOutput>();
        drucker = recorder.get();
        common::druckersetzen(std::move(recorder));
    }
    ~Testinstallation() {
        fs::current_path(altordner_);
        QLocale::setDefault(QLocale::c());
    }

    fs::path installation() const { return ordner_.path() / "inst"; }
    fs::path exefiles() const { return installation() / "exefiles"; }
    fs::path daten() const { return installation() / "Daten"; }
    fs::path regeln(const char* ordner) const { return daten() / "DATENBANK" / ordner; }

    void übergeben(const std::string& benutzer = "Meier, Anna",
                   const std::string& sprache = "D") const {
        common::writeHandover(daten(), {benutzer, sprache, std::string("Projekt")},
                              common::UserCommas::Hidden);
    }
    static std::string text(int16_t nummer) { return common::messagetextlesen(nummer); }
    bool gezeigt(int16_t nummer) const { return dialoge.wasShown(text(nummer)); }

    platform::ScriptedDialogs dialoge;
    platform::RecorderOutput* drucker = nullptr;

  private:
    core::test::TempDir ordner_;
    fs::path altordner_;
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

    Testinstallation inst;
    Regeln fenster;
    bool geladen = false;
};

}  // namespace torvel::rules::test
