#pragma once
// Angle-trolley girder sections (codes 211 to 229): a box whose web 1 carries
// the rail and reaches below the bottom flange, with a track bar; 221 to 229
// with half a rolled H-profile (the profile block of the call) on top of web 1; the
// members with a 1 after the web-stiffener count have St5 under the top flange.
// Every routine calls AZWB, QUER1, QUER2 and EINHSP (the optimisers use
// kernel version B).
//
// ST1 .. ST4 web stiffeners (St1, St3 on web 1, St2, St4 on web 2), ST5 under
// the top flange, always the last record; SB2, SH2: thickness and projection
// of the track bar; SEKFLBR as a fraction, ABSTAND the diaphragm spacing.

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

// Dimensions every member receives. HSV: web-1 height times the cosine of the
// web angle; HS2: clear height of web 2; AS: clear width between the webs;
// BU: bottom-flange width from the inner face of web 1.
struct Winkelkatzmasse {
    float BO, TO, HSV, HS2, TS1, TS2, AS, BU, TU;
};

void K0STWK(const Winkelkatzmasse& k, float SB, float SH, float SB2, float SH2,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            Kernversion version = Kernversion::A);
void K1STWK(const Winkelkatzmasse& k, const Steife& ST1, float SB, float SH, float SB2, float SH2,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            Kernversion version = Kernversion::A);
void K2STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, float SB, float SH,
            float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
            float ABSTAND, Kernversion version = Kernversion::A);
void K30STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             Kernversion version = Kernversion::A);
void K4STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
            const Steife& ST4, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            Kernversion version = Kernversion::A);
void K11STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST5, float SB, float SH,
             float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND, Kernversion version = Kernversion::A);
void K21STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST5,
             float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             Kernversion version = Kernversion::A);
void K31STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST5, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             Kernversion version = Kernversion::A);
void K41STWK(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST4, const Steife& ST5, float SB, float SH, float SB2, float SH2,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             Kernversion version = Kernversion::A);

void K0STWKHPR(const Winkelkatzmasse& k, float SB, float SH, float SB2, float SH2,
               Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
               Kernversion version, const Walzprofil& profil);
void K1STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, float SB, float SH, float SB2,
               float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
               float ABSTAND, Kernversion version, const Walzprofil& profil);
void K2STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, float SB, float SH,
               float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
               float ABSTAND, Kernversion version, const Walzprofil& profil);
void K30STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
                Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version,
                const Walzprofil& profil);
void K4STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
               const Steife& ST4, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
               Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version,
               const Walzprofil& profil);
void K11STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST5, float SB, float SH,
                float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
                float ABSTAND, Kernversion version, const Walzprofil& profil);
void K21STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST5,
                float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
                Querschnittswerte& w, float SEKFLBR, float ABSTAND, Kernversion version,
                const Walzprofil& profil);
void K31STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                const Steife& ST5, float SB, float SH, float SB2, float SH2,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                Kernversion version, const Walzprofil& profil);
void K41STWKHPR(const Winkelkatzmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                const Steife& ST4, const Steife& ST5, float SB, float SH, float SB2, float SH2,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
                Kernversion version, const Walzprofil& profil);
}  // namespace torvel::section
