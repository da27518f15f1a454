#pragma once
// Scaled drawing of an H-profile girder (codes 102, 103, 110) with its stress points, from plain
// values; the section calculator and the double-girder page differ in the variant.
#include <filesystem>
#include <string>

namespace torvel::sectioncalc {

struct Hprofilquerschnitt {
    float qtyp = 0;
    float H = 0, B = 0, S = 0, T = 0, R = 0;       // profile (upper part)
    float hR = 0, bR = 0;                          // rail of code 103
    float RU = 0, HU = 0, BU = 0, SU = 0, TU = 0;  // welded lower part of code 110
    // Code 103: a rail of the rail table when it does not co-act and is named.
    bool schienemittragend = true;
    std::string ASchHP = "A-Sch";
    std::filesystem::path pathtext;
    float zs = 0, apsi = 0;  // centroid above the lower flange's mid-plane, principal-axis angle
};

struct Hprofilvariante {
    // The double-girder page: rails of the table, the run-time number texts with their leading
    // blank, and the centroid reckoned from the lower flange.
    bool zweiträger = false;
    // The report's girder page: rails of the table, the profile shifted by the stored rail
    // height hR, every fillet and the top radius drawn whatever their size, a flat rail only
    // when it has a size, the lower part's dimensions at the joint, the bottom flange thickness
    // for every code, the top one for 110 only, and the centroid reckoned from the lower flange.
    bool bericht = false;
    // The single-girder sheet: the calculator's drawing with the lower fillets on the web and
    // the centroid reckoned from the lower flange's mid-plane.
    bool einträger = false;
};

// ytop: in the y of the drawing's top, out (code 103) the top edge of the upper flange; ynext:
// out the y below which the sheet goes on. A failure shows "Printererror".
void zeichnehprofil(const Hprofilquerschnitt& p, float& ytop, float& ynext,
                    const Hprofilvariante& v);

}  // namespace torvel::sectioncalc
