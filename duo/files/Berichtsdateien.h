#pragma once
// The project's files the static and fatigue chapters take, read once per report run: the
// base data and the crane data. The run reads them before the first chapter that needs them
// and hands them down; a chapter called on its own reads them itself. Plain C++.
#include <filesystem>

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

    // True when the files were read for this project and trolley folder.
    bool für(const std::filesystem::path& projekt, const std::filesystem::path& katzen) const;
};

// Each file opened once: Basisdaten, then Krandaten.
Berichtsdateien berichtsdateienlesen(const std::filesystem::path& pathakt,
                                     const std::filesystem::path& katzordner);
// The record handed down when it was read for this project and trolley folder; else none,
// and the caller reads the file it needs itself.
const Berichtsdateien* berichtsdateien(const Berichtsdateien* gelesen,
                                       const std::filesystem::path& pathakt,
                                       const std::filesystem::path& katzordner);

}  // namespace torvel::duo
