#pragma once
// The spatial beam model of the double-girder bridge: node numbers, element table, supports
// and equation numbers by crane type and guide arrangement.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Krantyp.h"
#include "statics/Gelenkreduktion.h"

namespace torvel::rahmen {

inline constexpr int MAXFREIHEITSGRADE = 144;

struct Rahmenmodell {
    // (element 0..24, column 0..3): start node, end node, kind (1 girder, ±2 end carriage
    // along ±y, 3 joint).
    std::array<std::array<int16_t, 4>, 25> elementtabelle{};
    // Per global degree of freedom 1..144: equation number, 0 when held; after the
    // reduction the negated number of the girder end node's degree of freedom.
    std::array<int16_t, MAXFREIHEITSGRADE + 1> gleichungsnummern{};
    // (support 0..11, column 0..2): node, type.
    std::array<std::array<int16_t, 3>, 12> lagertabelle{};
    int lageranzahl = 0;
    int reduziertegleichungsanzahl = 0;
    int elementanzahl = 0;
    int freiheitsgrade = 0;

    int anfang(int element) const { return elementtabelle[element][1]; }
    int ende(int element) const { return elementtabelle[element][2]; }
    // The four joints, end-carriage node to girder end node, with the offsets of girder 1
    // and girder 2.
    std::array<Gelenk, 4> gelenke(const double anschlussversatz[3]) const;
    // The supports; those at the outer nodes hold x rollenversatz nearer the wheels.
    std::vector<Lager> lager(double rollenversatz) const;
};

// How far inside the outer nodes the guide rollers stand: the outer parts are
// `anschlusslänge` long, the rollers stand half the difference of guide width
// (`kopfträgerlängen` 0) and wheel base (5) beyond the wheels. 0 for wheel flanges and for
// guide points inside the wheel base, whose nodes stand where the rollers do.
double rollenversatz(int führung, std::span<const double, 8> kopfträgerlängen,
                     double anschlusslänge);

// Builds the tables for crane type 1..4 and guide arrangement 0..2; only lengths 0 (guide
// points) and 5 (wheel base) of `kopfträgerlängen` are read. False for another type or
// arrangement.
bool rahmentopologie(Rahmenmodell& m, core::Krantyp krantyp, int führung,
                     std::span<const double, 8> kopfträgerlängen);

}  // namespace torvel::rahmen
