#pragma once
// Single-girder box standing on a rolled H profile (codes 51 to 56): the box
// of codes 1 to 6 on the profile's upper flange (BU, TU), with the profile web
// S and lower flange below and its four root fillets R. ZS and ZM are measured
// from the centre-line of the profile's lower flange.

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

void KOSTHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, float TANW, Einheitsspannungen& ESP, Querschnittswerte& w);
void K2STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w);
void K3STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, const Steife& R2, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w);
void K4STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, const Steife& R2, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w);
void K5STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, const Steife& R2, const Steife& R3, float TANW,
             Einheitsspannungen& ESP, Querschnittswerte& w);
void K1STHPA(float BO, float TO, float HSV, float TS, float AS, float BU, float TU, float H,
             float S, float R, const Steife& R1, float TANW, Einheitsspannungen& ESP,
             Querschnittswerte& w);

}  // namespace torvel::section
