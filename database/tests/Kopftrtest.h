#pragma once
// What the end-carriage tests add to the test installation: the built section engine in
// exefiles, the rolled-profile tables, and the record read back field by field.
#include <QProcess>
#include <QString>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SeqText.h"
#include "database/Datenbank.h"
#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database::test {

// Puts a shell script in the engine's place. The engine file is removed first: a run that
// has not quite ended keeps it busy, and writing over it would fail.
inline void motorersetzen(const std::filesystem::path& exefiles, const std::string& skript) {
    const std::filesystem::path motor = exefiles / "TORVELCALC";
    std::filesystem::remove(motor);
    writeBytes(motor, "#!/bin/sh\n" + skript);
    std::filesystem::permissions(motor, std::filesystem::perms::owner_all);
}

inline void kopftrbereitstellen(const Testinstallation& inst) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "TORVELCALC",
                  inst.exefiles() / "TORVELCALC", fs::copy_options::overwrite_existing);
    for (const char* tabelle : {"HEA", "HEB", "HEM", "IPE", "UPROF"}) {
        fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / tabelle,
                      inst.daten() / "TEXTE" / tabelle, fs::copy_options::overwrite_existing);
    }
}

// A database without the shipped end carriages, for tests that count the records.
inline void kopftrleeren(const Testinstallation& inst) {
    namespace fs = std::filesystem;
    for (const char* ordner : {"Kopftr", "ZKopftr2", "ZKopftr4", "HProfKopftr", "HKopftr"}) {
        fs::remove_all(inst.daten() / "DATENBANK" / ordner);
        fs::create_directories(inst.daten() / "DATENBANK" / ordner);
    }
}

// Opens an end-carriage editor through the button row: "Kopftr", then its own button.
template <class Editor>
Editor* kopftreditor(Datenbank& fenster, int knopf) {
    bedienung::press(fenster.tastenreihe(3));
    bedienung::press(fenster.tastenreihe(knopf));
    return dynamic_cast<Editor*>(fenster.editor(knopf));
}

inline std::vector<std::string> felder(const std::filesystem::path& datei) {
    std::vector<std::string> werte;
    core::SeqReader leser(datei);
    std::string feld;
    while (leser.readField(feld)) werte.push_back(feld);
    return werte;
}

// The lines of a file as they stand, blanks kept.
inline std::vector<std::string> zeilen(const std::filesystem::path& datei) {
    std::vector<std::string> z;
    std::ifstream in(datei, std::ios::binary);
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// The text of a PDF file as pdftotext reads it.
inline QString pdftext(const std::filesystem::path& pdf) {
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    text.waitForFinished(20000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace torvel::database::test
