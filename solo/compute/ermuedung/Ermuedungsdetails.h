#pragma once
// The stress ranges of the single girder's fatigue proofs: the girder's weld details at their
// stress points, the wheel pressure on the web, the connection welds and the end carriage at
// both girder ends, the bolts of the connection, the S class of the chapter's smallest
// reserve, the angle trolley's converted sm and the trolley wheels' design force. Plain C++;
// N/mm², kN, mm. A range that cannot be formed (a divisor 0) is nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "solo/compute/ermuedung/Ermuedungslasten.h"

namespace torvel::solo::ermuedung {

// Unit stresses of the girder section: value i 0..7 at stress point p 0..15.
using Einheitsspannungen = std::array<std::array<float, 16>, 8>;
// End-carriage unit stresses: value i 0..7 at point p 0..8.
using Kopfträgerspannungen = std::array<std::array<float, 9>, 8>;
// Connection stress factors w(i, j), i 0..7, j 0..10.
using Nahtfaktoren = std::array<std::array<float, 11>, 8>;
// Bolt-force coefficients A(i, j), i 0..5, j 0..6.
using Schraubenfaktoren = std::array<std::array<float, 7>, 6>;

struct Detaileingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    core::Querschnittscode quertyp;
    int16_t npu = 0;
    Einheitsspannungen u{};
    float P = 0, PW = 0, FE = 0, FF = 0, F22 = 0;
    // Detail 3: L11 of the last trolley, plates, the section's date against the cut-off and
    // the rolled profile's values hwert(0), hwert(2).
    float L11 = 0, tO = 0, tS = 0, hA = 0, sV = 0;
    bool nachStichtag = true;
    float h0 = 0, h2 = 0;
};

// The global range at point p of the upper and the lower state at the section.
float globalschwingbreite(const Kraftfeld& Ymax, const Kraftfeld& Ymin, const Einheitsspannungen& u,
                          int p);

// ΔσSd of girder detail k (all but 13 to 16 and 30). Nothing for the details the chapter has
// no rule for (25 to 29; 3 for the codes 110, 120, 220) and for a zero divisor.
std::optional<float> trägerschwingbreite(int16_t k, const Detaileingaben& d, const Kraftfeld& Ymax,
                                         const Kraftfeld& Ymin);

// The end carriage and connection as details 13 to 16 take them.
struct Anschlussdetaileingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    Nahtfaktoren w{};
    bool nahtgruppefehlt = false;  // the weld group of a welded end could not be formed
    Kopfträgerspannungen v{};
    float ktrbreite = 0, radstand = 0, führungsweite = 0, psikt = 0, aK = 0;
    float kragarm1 = 0, mW = 0;
};

// ΔσSd (Δτ for 13) of connection detail k (13 to 16) at girder end e (1, 2). Nothing for
// the welds 13 to 15 without a weld group and for a zero divisor of detail 16.
std::optional<float> anschlussschwingbreite(int16_t k, int e, const Anschlussdetaileingaben& d,
                                            const Kraftfeld& Ymax, const Kraftfeld& Ymin);

// The bolted connection (detail 30).
struct Schraubeneingaben {
    int16_t ktanschluss = 0;
    float ktrbreite = 0, lichtehöhe = 0, kthöhe = 0;
    Schraubenfaktoren A{}, B{};
    float Φ = 0;
    float d = 0;    // bolt size [mm]
    int16_t o = 0;  // the stored direction digit
    int16_t t = 0;  // the switch of connection kind 1
};

// The bolt-force range ΔF [kN] at end e, never negative.
float schraubenkraftbereich(const Schraubeneingaben& s, int e, const Kraftfeld& Ymax,
                            const Kraftfeld& Ymin);
// ΔσSd = ΔF·Φ/As·1000; nothing for a size without stress area.
std::optional<float> schraubenschwingbreite(const Schraubeneingaben& s, int e,
                                            const Kraftfeld& Ymax, const Kraftfeld& Ymin);

// The S class of the smallest reserve: minreserve³/2; nothing after a failure (0). Empty
// when it equals the class of one of the stored sm.
std::string summenklasse(float minreserve, const std::array<float, 3>& swert);

// The angle trolley's sm of the wheel load for a trolley with n wheels; n 0 or 2 keeps it.
float smwinkel(float sm, int16_t n);

// The trolley's wheel loads of arrangement 1 and the values of its design force.
struct Katzradkraftwerte {
    float katzmasse = 0, katzlam = 0, lastwert = 0, L7 = 0, L8 = 0, L10 = 0;
    float bh = 0;                          // lever: bU − 2·L9, the angle trolley's AbstandH
    std::array<float, 3> g{}, q1{}, q2{};  // wheels 1, 2
    float amax = 0, risikowert = 1;
};
// FSd,f of the trolley's wheels [kN]; nothing when a wheel-load sum it divides by is 0.
std::optional<float> katzradkraft(const Katzradkraftwerte& k);

// FRd,f = Fu / 1.1 · f / sc^(1/m), m = 10/3; nothing when sc or f is not above 0.
std::optional<float> kontaktgrenzkraft(float Fu, float f, float sc);

}  // namespace torvel::solo::ermuedung
