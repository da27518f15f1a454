#pragma once
// Evaluation of one candidate of the girder search: materials, limits, section values,
// frame analysis, serviceability, static and fatigue proofs, objective.

#include <array>
#include <string_view>
#include <vector>

#include "optimiser/duo/Funktionalwerte.h"
#include "optimiser/duo/Lastfaelle.h"
#include "optimiser/duo/Nachweis.h"
#include "optimiser/duo/Rahmen.h"
#include "optimiser/duo/Restriktion.h"
#include "optimiser/duo/Steifigkeit.h"

namespace torvel::optimiser::duo {

// Values of the run, fixed before the search and read-only during it.
struct Laufwerte {
    Laufwerte(const Regelwerte& r, const Auftragswerte& a);

    const Regelwerte& r;
    const Auftragswerte& a;
    Rahmen rahmen;          // condensed connection nodes already marked
    std::vector<int> frei;  // free degrees of freedom in increasing order
    float GRENZFAKTORUG = 0, SCHOTTFAKTOR = 0;
    float DURCHBIEGUNGSGRENZE1 = 0, DURCHBIEGUNGSGRENZE2 = 0;
    float RADABSTAND = 0, RADLASTANTEIL = 1;
    // The trolley wheels fail their fatigue proof on the rules' rail: no candidate passes.
    bool KATZRADFEHLER = false;
    int NKOMB = 12;
    bool loeserTestfehler = false;  // test hook: hands the solver an illegal argument
};

// What one evaluation writes; one per worker, allocated once.
struct Kandidat {
    explicit Kandidat(const Laufwerte& lw);

    // plates and stiffeners (GRNAM), web spacings (RESTRIKTION)
    float HS = 0, TS1 = 0, BO = 0, TO = 0, BU = 0, TU = 0, TS2 = 0, STEGHOEHE = 0;
    float AS = 0, ASU = 0;
    Feld2<float, 4, 5> STEIFEN;
    float STEIFENSUMME = 0;
    // materials and limits
    float FYOG = 0, FAKTOROG = 0, FYUG = 0, FAKTORUG = 0, FYSTEG1 = 0, FAKTORSTEG1 = 0;
    float FYSTEG2 = 0, FAKTORSTEG2 = 0, FAKTORMIN = 0;
    float GRENZUG = 0, GRENZOG = 0, GRENZSTEG1 = 0, GRENZSTEG2 = 0, GRENZUG2 = 0;
    float GRENZOGRAND = 0, GRENZSTEG1OBEN = 0, FYDSTEG1 = 0, FYDSTEG2 = 0, FYDOG = 0, FYDUG = 0;
    float FYDPROFIL = 0, GRENZNAHTSCHUB = 0, GRENZNAHTDRUCK = 0;
    float FWNAHT = 0;  // limit of the weld metal's equivalent stress
    // section
    section::Einheitsspannungen SPANNUNGSKOEFF;
    section::Querschnittswerte Q;  // FLAECHE, AY, AZ, IT, IY, IZ, APSI, YS, ZS, YM, ZM
    int NPUNKTE = 0;
    float LICHTWEITE = 0, ZUSATZEIGENLAST = 0;
    Feld<float, 6> FLANSCHBIEGUNG;
    // frame
    Rahmen rahmen;
    std::vector<double> GESAMTSTEIFIGKEIT, SYSTEMMATRIX, RECHTESEITEN, VERSCHIEBUNG;
    std::vector<int> PIVOT;
    Lastmatrix LASTMATRIX;
    Lastfallschnitt SCHNITTKRAEFTE, LFSCHNITTGROESSEN;
    Lfwahl LFWAHL;
    Matrix12 KTRAEGER;
    float LKOPF1 = 0, LKOPF2 = 0, GESAMTHOEHE = 0, ANSCHLUSSHEBEL = 0, SCHIENENEXZ = 0;
    float SCHIENENHEBEL = 0, LASTLAENGE1 = 0, LASTLAENGE2 = 0, QEIG = 0;
    // dynamics, serviceability, proofs
    Beschleunigungen B;
    Funktionalwerte FUNKTION[2];
    Feld<float, 3> HUBFAKTOR;
    Schnittgroessen SCHNITTGROESSEN;
    Verletzungen VERLETZUNGEN;
    float VERLETZUNGSSUMME = 0, AUFWANDWERT = 0, SCHOTTAUFWAND = 0, ZIEL = 0;
};

// Plate values and stiffener records of list positions.
void GRNAM(const Regelwerte& r, const Auswahl& AUSWAHL, Kandidat& k);

// Section values of the candidate's plates through the section engine's routine of the code.
void QUERSCHNITTE(const Regelwerte& r, Kandidat& k);

// Element matrices of the candidate's frame assembled into GESAMTSTEIFIGKEIT; the load
// matrices zeroed.
void GESAMTAUFBAU(const Laufwerte& lw, Kandidat& k);

// Frame analysis: element matrices, load cases, lever links, solution, check-section forces
// and LFWAHL. False when the solution is singular or not finite; a solver argument fault
// ends the run.
bool RAHMENANALYSE(const Laufwerte& lw, Kandidat& k);

// The plates' material names of P as the girder file holds them (views into r): four from
// code 10 (top flange, bottom flange, web 1, web 2), else the two of the lower-flange box.
std::array<std::string_view, 4> werkstoffnamen(const Regelwerte& r, const Auswahl& P);
// The weld metal the welds are proved with and the girder file holds, and its limit fy / 1.1.
float nahtgut(const Regelwerte& r, const Auswahl& P);
float nahtgrenze(const Regelwerte& r, const Auswahl& P);

// Materials of the four plates at the positions 8 to 11 of P and the design limits; false
// when a row is missing.
bool werkstoffe(const Laufwerte& lw, const Auswahl& P, Kandidat& k);

// The proofs' view of the candidate.
Nachweisdaten nachweisdaten(const Laufwerte& lw, const Kandidat& k);

// Whole evaluation of repaired positions (AS, ASU from RESTRIKTION already in `k`). False
// when the candidate is to be rejected: a material row missing, a singular frame, a value
// that is not finite.
bool BEWERTE(const Laufwerte& lw, const Auswahl& AUSWAHL, Kandidat& k);

// Plates, materials and objective of positions P (no section); false when a material row is
// missing.
bool ZIELWERT(const Laufwerte& lw, const Auswahl& P, Kandidat& k);

// A neighbour of the final stage: deflection and frequencies as a screen, then the frame and
// the final stage's proofs. True when it is admissible.
bool NACHBARPRUEFUNG(const Laufwerte& lw, const Auswahl& P, Kandidat& k);

// The checks of a candidate whose frame analysis is done: serviceability, static proofs of
// every combination and fatigue; with Nachweisart::Endstufe the final stage's pass/fail.
// False when a value is not finite.
bool PRUEFE(const Laufwerte& lw, Kandidat& k, Nachweisart art, bool& bestanden);

}  // namespace torvel::optimiser::duo
