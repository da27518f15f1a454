#pragma once
// The wheel/rail contact formulas of the wheel proofs of both project programs: static design
// contact force FRd,s, reference contact forces of the fatigue proof, depth zm of the largest
// shear stress and the skewing factor ff3. f1 and f2 are in Radfaktoren.h. Plain C++, no state.
//
// Units: lengths in mm, hardness HBW in N/mm², forces in kN. Material code of a wheel or guide
// roller: 0 steel, 1 cast iron (E 191500 N/mm², nu 0.28), 2 hardened steel; any other code
// counts as steel (E 210000 N/mm², nu 0.3). The rail terms take E of the wheel's code and
// nu 0.3. Results are single precision, rounded where the hand calculation of the report
// rounds them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "statics/Radfaktoren.h"

namespace torvel::project {

// FRd,s [kN]: the smaller of the wheel and the rail term (equal: the wheel term) of
// f2·f1·(1 − nu²)·b·Dw·π·(7·HBW)²/1.1/E/1000. Hardened steel (code 2) takes the wheel as
// 4.2·HBW/0.6. querzahlRadAuchSchiene: the rail term takes nu of the wheel's code as well
// (the single-girder program's form). Dw, b [mm], hbwRad, hbwSchiene [N/mm²].
float punktkontaktwiderstand(int werkstoff, float Dw, float hbwRad, float hbwSchiene, float b,
                             float f1, float f2, bool querzahlRadAuchSchiene = false);

// The static design contact force FRd,s [kN] of a trolley wheel on its running surface, as the
// single-girder report and the angle-trolley optimiser prove it: f1 from the contact type, the
// running surface's edge radius and the wheel's W, f2 from tolerance class, bearing and contact
// type, on the contact width b.
struct Katzradkontakt {
    int kontaktart = 0;  // 0 line, 1 point contact
    int toleranzklasse = 0, lagerung = 0;
    float randradius = 0, W = 0, b = 0;  // [mm]
    int werkstoff = 0;                   // the wheel's material code
    float D = 0, hbwRad = 0, hbwSchiene = 0;
};
float katzradwiderstand(const Katzradkontakt& k);

// The contact width of an angle trolley's wheel: the rail width less both edge radii [mm].
inline float winkelkontaktbreite(float schienenbreite, float randradius) {
    return schienenbreite - 2 * randradius;
}

// Reference contact forces [kN] of the fatigue proof, (1 − nu²)·b·Dw·π·(3·HBW)²/E/1000 for
// the rail (schiene) and the wheel (rad); hardened steel takes the wheel as 1.8·HBW/0.6.
void linienkontaktwiderstand(float& schiene, float& rad, int werkstoff, float hbwRad,
                             float hbwSchiene, float Dw, float b);

// Depth zm [mm] below the contact of the largest shear stress, as text with "." and three
// decimals. kontaktart 0 line contact (b, Dw), otherwise point contact (Dw and the crown
// radius rk). F the wheel force [kN], b, Dw, rk [mm]. Empty when there is no depth: a zero
// width, diameter or radius it divides by, or a negative force.
std::string schubtiefe(int kontaktart, float b, float F, float Dw, float rk, int werkstoff);

// FSd0,s [kN] of a crane wheel: the largest load of row zeile of radlast[1..räder][zeile];
// a suspension crane's wheel takes half of it, a quarter when its end carriage has ktl10.
template <class Radlasttafel>
float kranradkraft(const Radlasttafel& radlast, std::size_t räder, std::size_t zeile,
                   bool hängekran, float ktl10) {
    float F = 0;
    for (std::size_t j = 1; j <= räder; ++j) F = std::max(F, radlast[j][zeile]);
    if (hängekran) {
        F /= 2;
        if (ktl10 != 0) F /= 2;
    }
    return F;
}

// The guide roller's force [kN]: the largest of the drive and brake moments mdreh[1..4]
// [kN mm] over führungsweite, shared by anzahl rollers; none for a zero width or count or a
// force that is not finite. momentbetrag: |m| / führungsweite, else |m / führungsweite| (the
// two differ for a negative width).
std::optional<float> führungsrollenkraft(const std::array<float, 7>& mdreh, float führungsweite,
                                         float anzahl, bool momentbetrag);

// ff3 from the skew angle of a wheel set. fahrart 1 crane wheels, 2 trolley wheels;
// führungsart 0 wheel flanges (reference length: radstand), otherwise guide rollers
// (führungsweite); spiel the track clearance, bh the rail head width, all in mm; radtoleranz
// the wheel tolerance class. Nothing when the reference length is 0.
std::optional<double> schräglaufwinkel(int fahrart, int führungsart, float spiel, float radstand,
                                       float bh, float führungsweite, float radtoleranz);

// The crane wheels' contact values of the fatigue proofs: the reference contact forces of
// wheel, rail and guide roller [kN] and the contact factors of wheel and roller.
struct Kranradkontakteingaben {
    int werkstoff = 0;
    float hbwRad = 0, hbwSchiene = 0, Dw = 0, b = 0;
    float breitenfaktor = 1;  // the wheel's width factor in its contact factor (1: skew alone)
    bool unsauber = false;    // the contact factor 0.95 times
    int führung = 0;          // 0 wheel flanges, else guide rollers
    float spurspiel = 0, radstand = 0, bh = 0, führungsweite = 0, radtoleranz = 0;
    struct Rolle {
        int werkstoff = 0;  // the roller's own code, as the line contact takes it
        float hbw = 0, Dw = 0, b = 0, W = 0, r3 = 0;
    };
    std::optional<Rolle> rolle;  // guide rollers with their block
};
struct Kranradkontaktwerte {
    std::optional<float> faktor1;  // none: the skew has no reference length
    float faktor2 = 0, Frad = 0, Fschiene = 0, Frolle = 0;
};
Kranradkontaktwerte kranradkontaktwerte(const Kranradkontakteingaben& e);

// FRd,f = F / γcf · fft / sc^(1/m) [kN] of a contact's reference force F, γcf 1.1 and m 10/3;
// nothing when sc is not above 0 or the result is not a positive number.
std::optional<float> grenzkontaktkraft(float F, float fft, float sc);

// The fatigue proof of a trolley's wheels on their rail, as the double-girder report and
// optimiser make it. The wheel set and rail as the trolley-wheel file and the trolley record
// give them; on a crane whose trolley runs on a rail on the girders the contact width and the
// skew take the girder's rail head width bh.
struct Katzradermüdungseingaben {
    bool schieneaufträger = true;  // false: suspension cranes, the wheel width B is the contact
    int werkstoff = 0;             // the wheel's material code
    float hbwRad = 0, hbwSchiene = 0, D = 0;
    float B = 0, r3w = 0;       // wheel width and its edge radius [mm]
    bool punktkontakt = false;  // the wheel's running width limits the contact as well
    float r3 = 0;               // the rail's edge radius [mm]
    int führung = 0;            // 0 wheel flanges, otherwise guide rollers
    float spiel = 0, führungsbasis = 0, radtoleranz = 0;
    bool unsauber = false;  // the contact factor 0.95 times
    float scRad = 0, scSchiene = 0;
};
struct Katzradermüdungsgrenzen {
    float fft = 0;
    std::optional<float> FRdrad, FRdschiene;
    // The smaller limit, the wheel's on a tie; nothing when either is missing.
    std::optional<float> kleinere() const;
};
// Nothing for bh where the rail head width is missing: the limits are missing then.
Katzradermüdungsgrenzen katzradermüdungsgrenzen(const Katzradermüdungseingaben& e,
                                                std::optional<float> bh);

// One trolley's proof: its inputs and design force [kN] (none when it cannot be formed).
struct Katzradermüdungsnachweis {
    Katzradermüdungseingaben e;
    std::optional<float> F;
    // F ≤ the smaller limit on a rail of head width bh; false when either is missing.
    bool erfüllt(std::optional<float> bh) const;
};

}  // namespace torvel::project
