#pragma once
// The project's files the chapters take, read once per report run: the base data, the crane
// data, the first girder's file, the drive data and girder 1's connection. The run reads them
// before the first chapter that needs them and hands them down; a chapter called on its own reads
// them itself. Plain C++.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "duo/files/Krandaten.h"
#include "project/files/Basisdatei.h"

namespace torvel::duo {

struct Berichtsdateien {
    // What the files were read for: the project folder and the folder of the trolley
    // records the crane data's names are checked against.
    std::filesystem::path pathakt, katzordner;

    project::Basisdaten basisdaten;  // left empty when the file cannot be read
    project::Dateilesung basisdatenlesung;
    Kransatz kransatz;     // Krandaten's fields, for the chapters' own readers of them
    Krandatenlesung kran;  // read from kransatz
    // The bytes of Girder; none when it cannot be read. Girder2 is not read here: the section
    // chapter rewrites it during the run.
    std::optional<std::string> girder;
    std::optional<std::string> antriebsdaten;  // the bytes of Antriebsdaten, likewise
    std::optional<std::string> ktanschluss;    // and of KtAnschluss
    // The bytes of each trolley record the crane data name, by its path in katzordner.
    std::map<std::filesystem::path, std::optional<std::string>> katzen;

    // True when the files were read for this project and trolley folder.
    bool für(const std::filesystem::path& projekt, const std::filesystem::path& katzen) const;
};

// Each file opened once: Basisdaten, Krandaten, Girder, Antriebsdaten, KtAnschluss, then the
// trolley records named.
Berichtsdateien berichtsdateienlesen(const std::filesystem::path& pathakt,
                                     const std::filesystem::path& katzordner);
// The record handed down when it was read for this project and trolley folder; else none,
// and the caller reads the file it needs itself.
const Berichtsdateien* berichtsdateien(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& pathakt,
                                       const std::filesystem::path& katzordner);

// The bytes of the project file datei: the run's read when datei is a file it read (Girder,
// Antriebsdaten, KtAnschluss, a trolley record named), else the file read now (none when it cannot
// be read).
std::optional<std::string> dateibytes(const Berichtsdateien* gelesen,
                                      const std::filesystem::path& datei);
// The same as a source for the shared readers.
core::Bytequelle bytequelle(const Berichtsdateien* gelesen);
// The same for a girder file.
std::optional<std::string> girderbytes(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& datei);

}  // namespace torvel::duo
