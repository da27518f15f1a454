#pragma once
// A temporary installation for the TorvelDuo tests: exefiles as the current folder, the
// data folder with the shipped texts, database and sample projects, the hand-over file
// of the launcher and scripted dialogs.
#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/Handover.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::duo::test {

namespace fs = std::filesystem;

inline std::string bytesOf(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const fs::path& datei, const std::string& bytes) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
}

// A file's text after its two head lines (editor and date).
inline std::string ohnekopf(const std::string& t) {
    const auto a = t.find("\r\n");
    const auto b = a == std::string::npos ? a : t.find("\r\n", a + 2);
    return b == std::string::npos ? t : t.substr(b + 2);
}

// A girder file without its editor and date lines (the day's).
inline std::string ohnebearbeiter(const std::string& t) {
    static const std::regex kopf("\"[^\"\r\n]*\"\r\n\"\\d\\d\\.\\d\\d\\.\\d{4}\"\r\n");
    return std::regex_replace(t, kopf, "");
}

// The lines of a file, each ended by CR LF.
inline std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const auto& wert : werte) text += wert + "\r\n";
    return text;
}

// The status file with the given entries True.
inline std::string fertigdatei(std::initializer_list<int> wahr) {
    std::string text;
    for (int i = 0; i < 11; ++i)
        text += (std::find(wahr.begin(), wahr.end(), i) != wahr.end() ? "-1" : "0") +
                std::string("\r\n");
    return text;
}

// The tabs and sub-tabs with number boxes, by the presses that open them.
inline const std::vector<std::vector<int16_t>> zahlfeldtabs = {
    {0}, {1, 11}, {1, 12}, {1, 13}, {2}, {4, 41}, {4, 42}, {5, 51}, {5, 52}, {5, 53}, {5, 54}};

class Duoinstallation {
  public:
    explicit Duoinstallation(const std::string& projekt = "Projekt") : projekt_(projekt) {
        platform::ensureApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::error_code fehler;
        altordner_ = fs::current_path(fehler);
        if (fehler) altordner_ = fs::temp_directory_path();
        fs::create_directories(exefiles());
        fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data", daten(), fs::copy_options::recursive);
        for (const char* sprache : {"D", "E", "F"})
            if (!fs::exists(daten() / "TEXTE" / (std::string("Form7.") + sprache)))
                writeBytes(daten() / "TEXTE" / (std::string("Form7.") + sprache), "\"#1\"\r\n");
        fs::create_directories(this->projekt());
        übergeben();
    }
    // The program ends with its installation: a window it keeps program-wide (the preview)
    // closes too, so that the next test meets none of it.
    ~Duoinstallation() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        std::error_code fehler;
        fs::current_path(altordner_, fehler);
        QLocale::setDefault(QLocale::c());
    }

    fs::path installation() const { return ordner_.path() / "inst"; }
    fs::path exefiles() const { return installation() / "exefiles"; }
    fs::path daten() const { return installation() / "Daten"; }
    fs::path datenbank() const { return daten() / "DATENBANK"; }
    fs::path projekt() const { return daten() / "ZPROJEKTE" / projekt_; }
    fs::path inifile2() const { return daten() / "inifile2"; }

    // The hand-over file as the launcher writes it; the next program starts in exefiles.
    void übergeben(const std::string& benutzer = "Meier, Anna", const std::string& sprache = "D",
                   std::optional<std::string> projekt = std::nullopt) const {
        common::writeHandover(daten(), {benutzer, sprache, projekt ? *projekt : projekt_},
                              common::UserCommas::Hidden);
        std::error_code fehler;
        fs::current_path(exefiles(), fehler);
    }
    static std::string text(int16_t nummer) { return common::messagetextlesen(nummer); }

    platform::ScriptedDialogs dialoge;

  private:
    core::test::TempDir ordner_;
    std::string projekt_;
    fs::path altordner_;
};

}  // namespace torvel::duo::test
