#pragma once
// A copy of the underslung sample project with its girder accepted, for the wheel runs' tests:
// the order a wheel run gets from the main window, with one trip of trolley 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Krantyp.h"
#include "core/tests/TempDir.h"
#include "solo/compute/raeder/Raeder.h"

namespace torvel::solo::test {

inline const std::filesystem::path radquelle = std::filesystem::path(TORVEL_SOURCE_DIR) / "data";

inline void schreibe(const std::filesystem::path& datei, const std::string& text) {
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << text;
}

struct Radprobelauf {
    core::test::TempDir tmp;
    Katzradauftrag a;
    explicit Radprobelauf(const project::Fahrtwerte& fahrt) {
        namespace fs = std::filesystem;
        fs::copy(radquelle / "DATENBANK", tmp.path() / "DATENBANK", fs::copy_options::recursive);
        fs::copy(radquelle / "EPROJEKTE" / "sample", tmp.path() / "p", fs::copy_options::recursive);
        a.pathakt = tmp.path() / "p";
        // The sample ships the wheel page's values; the runs start without them.
        fs::remove(a.pathakt / "KranradSmc");
        a.pathtext = radquelle / "TEXTE";
        a.db = Datenbankpfade(tmp.path() / "DATENBANK");
        a.krantyp = torvel::core::Krantyp::einträgerUntergurtkatze;
        a.fertig = {true, true, true, false, false, true, false, false, false, false, true};
        a.prozent = true;
        a.fahrten[0] = {fahrt};
        a.heute = "18.12.2026";
    }
};

}  // namespace torvel::solo::test
