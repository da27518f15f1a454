#pragma once
// Angle-trolley girder sections (codes 211 to 229): a box whose web 1 carries
// the rail and reaches below the bottom flange, with a track bar; 221 to 229
// with half a rolled H-profile (read from WALZPROFIL) on top of web 1; the
// members with a 1 after the web-stiffener count have St5 under the top flange.
// Every routine calls AZWB, QUER1, QUER2 and EINHSP.
//
// HSV: web-1 height times the cosine of the web angle; HS2: clear height of
// web 2; SB2, SH2: thickness and projection of the track bar; SEKFLBR as a
// fraction; ST1 .. ST4 web stiffeners (St1, St3 on web 1, St2, St4 on web 2),
// ST5 under the top flange, always the last record.

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

void K0STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
            float TU, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K1STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
            float TU, const Steife& ST1, float SB, float SH, float SB2, float SH2,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K2STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
            float TU, const Steife& ST1, const Steife& ST2, float SB, float SH, float SB2,
            float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K30STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
             float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3, float SB, float SH,
             float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND);
void K4STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
            float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3, const Steife& ST4,
            float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w,
            float SEKFLBR, float ABSTAND);
void K11STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
             float TU, const Steife& ST1, const Steife& ST5, float SB, float SH, float SB2,
             float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND);
void K21STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
             float TU, const Steife& ST1, const Steife& ST2, const Steife& ST5, float SB, float SH,
             float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND);
void K31STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
             float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3, const Steife& ST5,
             float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K41STWK(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
             float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3, const Steife& ST4,
             const Steife& ST5, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND);

void K0STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
               float TU, float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
               Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K1STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
               float TU, const Steife& ST1, float SB, float SH, float SB2, float SH2,
               Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K2STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
               float TU, const Steife& ST1, const Steife& ST2, float SB, float SH, float SB2,
               float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
               float ABSTAND);
void K30STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
                float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3, float SB,
                float SH, float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w,
                float SEKFLBR, float ABSTAND);
void K4STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
               float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3, const Steife& ST4,
               float SB, float SH, float SB2, float SH2, Einheitsspannungen& ESP,
               Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K11STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
                float TU, const Steife& ST1, const Steife& ST5, float SB, float SH, float SB2,
                float SH2, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
                float ABSTAND);
void K21STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
                float TU, const Steife& ST1, const Steife& ST2, const Steife& ST5, float SB,
                float SH, float SB2, float SH2, Einheitsspannungen& ESP, Querschnittswerte& w,
                float SEKFLBR, float ABSTAND);
void K31STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
                float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                const Steife& ST5, float SB, float SH, float SB2, float SH2,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND);
void K41STWKHPR(float BO, float TO, float HSV, float HS2, float TS1, float TS2, float AS, float BU,
                float TU, const Steife& ST1, const Steife& ST2, const Steife& ST3,
                const Steife& ST4, const Steife& ST5, float SB, float SH, float SB2, float SH2,
                Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND);
}  // namespace torvel::section
