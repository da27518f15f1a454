#pragma once
// The classification of a crane from its base values (U from the working cycles, Q from
// kQ, Dc/Dt/Dh from the average travels, A from U and Q), the limits of the base values,
// the in-service wind presets, the rail friction and the load-spectrum factor kQ.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "database/katzen/Katzdaten.h"
#include "project/files/Krandatenfolge.h"

namespace torvel::project {

// Class digit of a value: the number of bounds it exceeds; nullopt above the last bound.
std::optional<int> uziffer(float arbeitsspiele);
std::optional<int> qziffer(float kQ);
std::optional<int> dziffer(float weg);
// The upper bound of a class, as choosing it puts it into the value.
float uwert(int ziffer);
float qwert(int ziffer);
float dwert(int ziffer);
// The digit of a class text ("U3" 3, "Dc7" 7); a text showing only its letters is 0.
int klassenziffer(const std::string& text);
// Class A from the class texts of U and Q: "A03", "A02", "A01", "A0", "A1" ... "A11".
std::string aklasse(const std::string& utext, const std::string& qtext);
const std::vector<std::string>& aklassen();

struct Windvorgabe {
    std::string vconst, v3;
    bool eingebbar;
};
// Option 0 "Leich", 1 "Norma", 2 "Schwe", 3 "direkte Eingabe".
Windvorgabe windvorgabe(int option);

// μ0 of the rail condition: 0 clean, 1 dirty, 2 nodular cast iron.
float reibwert(int schienenzustand);

// The checks of one base value after it was read as a number e. Empty: accepted.
struct Wertprüfung {
    bool ok = true;
    int16_t meldung = 0;
    std::string ersatz;   // not empty: the input takes this text (a limit) before refusal
    bool zurück = false;  // refused with the value the input had on entry back
    std::string bereich;  // refused by its limits: the range the value may take ("125 … 150 %")
};
// Limits of value i (capacity at most 20 000 kN, span at most 50 000 mm, working cycles, kQ,
// travels, trolley travel against the span, test loads of 125 / 110 to 150 %, risk, wind area,
// Ca). spanMm: value 1, 0 when empty.
Wertprüfung basiswertgrenzen(int i, float e, float spanMm);

// kQ = Σ (Qi / Qmax)³ · pi / 100 in single precision; its text: "1.0" from 1 on, else
// "0.0###" with a point.
float kollektivfaktor(const std::vector<float>& lasten, const std::vector<float>& anteile,
                      float qmax);
std::string kQtext(float kQ);

// A number of a list: blanks removed (also from wert), ".0" added without a point, then
// padded to line up the points: 20 − 2·p blanks before it, p the place of the point.
std::string Listformat(std::string& wert);

// The load-spectrum steps as the page's lists show them: net loads largest first, shares
// beside them, each text made by Listformat.
class Kollektivliste {
  public:
    std::vector<std::string> lasten, anteile;

    // Adds, replaces (same load) or removes (load or share 0) a step. Returns 0 or the
    // refusing message 32 (shares above 100 %); a refused step leaves the lists unchanged.
    int16_t eintragen(std::string last, std::string anteil);
    float anteilsumme() const;
    float kQ(float qmax) const;
    bool leer() const { return lasten.empty(); }
    void leeren() {
        lasten.clear();
        anteile.clear();
    }
};

// Where the trolley records of a crane type are kept.
struct Katzenquelle {
    std::filesystem::path ordner;
    database::Katzenart art;
};
// A double girder's trolleys on rails: ZKatze (pathdbZk); on the lower flanges: HK2TKatze
// (pathdbZHKk); any other crane type none.
std::optional<Katzenquelle> zweiträgerkatzenquelle(core::Krantyp krantyp,
                                                   const std::filesystem::path& pathdbZk,
                                                   const std::filesystem::path& pathdbZHKk);

// The weight [kN] of the loads [kg] of the project's trolleys as their records give them;
// nullopt when a named record is missing. Without a source nothing is added.
std::optional<float> katzlasten(const Katzenwahl& katzen,
                                const std::optional<Katzenquelle>& quelle);
// 0, or message 28 (one trolley) / 29 (several) when the capacity is below their loads.
int16_t tragfähigkeitsmeldung(float tragfähigkeit, float lastsumme, int anzahlkatzen);

// Dynamic factor of the buffer force from ξ.
float phi7(float xi);
// φ5 of the drive kind k (1 to 4) and gear play; empty for another kind.
std::string phi5(int k, bool erheblich);

}  // namespace torvel::project
