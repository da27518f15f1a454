#pragma once
// A temporary installation for the TorvelSolo tests: exefiles as the current folder, the
// data folder with the shipped texts and sample projects, the launcher's hand-over file and
// scripted dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/Handover.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::solo::test {

namespace fs = std::filesystem;

inline std::string bytesOf(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const fs::path& datei, const std::string& bytes) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
}

// Regenerating the shipped samples: with TORVEL_BEISPIELDATEIEN=<data/EPROJEKTE> the tests
// that write a sample's files through its pages copy each written file there, under the
// project and the name given. Run them in the order of the pages (base data and drives,
// crane data, section, connection, fatigue, wheels, rule sets, order file). The status file
// is not copied: a sample ships the entries its accepted pages set (0, 1, 2, 4, 5, 10), as
// the pages' tests check.
inline void beispielzurückschreiben(const fs::path& datei, const std::string& projekt,
                                    const fs::path& name) {
    if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
        fs::copy_file(datei, fs::path(ordner) / projekt / name,
                      fs::copy_options::overwrite_existing);
}

// The status file with the given entries True.
inline std::string fertigdatei(std::initializer_list<int> wahr) {
    std::string text;
    for (int i = 0; i < 11; ++i)
        text += std::find(wahr.begin(), wahr.end(), i) != wahr.end() ? "#TRUE#\r\n" : "#FALSE#\r\n";
    return text;
}

// The angle trolley of the shipped database with the strut flag 1 ("Parallel", two struts
// 150 apart), in place of its flag 0.
inline void strebeeins(const fs::path& datenbank) {
    const fs::path satz = datenbank / "WKatze" / "WK 5t";
    std::vector<std::string> z;
    std::ifstream in(satz, std::ios::binary);
    for (std::string l; std::getline(in, l);) z.push_back(l.substr(0, l.find('\r')));
    ASSERT_EQ(z[30], "0");
    z[30] = "1";
    z.insert(z.begin() + 32, {"2", "150"});
    std::string t;
    for (const auto& l : z) t += l + "\r\n";
    writeBytes(satz, t);
}

// The tabs and sub-tabs with number boxes, by the presses that open them.
inline const std::vector<std::vector<int16_t>> zahlfeldtabs = {
    {0}, {1, 11}, {1, 12}, {1, 13}, {2}, {4, 41}, {4, 42}, {5, 51}, {5, 52}};

class Soloinstallation {
  public:
    explicit Soloinstallation(const std::string& projekt = "sample") : projekt_(projekt) {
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
        übergeben();
    }
    // The program ends with its installation: a window it keeps program-wide (the preview)
    // closes too, so that the next test meets none of it.
    ~Soloinstallation() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        std::error_code fehler;
        fs::current_path(altordner_, fehler);
        QLocale::setDefault(QLocale::c());
    }

    fs::path exefiles() const { return ordner_.path() / "inst" / "exefiles"; }
    fs::path daten() const { return ordner_.path() / "inst" / "Daten"; }
    fs::path projekt() const { return daten() / "EPROJEKTE" / projekt_; }
    fs::path inifile2() const { return daten() / "inifile2"; }

    // The hand-over file as the launcher writes it; the program starts in exefiles.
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

}  // namespace torvel::solo::test
