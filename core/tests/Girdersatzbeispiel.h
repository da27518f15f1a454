#pragma once
// A box girder's file record as a writer fills it, for the tests of its writer and readers.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Girdersatz.h"

namespace torvel::core::test {

// Records one a line, as a girder file holds them.
inline std::string datei(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen) t += z + "\r\n";
    return t;
}

// Code `code` with a co-acting rail (above 10), two stiffener records (1, and 3 of 7 mm), the
// weld metal's fy 355 announced, both weld flags set, an editor with blanks and umlauts.
inline Girdersatz girdersatzbeispiel(int code, const std::string& datum) {
    Girdersatz s;
    s.code = code;
    s.winkel = "5";
    s.BO = "600";
    s.TO = "15";
    s.BU = "600";
    s.TU = "12.50";
    s.HS = "1400";
    s.TS1 = "6";
    s.AS = "500";
    s.TS2 = "8";
    s.mittragend = std::abs(code) > 10 ? 1 : 0;
    s.schiene = {"60", "50", "1"};
    s.hwert = {"300", "300", "11", "19", "27"};
    s.zelle = {"400", "12", "800", "6", "300"};
    s.steifen = {{1, {"80", "60", "60", "6"}}, {3, {"30", "60", "60", "7"}}};
    // Below code 10 the rail's two boxes hold zeros and the ninth box is none.
    s.boxen = {"8", "2000", "60", "50", "2.10", "2.20", "5", "20", "3.10"};
    if (code < 10) s.boxen = {"8", "2000", "0", "0", "3", "4", "5", "20", ""};
    s.werkstoff = {"S355J2 , EN 10025-2", "S235JR , EN 10025-2", "S275JR , EN 10025-2",
                   "S355J2 , EN 10025-2"};
    if (code < 10) s.werkstoff = {"S355J2 , EN 10025-2", "S235JR , EN 10025-2", "", ""};
    s.zellwerkstoff = {"S235JR", "S275JR"};
    s.naht = "10";
    s.fy = "355";
    s.durchgeschweißt = 1;
    s.doppelkehlnaht = 1;
    s.güte = "Z35/Z25 (EN10164)";
    s.gammasm = "1.10";
    s.htext = {"HEA", "HEA 300", "S355J2 , EN 10025-2"};
    s.bearbeiter = "Jörg Weiß-Müller Groß";
    s.datum = datum;
    s.name = "HT 500";
    s.ergebniscode = std::to_string(code);
    s.tangens = "0.87488666E-01";
    s.werte = {"0.37680000E+05", "0.69030630E+04", "0.16483811E+05", "0.37986668E+10",
               "0.12116279E+11", "0.17410863E+10", "0.00000000E+00", "-0.69300000E+03",
               "0.00000000E+00", "0.37140000E+02", "0.67790000E+03"};
    s.arten = {1, 3, 0, 0, 0};
    s.punkte = {{"1", "2", "3", "4", "5", "6", "7"},
                {"-1", "-2", "-3", "-4", "-5", "-6", "0.1E-05"}};
    return s;
}

}  // namespace torvel::core::test
