#pragma once
// The loads the girder hands to both end carriages: two frame passes (with the wind case for
// outdoor cranes) copied into one table per end carriage, and the two skewing tables; then
// the end carriages' internal forces at the connection; their inputs from the run's record.
// Plain C++.
#include <cstdint>

#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/statik/Statik.h"
#include "solo/files/Kranradlasten.h"

namespace torvel::solo::statik {

// The skewing inputs besides the crane-wheel loads: base-data values 8 (rail head) and 9
// (μ0), the drive's coupling flag; L_s the span between the supports.
struct Schräglaufwerte {
    float spurspiel = 0, schienenkopf = 0, reibwert0 = 0;
    float stützweite = 0, radstand = 0;
    int16_t führung = 0;
    float führungsweite = 0;
    int16_t koppelung = 0, antriebsindex = 0;
};

struct Kopfträgerrahmendaten {
    // kt and radlastzusatz are set per pass here; everything else as the set-up fills it.
    Rahmendaten rahmen;
    // kt is set per pass; its hoist-load heights are katzl9 for crane type 1, else katzl8.
    Endwinddaten wind;
    bool hallenbetrieb = true;
    Schräglaufwerte schräglauf;
};

// Each end carriage is proved with the trolleys at its own end and at the far end: sgr1fern
// is end carriage 1 with the trolleys at end carriage 2, sgr2fern the other way round; the
// skewing tables ...fern take the wheel loads of the far position, each row signed for its
// end carriage as in the tables of the own position.
struct Kopfträgerrahmen {
    Schnittkrafttabelle rahmenlasten, sgr1, sgr2;  // rahmenlasten: the pass of end carriage 2
    Schnittkrafttabelle sgr1fern, sgr2fern;
    float radlastzusatz[5] = {};
    float pufferweg = 0;  // trolley buffer stroke of the last pass [mm]
    Schräglauftabelle schräglauftabelle1 = {}, schräglauftabelle2 = {};
    Schräglauftabelle schräglauftabelle1fern = {}, schräglauftabelle2fern = {};
};

// For crane type 2 the record's dead wheel loads (row 0) move into radlastzusatz before the
// first pass; kranradlast keeps what both passes of the own position add (the passes of the
// far position add to a copy).
void kopfträgerrahmenrechnen(const Kopfträgerrahmendaten& d, Kranradlasten& kranradlast,
                             Kopfträgerrahmen& e);

// The end carriages' internal forces at the connection, side A and B, for both end carriages
// in the order 1, 2, whatever is printed: each pass writes its skewing row back into sgr1 or
// sgr2, which the connection and crane-wheel proofs read.
struct Kopfträgerlastfälle {
    Schnittkrafttabelle sgrktA[3], sgrktB[3];  // index 1, 2 by end carriage
    // The same with the trolleys at the far end; their skewing rows go into sgr1fern, sgr2fern.
    Schnittkrafttabelle sgrktAfern[3], sgrktBfern[3];
    float zhebelkt = 0, Deltaradkraftkt = 0;   // of the last pass, as the wheel proof takes them
};
void kopfträgerlastfälle(Lastfalldaten d, Kopfträgerrahmen& r, Kopfträgerlastfälle& e);

// The frame passes' and the load cases' inputs from the record.
Kopfträgerrahmendaten kopfträgerrahmendaten(const Statikkontext& k);
Lastfalldaten lastfalldaten(const Statikkontext& k);
// The frame passes of both end carriages and their load cases into the record: sgr1, sgr2
// (rows 1..15 with the skewing row 9 of both end carriages), sgrktA, sgrktB, zhebelkt,
// Deltaradkraftkt and the crane-wheel loads, and the far position's sgr1fern, sgr2fern,
// sgrktAfern, sgrktBfern. Returns the trolley buffer stroke.
float kopfträgerrechnen(Statikkontext& k);

}  // namespace torvel::solo::statik
