#pragma once
// The view of an optimised cross-section: the optimiser's girder file read as the view takes
// it, its mass per metre, and the one page printed on the current output object.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Querschnittscode.h"

namespace torvel::project {
class Hauptfenster;
}

namespace torvel::duo {

struct Ergebnisgirder {
    core::Querschnittscode code;
    float alfa = 0, BO = 0, TO = 0, BU = 0, TU = 0, HS = 0, TS1 = 0, AS = 0, TS2 = 0;
    int16_t schieneflag = 0;
    std::array<std::string, 5> hwert;
    // Stiffener slots 1 to 5: kind or position, height, length 1, length 2, thickness.
    std::array<float, 6> stindex{}, sth{}, stl1{}, stl2{}, stdi{};
    float td = 0, sd = 0, hr = 0, br = 0;
    float a1 = 0, au = 0, z = 0, a2 = 0, e = 0;
    std::array<std::string, 4> material;  // TO, TU, TS1, TS2; below code 10: TU, web in 0, 1
    int16_t fy = 235, w1 = 0, w2 = 0;
    std::string güte, gammasm;
    std::array<std::string, 3> htexte;  // H-profile texts 1, 2 and its material
    std::string titel;
    float A = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0, YS = 0, ZS = 0, psi = 0, YM = 0, ZM = 0;
    std::vector<std::array<float, 7>> punkte;
};

// Nothing when the file is missing or ends before the section values.
std::optional<Ergebnisgirder> ergebnisdateilesen(const std::filesystem::path& datei);

// The rail of the result: name, width, height, foot width and area (A rails from the list).
struct Ergebnisschiene {
    std::string name;
    float breite = 0, höhe = 0, fussbreite = 0, fläche = 0;
};
Ergebnisschiene ergebnisschiene(const Ergebnisgirder& g, const std::filesystem::path& pathtext);

// kg/m: section, the rail when it does not act with the section, and the diaphragms.
float metermasse(const Ergebnisgirder& g, const Ergebnisschiene& s);

struct Ansichtsumgebung {
    std::filesystem::path pathtext;
    std::string printersprache = "D";
    bool V2025 = true;
    // The main window that draws the section; without one the section drawing is called itself.
    project::Hauptfenster* haupt = nullptr;
    // The title when the file names no girder (the project's girder).
    std::string trägername = {};
};

// Prints the page on the current output object; false (with "Printererror" shown) when the
// printing failed. Print texts come from the window's print-text file.
bool ergebnisansicht(const Ergebnisgirder& g, const Ansichtsumgebung& u);

}  // namespace torvel::duo
