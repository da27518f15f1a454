#pragma once
// The printed blocks of the wheel/rail contact proof that both project programs' drive
// chapters share: the dimension rows, materials and classes of a wheel, and the static and
// fatigue result lines of a wheel or guide roller. The chapters compute; these print at the
// report's current position (font size 14, body margin). A result that could not be formed
// is left out with its line.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

// One entry of a dimension row: label ("Dw = ") and the value as it is to be printed.
struct Maßangabe {
    std::string label, wert;
};
// Rows of up to two entries, at x 70 and x 110.
using Maßzeilen = std::vector<std::array<std::optional<Maßangabe>, 2>>;

struct Radklassen {
    bool toleranzzeile = true;  // line contact of a crane running on rails: class and bedding
    std::string toleranzklasse, radtoleranz;
    int16_t lagerung = 0, oberfläche = 0;
    // The bedding in front of the cleanliness; unset: with the tolerance line.
    std::optional<bool> lagerzeile{};
};

// The heading of the materials' hardness column.
std::string härtekopf();

// From y 20: contact text, the dimension rows, wheel and rail material with their HBW, the
// tolerance classes and the rail's bedding and cleanliness.
void druckeradeingaben(const std::string& kontakttext, const Maßzeilen& zeilen,
                       const std::array<std::string, 2>& werkstoffe,
                       const std::array<std::string, 2>& hbw, const Radklassen& k);

// What the proof of a wheel or guide roller found; nothing for a value not formed.
struct Kontaktergebnis {
    std::optional<float> f1, f2;
    std::optional<float> FRd;
    std::optional<std::string> zm;
    std::optional<float> FSd;
    std::optional<float> referenzschiene, referenzrad;
    std::optional<double> ff3;
};

// Static strength: factors, FRd,s, zm with FSd0,s; then the fatigue heading, the reference
// forces of rail and wheel and the fatigue factors (ff4 by cleanliness 0 or 1; any other
// leaves the line out). systemformat: the reference forces in the shown number form.
void druckeradnachweis(const Kontaktergebnis& e, int16_t oberfläche, bool systemformat = false);

// The guide roller's result lines: the roller's reference force under its own name and the
// fixed fatigue factors; separator and factor line as the program prints them.
struct Rollenvariante {
    std::string trenner = "   ";
    // What follows ff1 on the factors' line.
    std::string faktoren = ";  ff2 = 1.0;  ff3 = 1.0;  ff4 = 1.0";
};
void druckerollennachweis(const Kontaktergebnis& e, const Rollenvariante& v = {});

}  // namespace torvel::project
