#pragma once
// The values of one bolt of a bolted girder-to-end-carriage connection: stress area,
// substitute area of the clamped parts, stiffnesses and load factor, yield strength,
// maximum preload, preload scatter and the limit forces. Single precision throughout;
// lengths in mm, areas in mm², stiffnesses in N/mm, forces in kN. Values a formula does
// not define come back as an error, never as inf or NaN.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::project {

enum class Schraubenfehler {
    keiner,
    liste,              // a grade without a point, a list text without its number and blank
    güte,               // 2025 edition: a grade without a yield-strength rule
    ersatzquerschnitt,  // dw + lk not above 0
    nachgiebigkeit,     // the resilience sum of the clamped parts is 0
    lastfaktor,         // the load factor is not between 0 and 1
    undefiniert,        // any other value that is not a finite number
};

template <class T>
struct Schraubenergebnis {
    T werte{};
    Schraubenfehler fehler = Schraubenfehler::keiner;
    bool ok() const { return fehler == Schraubenfehler::keiner; }
};

// Tensile stress area of the size, its whole part looked up; 0 for a size not in the table.
float sucheSpannungsquerschnitt(float m);
// Substitute area of the clamped parts around a bearing diameter dw, a hole dh and a clamp
// length lk; no value when dw + lk is not above 0.
std::optional<float> rechneersatzquerschnitt(float dw, float dh, float lk);

// A grade "a.b" split at its first point.
struct Schraubengüte {
    float a = 0, b = 0;
};
std::optional<Schraubengüte> gütelesen(std::string_view text);
// The number a list text begins with, up to its first blank ("0.14 Drehmoment").
std::optional<float> listenzahl(std::string_view text);
// fyb in N/mm²; no value for a 2025 grade of 8 or more other than 8, 10 and 12.
std::optional<float> streckgrenze(Schraubengüte güte, float d, bool v2025);
// FV,max from the yield force Fy: 0.85 Fy for the scatter 0.09, else 0.7 Fy.
float vorspannungsgrenze(float fy, float alpha);
// Scatter of the group of nb bolt rows, with its lower bounds.
float gruppenstreuung(float alpha, int nb);

// The maximum preload shown beside the preload; no value while size, grade or method is
// missing (the box then keeps its text).
std::optional<float> rechnevorspannung(float d, std::string_view güte, std::string_view vorlast,
                                       bool v2025);

// The bolt and plate dimensions of one bolt; columns a variant lacks stay 0.
struct Schraubenmaße {
    float d = 0, dh = 0, dw = 0, L2 = 0, Lk = 0, Tc = 0, TI = 0, LS = 0, dS = 0, tS = 0, tw = 0;
};
// The dimension row of the page read by position: c is 1 with two bolt columns, minus 1
// for connection type 1 (no "HS").
Schraubenmaße schraubenmaße(const std::vector<std::string>& maße, int c, int16_t variante);

struct Schraubensteifigkeit {
    float cS = 0, cP = 0, A = 0, phin = 0;
};
// variante 1 B, 2 A, 3 C; n the load-introduction factor.
Schraubenergebnis<Schraubensteifigkeit> rechneschraubensteifigkeit(const Schraubenmaße& m,
                                                                   int16_t variante, bool gewinde,
                                                                   float n);

struct Grenzkräfte {
    float fyb = 0, FVmax = 0, alpha = 0, K = 0;
    std::array<float, 2> Ft1{}, Ft2{};  // single-bolt scatter, then group scatter
};
Schraubenergebnis<Grenzkräfte> rechneschraubengrenzkräfte(float d, float FV, Schraubengüte güte,
                                                          float alpha, float phin, int nb,
                                                          bool v2025);

// Everything the connection file stores after the preload, from the page's texts.
struct Schraubenwerte {
    Schraubensteifigkeit steifigkeit;
    Grenzkräfte grenzen;
};
struct Schraubeneingaben {
    Schraubenmaße maße;
    int16_t variante = 2;
    bool gewinde = false;
    std::string güte, vorlast, lasteinleitung;  // texts of the grade, preload and load lists
    float FV = 0;
    int nb = 0;
    bool v2025 = false;
};
Schraubenergebnis<Schraubenwerte> rechneschraubenwerte(const Schraubeneingaben& e);

}  // namespace torvel::project
