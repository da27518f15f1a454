#pragma once
// Section values of an angle-trolley candidate: the family routine of its code with kernel B,
// mirrored for the crane's side.

#include "optimiser/ang/AngRegeln.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::ang {

struct Querschnitt {
    section::Einheitsspannungen spannungspunkte;
    section::Querschnittswerte q;  // ALPHA is apsi
    int spannungspunktzahl = 0;
};

// Mirrors the unit stresses: values 4 and 6 of every point change sign, value 3 of every point
// from 2 on but 4, 5 and 8.
void QUERSCHNITT2(section::Einheitsspannungen& E, int spannungspunktzahl);

// Computes and mirrors the section of design `e` (apsi and YS change sign). A code outside
// the four families computes nothing and leaves `s` alone. Returns the kernel's status: a
// section of more than one cell gives Mehrzeller and no values.
section::Kernstatus QUERSCHNITTE(const AngRegelwerte& r, const Entwurf& e, Querschnitt& s);

}  // namespace torvel::optimiser::ang
