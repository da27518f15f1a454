#pragma once
// The girder as the fatigue chapter takes it from the girder reader: plates, section values
// and unit stresses into the chapter's record. Plain C++.
#include "solo/compute/ermuedung/Ermuedungskapitel.h"
#include "solo/files/Girder.h"
#include "solo/files/Laufkatzen.h"

namespace torvel::solo::ermuedung {

// Heights, plates and the further values g14 (second web height), g15 (second web thickness),
// g17 (half profile height), g22 (diaphragm width), sV (shmass), g34 (web angle), g35
// (torsion constant), hA (first rail value); u(i, p) is value i (1..7: N, Qy, Qz, Mx, My,
// Mz, R) of stress point p (from 1); the section date against 15 June 2023 and hwert(0),
// hwert(2) for the wheel pressure on the web.
void trägerübernehmen(const Trägerdaten& d, Ermüdungskapitel& k);

// The trolleys of the trolley reader: masses, dynamic factors, the dimensions L7 to L10, the
// wheel positions and loads by arrangement, the angle trolley's second load set (loads 7 to
// 12), its wheel count and distance, and the examined section at the decisive wheel of
// arrangement 3. The flange-bending values stay as the caller set them.
void katzenübernehmen(const Katzgruppe& g, Ermüdungskapitel& k);

}  // namespace torvel::solo::ermuedung
