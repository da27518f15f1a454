#pragma once
// A temporary installation for the window tests of a stand-alone program: exefiles as the
// current folder, the data folder with the program's shipped language files and tables and the
// shipped database, the hand-over file of the launcher, scripted dialogs and a recorder as the
// printer.
#include <QLineEdit>
#include <QLocale>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "database/tests/Dateien.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"

namespace torvel::database::test {

namespace fs = std::filesystem;

class Testinstallation {
  public:
    // The files of TEXTE whose names begin with one of texte; by default the database editor's.
    explicit Testinstallation(std::initializer_list<std::string_view> texte = {"Datenbank",
                                                                               "Combo.", "Form"})
        : altordner_(fs::current_path()) {
        platform::ensureApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        fs::create_directories(exefiles());
        fs::create_directories(daten() / "TEXTE");
        for (const auto& eintrag : fs::directory_iterator(quelle / "TEXTE")) {
            const std::string name = eintrag.path().filename().string();
            for (const std::string_view anfang : texte)
                if (name.starts_with(anfang)) {
                    fs::copy_file(eintrag.path(), daten() / "TEXTE" / name);
                    break;
                }
        }
        // The question box has its own caption file; an empty one where it is not shipped yet.
        if (!fs::exists(daten() / "TEXTE" / "Form7.D"))
            writeBytes(daten() / "TEXTE" / "Form7.D", "\"#1\"\r\n");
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
    fs::path material() const { return daten() / "DATENBANK" / "Material"; }

    // The hand-over file as the launcher writes it.
    void übergeben(const std::string& benutzer = "Meier, Anna",
                   const std::string& sprache = "D") const {
        common::writeHandover(daten(), {benutzer, sprache, std::string("Projekt")},
                              common::UserCommas::Hidden);
    }
    // The preview's caption files, for the sheets that always go to the preview.
    void vorschaubereitstellen() const {
        for (const char* sprache : {"D", "E", "F"}) {
            const std::string name = std::string("form5.") + sprache;
            fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / name,
                          daten() / "TEXTE" / name, fs::copy_options::overwrite_existing);
        }
    }
    // The text of a message of the window's German messages file.
    static std::string text(int16_t nummer) { return common::messagetextlesen(nummer); }
    bool gezeigt(int16_t nummer) const { return dialoge.wasShown(text(nummer)); }

    platform::ScriptedDialogs dialoge;
    platform::RecorderOutput* drucker = nullptr;

  private:
    core::test::TempDir ordner_;
    fs::path altordner_;
};

// Types a text into a line edit as the user does: every character changes the text.
inline void tippen(QLineEdit* feld, const std::string& text) {
    for (const QChar zeichen : QString::fromStdString(text)) feld->insert(QString(zeichen));
}

}  // namespace torvel::database::test
