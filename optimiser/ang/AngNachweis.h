#pragma once
// Static strength and plate-buckling proof of one angle-trolley candidate and load case, in a
// penalty form (raises slots of the 22-slot exceedance vector) and a pass/fail form, both
// from one code.

#include "core/Querschnittscode.h"
#include "optimiser/ang/AngLastfaelle.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::ang {

inline constexpr int VERLETZUNGSPLAETZE = 22;
using Verletzung = Feld<float, VERLETZUNGSPLAETZE>;

// What the proof reads of the candidate: unit stresses, plates, limit stresses, the weld,
// rail and H-profile rule values, the stiffener positions and the local flange coefficients.
struct Nachweiswerte {
    const section::Einheitsspannungen* spannungspunkte = nullptr;  // (value, point)
    int spannungspunktzahl = 0;
    core::Querschnittscode querschnittstyp;
    core::Querschnittscode uebergabetyp;
    float HS2 = 0, BO = 0, asoben = 0, TO = 0, TU = 0, TS1 = 0, TS2 = 0, schottabstand = 0;
    float frdug = 0, frdog = 0, frdsteg = 0, frdsteg2 = 0, fyog = 0, fysteg = 0, fysteg2 = 0;
    float fymin06 = 0, fymin09 = 0, frdog2 = 0, frdprofilsteg = 0, fyprofil = 0;
    float anahtug = 0, anahtog = 0;
    float hprofil1 = 0, hprofil2 = 0, hprofil3 = 0, hprofil4 = 0;
    float fyhprofil = 0;  // the profile's yield strength as the rules give it
    float ausbreitungsfaktor = 1, lastausbreitung = 0;
    float p1 = 0, p2 = 0, p3 = 0, p4 = 0;  // stiffener positions, per cent of HS2
    float sxsteg = 0, systeg = 0, sxrad = 0, syrad = 0, sxrand = 0, stegrad = 0;
    // The weld of web 1 to the top flange in the 2025 edition (weld option 1) as the report
    // proves it for the codes without a profile, where the order carries the report's wheel
    // forces: the weld metal's fw and the wheel's spreading length 2·TO + the rail's spreading.
    int naht2025 = 0;
    float fwnaht = 0, nahtlaenge = 0;
    // Codes below 200 with the report's wheel values: how far the outstand next to web 2 falls
    // short of the report's flange-bending formulas and of the weld there (0 when both take
    // it), and that weld's length beside the horizontal wheels.
    float flanschgeometrie = 0, naht7laenge = 0;
};

// The panels the web proof takes on web 1 and on web 2, by the stiffener layout the transfer
// code's last digit names; a code without one (0 or below) proves web 2 in none and web 1 in
// three.
struct Stegfelder {
    int steg1 = 0, steg2 = 0;
};
Stegfelder stegfelder(core::Querschnittscode uebergabetyp);

// Fills the design part of `d` from the rule values, the design, its limits and its section.
void nachweiswerte(const AngRegelwerte& r, const Auftragswertesatz& a, const Entwurf& e,
                   const Werkstoffwerte& w, const section::Einheitsspannungen& E, int n,
                   Nachweiswerte& d);

void NACHWEIS(const Nachweiswerte& d, const Schnittgroessen& S, Verletzung& verletzung);
int NACHWEIS1(const Nachweiswerte& d, const Schnittgroessen& S);

// Stress ranges of the order's weld details against their limits; the trolley wheel enters
// fatigue state 1 through value 7 of the stress points, `rk` holds the wheel forces the load
// cases kept. The penalty form skips detail 23 without the trolley's wheel data.
void ERMUDNACHWEIS(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d, const Radkraefte& rk, Verletzung& verletzung);
int ERMUDNACHWEIS1(const Auftragswertesatz& a, float feldgewicht, float maxbeschleunigung,
                   const Nachweiswerte& d, const Radkraefte& rk);

}  // namespace torvel::optimiser::ang
