#pragma once
// The buffer model both project programs share: a power-law characteristic F(u) = K u^(1/ξ − 1)
// through (umax, Fmax) whose energy up to u is ξ F u, the dynamic factor φ7, and the impacts
// of crane and trolley the static proofs take, the verdict on the buffer travel. Plain C++;
// nothing is printed or read.
#include <cstdint>
#include <span>

namespace torvel::project {

struct Antriebswerte;

// Impact case of the buffer energy: 0 whole crane on two buffers, 1 trolley on its two
// buffers, 2 one crane buffer with half the bridge and the trolleys' share, 3 one crane
// buffer with half the bridge alone.
struct Pufferstoß {
    float kraft = 0;      // [kN]
    float weg = 0;        // [mm]
    bool gültig = false;  // false: no buffer characteristic (ξ, Umax or Fmax 0), both 0
};

// One buffer taking the energy E [J]: force [N] and travel [m]. No characteristic (ξ, Umax or
// Fmax not above 0) or no energy gives 0 and 0; gültig only says whether there is a
// characteristic.
struct Pufferpunkt {
    float F = 0;  // [N]
    float u = 0;  // [m]
    bool gültig = false;
};
Pufferpunkt pufferkennlinie(float E, float Fmax, float Umax, float xi);

// ½ v² [J/kg] at the impact speed vproz % of vmax [m/min].
float stoßenergie(float vmax, float vproz);

// The energy [J] one buffer takes in impact case fall, e = ½ v²: bridge m1, trolleys m2, hoist
// load mh (added when starr is 1). zweipuffer: the double-girder form, which shares the energy
// of case 1 between the two trolley buffers.
float pufferenergie(float m1, float m2, float mh, int16_t starr, float e, int16_t fall,
                    bool zweipuffer);

// The constant K [N] of the characteristic through (umax [mm], Fmax [kN]): 1000 Fmax /
// (umax / 1000)^(1/ξ − 1), in double precision.
float pufferkonstante(float Fmax, float umax, float xi);

// φ7 = 1.25, above ξ = 0.5 raised by 0.7 (ξ − 0.5).
float pufferfi7(float xi);

// The buffers of crane or trolley with their impact speed, as the drive data give them.
struct Puffer {
    float vmax = 0;     // rated travel speed [m/min]
    float vpuffer = 0;  // impact speed [% of vmax]
    float Fmax = 0;     // [kN] at umax
    float umax = 0;     // [mm]
    float xi = 0;       // characteristic: energy ξ F u
};
Puffer kranpuffer(const Antriebswerte& a);
Puffer katzpuffer(const Antriebswerte& a);

// One buffer stopping the mass m [kg]: force [kN], travel [mm], deceleration 1000 F / m
// [m/s²] (0 when m is not above 0) and φ7.
struct Pufferanprall {
    float kraft = 0;
    float weg = 0;
    float verzögerung = 0;
    float fi7 = 0;
};
Pufferanprall pufferanprall(const Puffer& p, float m);

// A mass and its hoist load on the two buffers that share its energy: the trolley on its
// end stops. g_flag 1 (rigidly guided) adds the load. F is negative, in N.
struct Katzpufferkraft {
    float F = 0;  // [N], negative
    float fi7 = 0;
    float u = 0;  // [mm]
};
Katzpufferkraft pufferkraftberechnen(const Puffer& p, int16_t starreführung, float m, float mlast);

// The crane against the buffer of the crane side at position 0: half the bridge without the
// trolleys, and of each trolley the share (L − x) / L of its mass (and of its hoist load when
// rigidly guided), x the middle between its wheels. Without a span (L not above 0) the
// trolleys have no share.
struct Pufferkatze {
    float masse = 0, lastmasse = 0;
    float x1 = 0, x2 = 0;  // wheel positions along the girder [mm]
};
Pufferanprall pufferkraftmehrmassen(const Puffer& p, int16_t starreführung, float L,
                                    float gesamtmasse, float gesamtkatzmasse,
                                    std::span<const Pufferkatze> katzen);

// The crane of combination C4 on its two end buffers, which share the energy of the whole
// crane (and of the hoist loads when rigidly guided): force, travel and the deceleration of
// that mass by the two buffers.
Pufferanprall kranpufferC4(const Puffer& p, int16_t starreführung, float gesamtmasse,
                           float gesamtlastmasse);

// The buffer travel weg [mm] against its limit: a travel at the limit passes; a travel or limit
// that is not finite cannot be proved and fails.
struct Pufferwegbefund {
    bool gültig = false;  // both finite
    bool hält = false;
};
Pufferwegbefund pufferwegprüfen(float weg, float grenze);

}  // namespace torvel::project
