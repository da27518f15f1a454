#pragma once
// The buffer impact that the reports and the optimisers prove alike: a power-law buffer
// F(u) = c·u^(1/ξ − 1) [N, u in m], whose energy up to u is ξ·F·u, and the crane on its two
// end buffers. Single precision, in the optimisers' order of operations. Plain C++.

namespace torvel::statics {

// One buffer after taking the energy E [J]: travel u = (E / (ξ c))^ξ and its force.
struct Pufferstand {
    float F = 0;  // [N]
    float u = 0;  // [m]
};
Pufferstand pufferstand(float E, float xi, float c);

// The crane of mass m [kg] on its two end buffers, which share its energy m·e and, when rigidly
// guided, that of the hoist loads ml; e = ½ v² [J/kg]. The deceleration is that of the mass the
// two buffers stop, 0 without a mass.
struct Kranpufferstoß {
    float F = 0;            // one buffer [kN]
    float u = 0;            // [m]
    float verzögerung = 0;  // [m/s²]
};
Kranpufferstoß kranpufferstoß(float m, float ml, bool starr, float e, float xi, float c);

}  // namespace torvel::statics
