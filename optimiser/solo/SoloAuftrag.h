#pragma once
// Order values of the single-girder optimiser and their reader.

#include <cstdint>
#include <string>

#include "core/Fortran.h"
#include "core/Krantyp.h"
#include "optimiser/common/Feld.h"
#include "optimiser/common/Gruppen.h"

namespace torvel::optimiser::solo {

inline constexpr float ERDBESCHLEUNIGUNG = 9.81f;

// Internal forces per load group: rows Qy, Qz, Mt, My, Mz and the two horizontal force
// components of the torsion terms; columns 1 permanent, 2..n+1 hoist loads, n+2 crane
// inertia, n+3..2n+2 hoist-load inertia, 9 wind, 10 cantilever loads, 11 cantilever inertia.
using Schnitttabelle = Feld2<float, 7, 11>;

inline constexpr int MAXKATZEN = 3;
inline constexpr int MAXNAHTDETAILS = 22;
inline constexpr int MAXNAHTDETAILSWINKEL = 23;  // angle-trolley cranes

struct Auftragswertesatz {
    float spannweite = 0;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float kragarm1 = 0, kragarm2 = 0, stuetzweite = 0, kragarmabzug = 0;
    float seitenmasse = 0, massenexzentrizitaet = 0;
    int32_t kragarm1ohnerad = 0, kragarm2ohnerad = 0;
    float querkraftort = 0;
    int32_t katzenzahl = 0;

    float katzfeld1 = 0, katzfeld2 = 0;
    Feld<float, MAXKATZEN> fi2, fi2c, katzfeld5, katzfeld6, lastzuschlag1, lastzuschlag2,
        katzfeld12;
    float fil = 0, pruefstatisch = 0, pruefdynamisch = 0;

    int32_t radkatze = 0;
    float radrandabstand = 0, radlastzuschlag1 = 0, radfi2c = 0, radlastzuschlag2 = 0;
    float radlastkatze = 0, radlastlast = 0, momentkatze = 0, momentlast = 0;
    // Every trolley's wheel contact from the bottom flange's free edge (mm), as the fatigue
    // proof takes the worst of them; not read for the angle trolley.
    Feld<float, MAXKATZEN> radrand;

    float kranmasse = 0, lastmasse = 0, pufferabzugsmasse = 0;
    float auftragsbeschleunigung1 = 0, auftragsbeschleunigung2 = 0;
    float antriebskraft1 = 0, antriebskraft2 = 0, antriebskraft3 = 0;
    float fi5kran = 0, pklassenfaktor = 0, gamman = 0;

    float starrefuehrung = 0, pufferkonstante = 0, pufferkennwert = 0, fi7 = 0, stossenergie = 0;

    Schnitttabelle auftragsschnittgroessen;
    // Columns 1..9 of the two cantilevers' tables; 10 and 11 stay 0.
    Schnitttabelle kragarmschnittgroessen[2];
    int32_t kragarmdaten = 0, kragarm1daten = 0, kragarm2daten = 0;

    float biegezusatzlast = 0, biegeeinzellast = 0, biegelast = 0;
    float biegekragarm = 0, massekragarm = 0, massekragarmfaktor = 0;
    float spannweite3 = 0, masseeinzellast = 0, masselast = 0, massezusatzlast = 0;

    int32_t imfreien = 0;
    float windkraftkran = 0, windkrafthoehe = 0, windmomentrad = 0;

    float ermuedungsradlast = 0, massenmomentfaktor = 0;
    float ermmy1 = 0, ermmz1 = 0, ermmy2 = 0, ermmz2 = 0;
    int32_t nahtdetailzahl = 0;
    Feld<float, MAXNAHTDETAILSWINKEL> grenzschwingbreite;

    int32_t nahtoption = 0;
    std::string bearbeiter, datum;

    // Angle-trolley cranes only: the trolley's wheel data and the wheel load's spreading.
    int32_t radlastschalter = 0, katzradzahl = 0;
    float katzraddurchmesser = 0, katzhebelh = 0, katzhebelv = 0, lasthebelh = 0, lasthebelv = 0;
    float lastausbreitung = 0;  // mm
    // Angle-trolley cranes only, the last record (none in older order files): the moments of
    // the governing wheel pair's loads (times risk) and the governing trolley's levers L7, L8,
    // L9, L10, its horizontal wheels' edge distance and count, as the report takes them.
    bool winkelrad = false;
    float radmomentkatze = 0, radmomentlast = 0;
    float hebelL7 = 0, hebelL8 = 0, hebelL9 = 0, hebelL10 = 0, strebenabstand = 0;
    int32_t strebenzahl = 1;
};

// Reads the order file from its start to the date. A record that cannot be read, a trolley
// count outside 1..3, a governing trolley outside 1..n, more than 22 weld details, a span or
// buffer data that give no finite value end the run with the order file's code.
void AUFTRAGSWERTELESEN(core::ListInput& auftrag, Auftragswertesatz& a);

// Records both order layouts share, in file order.
namespace auftragsteile {
void katzen(Gruppenleser& g, Auftragswertesatz& a);
void massenUndPuffer(Gruppenleser& g, Auftragswertesatz& a);
void tabelle(Gruppenleser& g, int n, Schnitttabelle& t);
void durchbiegung(Gruppenleser& g, Auftragswertesatz& a);  // the three numerators
void ersatzmassen(Gruppenleser& g, Auftragswertesatz& a);  // derived from them
void wind(Gruppenleser& g, Auftragswertesatz& a);
void ermuedung(Gruppenleser& g, Auftragswertesatz& a, int maxdetails);
void schluss(Gruppenleser& g, Auftragswertesatz& a);  // weld option, editor, date
}  // namespace auftragsteile

// Opens auftragswerte0.dat in `ordner` (ending with its separator) and reads it.
void leseAuftrag(const std::string& ordner, Auftragswertesatz& a);

}  // namespace torvel::optimiser::solo
