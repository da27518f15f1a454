#pragma once
// Inputs of the double-girder optimiser: rule and material files, order values.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Fortran.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "optimiser/common/Feld.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::optimiser::duo {

inline constexpr float EISENGEWICHT = 7.70085e-5f;  // specific weight of steel, N/mm³

// The section codes the double-girder optimiser handles.
bool bekannterQuerschnitt(core::Querschnittscode q);

// Rule and material files of one section code; read once, read-only during the search.
struct Regelwerte {
    core::Querschnittscode QUERSCHNITTSTYP;
    int32_t ANZAHLLISTEN = 0;
    Feld<float, 1000> REGELWERT;
    Feld<int32_t, 16> LISTENANFANG;
    Feld<int32_t, 16> LISTENLAENGE;

    float WINKEL = 0, TANWINKEL = 0, COSWINKEL = 0;
    float UEBERSTANDOG = 0, SCHOTTDICKE = 0, SCHOTTABSTAND = 0;
    float DURCHBIEGUNGSGRENZE1 = 0, DURCHBIEGUNGSGRENZE2 = 0;
    float FREQUENZGRENZE1 = 0, FREQUENZGRENZE2 = 0;

    int32_t SCHIENEMITTRAGEND = 0;
    float SCHIENENHOEHE = 0, SCHIENENBREITE = 0;
    float MITSCHIENENHOEHE = 0, MITSCHIENENBREITE = 0, SCHIENENGEWICHT = 0;
    float NAHTUG = 0, SCHIENENZUSCHLAG = 0, NAHTOG = 0;
    int32_t OGNAHTDURCH = 0;
    float NAHTOGS = 0;
    int32_t DOPPELKEHLNAHT = 0;
    float ZWISCHENBIEGUNG = 0;

    Feld<float, 5> HPROFIL;
    Feld<std::string, 3> HPROFILTEXTE;
    float HPROFILFY = 0, HPROFILFAKTOR = 0;

    float UGFESTWERT = 0;
    std::string UGGUETE;
    float GAMMASSUG = 0;

    Feld<float, 4> ANZAHLWST;
    Feld2<std::string, 10, 4> WSTNAME;
    // (i, 1, k) first entry, (i, 2, k) number of entries of material i of plate kind k
    int32_t& wstverweis(int i, int j, int k) { return WSTVERWEIS(i + 10 * (j - 1), k); }
    int32_t wstverweis(int i, int j, int k) const { return WSTVERWEIS(i + 10 * (j - 1), k); }
    Feld2<int32_t, 20, 4> WSTVERWEIS;
    Feld<float, 1000> WSTTABELLE;

    Feld<float, 181> REGELSATZ;

    int32_t ANZAHLSTEIFEN = 0;
    Feld<int32_t, 5> STEIFENNUMMER;
    Feld<float, 5> STEIFENLAGE;

    float NAHTFY = 235.0f;
};

// Reads both files; a group that fails or breaks a table's capacity ends the run with -2.
void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, Regelwerte& r);

// Order values; `r` is the rule data read before (the reader raises UEBERSTANDOG).
struct Auftragswerte {
    core::Krantyp KRANTYP = core::Krantyp::keiner;
    float TRAEGERLAENGE = 0, SPANNWEITE = 0;
    int32_t FUEHRUNGSART = 0;
    float KOPFENDLAENGE = 0, SPURWEITE = 0, RADSTAND = 0, LAGERHEBEL = 0, LAENGENABZUG = 0;
    float KOPFFLAECHE = 0, KOPFIY = 0, KOPFIZ = 0, KOPFIT = 0;
    float ANSCHLUSSHOEHE = 0;
    float KRAGLAENGE1 = 0, KRAGLAENGE2 = 0;

    float ZSTRANZAHL = 0;
    Feld<float, 30> ZSTRTRAEGER, ZSTRLAST, ZSTREXZ, ZSTRANF, ZSTREND, ZSTRTIEFE;
    float ZEINZANZAHL = 0;
    Feld<float, 10> ZEINZTRAEGER, ZEINZLAST, ZEINZEXZ, ZEINZORT, ZEINZTIEFE;

    float ANTRIEBMASSE = 0, ANTRIEBLAGE = 0;
    int32_t ANTRIEBART = 0;

    int32_t NKATZ = 0;
    Feld2<float, 3, 14> KATZWERTE;
    Feld<float, 3> KIPPFAKTOR1, KIPPFAKTOR2;
    Feld<int32_t, 3> FUEHRTRAEGER;
    Feld<float, 3> KATZWERTA, KATZWERTB;
    Feld2<float, 3, 10> KATZDATEN;  // (k, 1..10): KATZDATEN1 .. KATZDATEN10 of trolley k
    Feld2<float, 2, 4> LOKALRADLAST;

    int32_t WINDFALL = 0;
    float WINDDRUCK = 0, WINDKRAFTJE = 0, WINDKRAFT0 = 0, WINDRADLAST = 0;
    Feld2<float, 3, 3> KATZWIND;

    // KRANMASSE holds the trolleys, KATZMASSE the hoist loads with their load-handling devices,
    // PUFFERABZUG those devices alone (read with the line; the buffer impact takes nothing off).
    float KRANMASSE = 0, KATZMASSE = 0, PUFFERABZUG = 0, BESCHL1 = 0, BESCHL2 = 0;
    float KRAFT1 = 0, KRAFT2 = 0, KRAFT3 = 0;
    float KRANWERT9 = 0, KRANWERT10 = 0, KRANWERT11 = 0, KRANWERT12 = 0, KRANWERT14 = 0;
    float KATZANTEIL = 0;
    int32_t KATZMITFLAG = 0;
    float PUFFERKONST = 0, PUFFEREXP = 0, PUFFERFAKTOR = 0, PUFFERV2 = 0;

    int32_t MASSGKATZE1 = 0, MASSGKATZE2 = 0;
    float HOEHENMASS1 = 0, HOEHENMASS2 = 0, ZUSATZFAKTOR = 0;

    Feld<float, 2> DURCHBIEGUNG1, DURCHBIEGUNG2, DURCHBIEGUNG3, KRAGMOMENT;
    float SPANNWEITE3 = 0;
    Feld<float, 2> MASSEH1, MASSEH2, MASSEH3;

    int32_t NERMUEDUNG = 0;
    Feld<float, 22> ERMUEDUNGSWERTE;
    // The trolley wheels' fatigue proofs the report makes, one per trolley with wheel data.
    std::vector<project::Katzradermüdungsnachweis> KATZRADNACHWEISE;
    int32_t NAHTFLAG = 0;
    std::string BEARBEITER, DATUM;

    int32_t NLF = 0;
};

// Reads the order file; a record that fails or breaks a table's capacity ends the run
// with -3.
void AUFTRAGSWERTELESEN(core::ListInput& auftrag, Regelwerte& r, Auftragswerte& a);

// Reads the three input files of the run in `ordner` (rule, material, order file).
void leseEingaben(const std::string& ordner, core::Querschnittscode code, Regelwerte& r,
                  Auftragswerte& a);

}  // namespace torvel::optimiser::duo
