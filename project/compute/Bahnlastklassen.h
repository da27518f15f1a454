#pragma once
// What the runway-action chapters of both project programs take from the base data: span,
// rail head, friction value, and the classes S and C of the runway from the crane's classes
// U and Q. Plain C++.
#include <cstdint>
#include <span>
#include <string>

namespace torvel::project {

struct Bahnlastbasis {
    float span = 0;          // base value 1 [mm]
    float schienenkopf = 0;  // base value 8, rail head width [mm]
    float reibwert0 = 0;     // base value 9, mu0
    std::string utext, qtext;
    std::string kq;      // base value 3, load-spectrum factor, as stored
    std::string stufen;  // number of load-spectrum steps entered, as text
};

// From the base values as stored (at least 17 of them), the number of spectrum steps and the
// two class texts.
Bahnlastbasis bahnlastbasis(std::span<const std::string> wert, const std::string& stufen,
                            const std::string& utext, const std::string& qtext);

// The number behind a class text's letter ("U5" gives 5); 0 when no digit follows.
int16_t klassennummer(const std::string& text);

// "C" u + q - 5, or "C01", "C02" below 0.
std::string cklassebahnlasten(const std::string& utext, const std::string& qtext);
// "S" u + Q' - 5, at least "S0"; Q' is the Q class, or, with hook dead load or a load
// spectrum, the class of the spectrum factor corrected for the dead load on the hook.
std::string sklassebahnlasten(const Bahnlastbasis& b, float lamfaktor);
// The corrected spectrum factor ((lambda + kQ^(1/3)) / (lambda + 1))^3 and its class 0..5.
float spektrumfaktormitlast(float kq, float lamfaktor);
int16_t spektrumklasse(float kq);

}  // namespace torvel::project
