#pragma once
// Section values, lengths and element matrices of every member of the bridge frame, and the
// assembly of the global stiffness matrix.

#include <filesystem>

#include "core/FileBytes.h"
#include "duo/compute/rahmen/Lastvektoren.h"
#include "duo/compute/rahmen/Rahmenmodell.h"
#include "statics/Stabsteifigkeit.h"

namespace torvel::rahmen {

inline constexpr int MELDUNG_KOPPELBLECH = 225;   // no room between inner wheel and plate
inline constexpr int MELDUNG_KOPPELSTANGE = 226;  // the same with a coupling bar
inline constexpr int MELDUNG_ELEMENTLÄNGE = 228;  // a member of no length

// The local element matrices the member forces take, unturned.
struct Steifigkeiten {
    std::array<Matrix12, 3> träger;                     // main element of girder g
    std::array<std::array<Matrix12, 3>, 3> kragarm;     // (g, cantilever 1..2), crane type 3
    std::array<std::array<Matrix12, 6>, 3> kopfträger;  // (end carriage, position 1..5)
};

struct Projektdateien {
    std::filesystem::path pathakt;                      // project folder with Koppel and Endstab
    bool endstabEingegeben = false;                     // completion flag of the end strut
    core::Bytequelle bytequelle = core::readFileBytes;  // how they are read
};

// Unpacks the girder values into w (`ergebnispacken` with mode 1).
void trägerwerte(const Rahmenargumente& a, Rahmenwerte& w, std::array<double, 3>& I1,
                 std::array<double, 3>& I2, std::array<double, 3>& A, std::array<double, 3>& It);

// Forms every element matrix and assembles them into S (order 144). Writes back
// `anschlusslänge` 0 as 100 and, for crane type 2, `kopfträgerlängen` 6 and 7. False when the
// analysis cannot go on; `meldung` is then the message to show, or 0 for none.
bool stabwerte(Rahmenargumente& a, const Projektdateien& p, const Rahmenmodell& m, Rahmenwerte& w,
               Steifigkeiten& k, const Gesamtmatrix& S, int& meldung);

}  // namespace torvel::rahmen
