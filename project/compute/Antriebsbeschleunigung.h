#pragma once
// The accelerations of a travel drive from its drive and brake forces less an opposing force
// (the wind on the crane), as both project programs take them for their load combinations.
// Plain C++.

namespace torvel::project {

struct Fahrbeschleunigungen {
    float a1 = 0;  // starting acceleration [m/s²], at most a1max
    float a =
        0;  // governing acceleration: the larger of a1 (before its limit) and a2, at most amax
    float a2 = 0;  // braking deceleration [m/s²], no limit
};

// a1 = 1000 (Fantr − Fgegen) / (m1 + m2) when Fantr is not 0, else a1max; a2 the same from
// Fbrems, else a2def. Forces [kN], masses [kg]. A negative result stays negative. Without a
// mass (m1 + m2 not above 0) a force gives no acceleration: the drive data's value stands.
Fahrbeschleunigungen antriebsbeschleunigung(float a1max, float amax, float a2def, float Fantr,
                                            float Fbrems, float Fgegen, float m1, float m2);

}  // namespace torvel::project
