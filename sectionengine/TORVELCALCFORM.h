/*
 * Declares the entry points for three kinds of two-web box section, one function per stiffener
 * layout. A caller fills one Kastenmasse, picks the function that matches its stiffeners and
 * passes one record for each; results come back through ESP and w. No function takes a layout
 * code, so matching codes to functions is left to the caller. The families differ in their tail
 * arguments: the first two take SEKFL, SCHOTTAB and a kernel version, the third QSTAB and
 * SCHOTTAB.
 */
#pragma once
// Double-girder box families with two webs of their own thickness:
// codes 11 to 19, the rail over web 1 (+y); 111 to 119, web 1 topped by half
// a rolled H profile (the profile block of the call) carrying the rail; 31 to 39, the
// rail on the middle of the top flange. St1, St3 lie on web 1, St2, St4 on
// web 2, St5 under the middle of the top flange; records in file order.
// SEITE other than 1 mirrors the section about its vertical axis.

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

// Dimensions every member of the three families receives.
struct Kastenmasse {
    // The members have no defaults, and a positional initialiser must follow this order. AS is the
    // clear width between the webs at the bottom flange, HSV the web height between the flanges.
    // BO is the full top flange width, centred on the box, except under a half H profile, where it
    // is the width of the plate that starts at the profile's inner edge. BU / 2 and, with a
    // centred top flange, BO / 2 should reach beyond the web centre lines, as the overhangs are
    // drawn from there outwards.
    float BO, TO, HSV, TS1, TS2, AS, BU, TU;
};

// Rail over web 1 (codes 11 to 19).
void KOSTMSA(const Kastenmasse& k, float SB, float SH, int SEITE, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version = Kernversion::A);
// The first value of a web stiffener record is its level in percent of HSV, the same for the web
// functions below: 25 with HSV 1000 lies 250 above the bottom flange.
void K1STMSA(const Kastenmasse& k, const Steife& R1, float SB, float SH, int SEITE, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version = Kernversion::A);
void K2STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
             int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
             float SCHOTTAB, Kernversion version = Kernversion::A);
// R1 and R3 share web 1 and R1 must have the higher level, since the web is built upwards from R3
// to R1.
void K30STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3, float SB,
              float SH, int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
              float SEKFL, float SCHOTTAB, Kernversion version = Kernversion::A);
// The same rule holds on web 2, with R2 above R4.
void K4STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
             const Steife& R4, float SB, float SH, int SEITE, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version = Kernversion::A);
// The number in the parameter name is the place of the stiffener, so R5 follows R1 directly here.
// For R5 the second value counts, its depth below the top flange.
void K11STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R5, float SB, float SH,
              int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
              float SCHOTTAB, Kernversion version = Kernversion::A);
void K21STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R5, float SB,
              float SH, int SEITE, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w,
              float SEKFL, float SCHOTTAB, Kernversion version = Kernversion::A);
void K31STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R5, float SB, float SH, int SEITE, float TANW, Einheitsspannungen& ESP,
              Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version = Kernversion::A);
void K41STMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R4, const Steife& R5, float SB, float SH, int SEITE, float TANW,
              Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version = Kernversion::A);

// Half H profile under the rail (codes 111 to 119); vertical webs.
void KOSTHPR(const Kastenmasse& k, float SB, float SH, int SEITE, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version,
             const Walzprofil& profil);
// The version has no default in this family because the profile, which is required, comes after
// it. There is no TANW either.
void K1STHPR(const Kastenmasse& k, const Steife& R1, float SB, float SH, int SEITE,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version, const Walzprofil& profil);
void K2STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
             int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
             Kernversion version, const Walzprofil& profil);
// Levels of R1 and R2 still refer to HSV, not to the shorter web plate; R1 has to stay below the
// lower end of the half profile.
void K30STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3, float SB,
              float SH, int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
              float SCHOTTAB, Kernversion version, const Walzprofil& profil);
void K40STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R4, float SB, float SH, int SEITE, Einheitsspannungen& ESP,
              Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version,
              const Walzprofil& profil);
// R5 hangs at the middle of the box, so the profile's inner edge must lie on web 1's side of it.
void K11STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R5, float SB, float SH,
              int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version, const Walzprofil& profil);
void K21STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R5, float SB,
              float SH, int SEITE, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL,
              float SCHOTTAB, Kernversion version, const Walzprofil& profil);
void K31STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R5, float SB, float SH, int SEITE, Einheitsspannungen& ESP,
              Querschnittswerte& w, float SEKFL, float SCHOTTAB, Kernversion version,
              const Walzprofil& profil);
void K41STHPR(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3,
              const Steife& R4, const Steife& R5, float SB, float SH, int SEITE,
              Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFL, float SCHOTTAB,
              Kernversion version, const Walzprofil& profil);

// Rail on the middle of the top flange (codes 31, 33, 35, 36, 37, 39); never mirrored.
void K00STMMSA(const Kastenmasse& k, float SB, float SH, float TANW, Einheitsspannungen& ESP,
               Querschnittswerte& w, float QSTAB, float SCHOTTAB);
// R1 is placed on both webs at the same level, so one record stands for two stiffeners.
void K10STMMSA(const Kastenmasse& k, const Steife& R1, float SB, float SH, float TANW,
               Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB, float SCHOTTAB);
// R1 is the upper and R2 the lower level, each again on both webs.
void K20STMMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
               float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB,
               float SCHOTTAB);
// R1 changes its role here: it is the stiffener under the rail, and the webs stay plain.
void K01STMMSA(const Kastenmasse& k, const Steife& R1, float SB, float SH, float TANW,
               Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB, float SCHOTTAB);
// R1 belongs to the webs and R2 to the rail. Swapping them compiles without a warning but builds
// another section.
void K11STMMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, float SB, float SH,
               float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB,
               float SCHOTTAB);
// The rail stiffener is the last record again, R3, after the upper and lower web levels.
void K21STMMSA(const Kastenmasse& k, const Steife& R1, const Steife& R2, const Steife& R3, float SB,
               float SH, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w, float QSTAB,
               float SCHOTTAB);

}  // namespace torvel::section
