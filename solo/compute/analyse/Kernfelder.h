#pragma once
// Input arrays the analysis kernels share, indexed as the chapter holds them.
namespace torvel::solo {

// (trolley 0..2, position 0..3, wheel 0..2): wheel positions along the span [mm].
using Radorte = float[3][4][3];
// (trolley 0..2, position 0..3, entry 0..6): entries 1, 2 dead weight, 3, 4 hoist load
// on wheel 1, 2 [kN].
using Katzradlasten = float[3][4][7];
// (trolley 0..2): height terms of the trolley's and the hoist load's centre [mm].
using Katzhöhen = float[3];
// Rows 1..10: column 1 mass [kg], 2 eccentricity [mm], 3 position [mm], 4 height term [mm].
using Punktmassen = float[11][5];
// Rows 1..10: column 1 mass per metre [kg/m], 2 eccentricity [mm], 3 start, 4 end [mm],
// 5 height term [mm].
using VertMassen = float[11][6];

inline constexpr double erdbeschleunigung = 9.81;

}  // namespace torvel::solo
