#pragma once
// The data folder tree of the launcher and the first-start copy of the template data.

#include <filesystem>

namespace torvel::launcher {

struct Ordner {
    std::filesystem::path path0, pathtext, pathdb, pathdbek, pathdbzk, pathdbwk, pathepj, pathzpj;
};

Ordner ordnerbilden(const std::filesystem::path& path0);

// Enters and, where missing, creates the folders in the order of the tree, the data folder
// first; ZPROJEKTE is the current folder afterwards. False when one could not be created.
bool ordneranlegen(const Ordner& ordner);

// A data folder not yet in use (no inifile0, no file in EPROJEKTE/sample) is filled with the
// content of <install>/Daten, overwriting files of the same name. Nothing happens when the
// template is missing or is the data folder itself. False when the copy failed.
bool erststartkopie(const std::filesystem::path& install, const Ordner& ordner);

}  // namespace torvel::launcher
