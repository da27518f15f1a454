#pragma once
// A girder file as the cross-section page writes it: the page's inputs around a section
// computed by a real engine run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "duo/files/Traeger.h"
#include "project/tests/Dateitext.h"
#include "sectionengine/tests/Engine.h"

namespace torvel::duo::test {

// The engine files of a real run of the order in ben (diaphragm lines appended for the
// engine only, as the page does).
inline void engineergebnis(const std::filesystem::path& ben, const std::string& übergabe0,
                           const std::string& schottzeilen) {
    project::test::schreibe(ben / "Übergabe0.dat", übergabe0);
    const auto ergebnis = section::test::engineLauf(übergabe0 + schottzeilen);
    ASSERT_GT(ergebnis.size(), 18u) << übergabe0;
    ASSERT_EQ(ergebnis[0].find("Fehler"), std::string::npos) << übergabe0;
    project::test::schreibe(ben / "Übergabe1.dat", project::test::zeilentext(ergebnis));
}

// Computed page inputs of a section of code qtyp: diaphragms, welds, materials, names.
inline Trägerseite beispielseite(int16_t qtyp) {
    Trägerseite s;
    s.qtyp = qtyp;
    s.querschnittgerechnet = true;
    for (std::size_t i = 0; i < s.Abmessungslabel.size(); ++i)
        s.Abmessungslabel[i] = "Feld" + std::to_string(i);
    s.Abmessung[8] = "8";
    s.Abmessung[9] = "3000";
    s.Abmessung[12] = "4";
    s.Abmessung[13] = "5";
    s.Abmessung[14] = "0";
    s.Abmessung[15] = "2000";
    s.Abmessung[16] = "4,5";
    s.Abmessung[18] = "100";
    s.Abmessung[19] = "355";
    for (std::size_t i = 0; i < 9; ++i) s.QuMatCombo[i] = "S355J2 , Nr" + std::to_string(i);
    s.Trägername = "Hauptträger";
    s.bearbeiter = "Meier, Hans";
    s.heute = "17.12.2026";
    return s;
}

}  // namespace torvel::duo::test
