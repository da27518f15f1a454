#pragma once
// Plate-buckling proof of the single girder's stiffened box or angle-trolley section, panel by
// panel: the compressed flange between the webs and its outstand, the web panels between
// flanges and stiffeners and, on an angle-trolley crane, the transverse stress under the
// wheel with its interaction. Stresses in N/mm² (compression negative), lengths in mm. Plain
// C++.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Kastenbeulfelder.h"

namespace torvel::solo {

// The section's stiffener table: per slot 1..5 a kind code and the position in per cent of
// the web depth, counted from the web's far end (point 2 or 6).
struct Steifentabelle {
    std::array<int16_t, 6> art{};
    std::array<float, 6> lage{};
};

struct Stegbeulwerte {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float fysteg1 = 0, fysteg2 = 0, fygurt = 0;
    float fyzusatz = 0;  // the additional plate of codes 111 to 119 and 221 to 229
    float steghöhe = 0;
    float stegdicke1 = 0, stegdicke2 = 0;
    float stegdicke3 = 0;    // codes 111 to 119: the rolled profile's web
    float zusatzdicke = 0;   // the additional plate
    float profilbreite = 0;  // B of the rolled profile beside it (codes 111..119, 221..229)
    float lichteweite = 0;   // between the webs, before the inclination term
    float feldlänge = 0;     // a of the transverse check
    float gurtdicke = 0;
    Steifentabelle steifen;
    core::Querschnittscode querschnittscode;
    float stegneigung = 0;  // degrees
    float gurtbreite = 0;
    int16_t steifenpunkt = 0;  // point at the flange stiffener
    float lastlänge = 0;       // over which the wheel load spreads in the web
    float radkraft = 0;        // [kN]
};

struct Stegbeulergebnis {
    // The panel whose label places the columns of every line: the flange's of the more
    // compressed side.
    int16_t spaltevon = 3, spaltebis = 4;
    std::vector<project::Kastenfeld> felder;  // flange, then webs, in print order
    // Angle trolley: the transverse check follows the panels (text 272).
    bool querprüfung = false;
    // Without a load length the wheel load has no spread: the transverse check is not proved.
    bool ohnelastlänge = false;
    project::Querfeld quer;      // the transverse line and its interaction, given a load length
    bool zeilenversagt = false;  // a panel or transverse line fails
    bool seitenverhältnisklein = false;  // a transverse panel shorter than half its depth (988)

    bool versagt() const { return zeilenversagt || ohnelastlänge; }
};

// The group for the stresses sigma at the section points (index = point number).
Stegbeulergebnis stegbeulen(const Stegbeulwerte& w, std::span<const float> sigma);

}  // namespace torvel::solo
