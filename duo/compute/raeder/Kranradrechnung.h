#pragma once
// The crane-wheel calculation of the double-girder crane: from the crane's masses, the
// trolleys and the stress history to the stress-history parameters sc of the crane wheels,
// the crane rail and the guide rollers. Every stage is a function of its own, called in
// this order by rechnekranradwerte. Plain C++; masses kg, lengths mm, forces kN.
//
// A stage step that cannot give a finite number (a division by zero, an overflow) is skipped
// and its target keeps the value it had, so no inf or NaN leaves the calculation.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Kranfahrt.h"
#include "project/compute/Kranradgang.h"

namespace torvel::duo {

// What the calculation takes of a trolley record (in its direction on the crane).
struct Kranradkatze {
    float katzmasse = 0, katzlam = 0, lastwert = 0;
    int16_t katztyp = 0;  // 0 "Senkrecht", 1 "Parallel"
    float katzlänge = 0, katzl4 = 0, katzL5 = 0, katzL6 = 0, katzL7 = 0, katzl8 = 0;
    float KatzL9 = 0, katzL10 = 0;
};

// The guide-roller block of the crane-wheel file.
struct Führungsrollenblock {
    float D = 0;       // roller diameter
    float anzahl = 0;  // "AnzahlFR"
};

using project::Arbeitsspiel;

struct Kranradeingaben {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    core::Querschnittscode qtyp;
    int16_t ktanschluss = 0;
    float span = 0;
    // Base data; the load collective as levels and time shares in %.
    float kQ = 0, tragfähigkeit = 0, kranweg = 0, arbeitsspiele = 0;
    std::vector<std::pair<float, float>> kollektiv;
    // Crane data.
    float R1 = 0, H = 0, versatz = 0, pufferlage1 = 0, pufferlage2 = 0;
    int16_t führung = 0;
    std::vector<std::array<float, 5>> einzelmassen;
    std::vector<std::array<float, 6>> streckenmassen;
    // Crane mass without payload, every reader's part added, and the trolleys' payload masses.
    float gesamtmasse = 0, gesamtlastmasse = 0;
    // End carriage; zhebel1 and ktl10 of a suspension crane only.
    float radstand = 0, Drad = 0, führungsweite = 0, ktrbreite = 0, kranradmasse = 0;
    float frmasse = 0, länge = 0, kthöhe = 0, lichtehöhe = 0, zhebel1 = 0, ktfläche = 0;
    float kopfplatte = 0, ktl10 = 0;
    // Girder 1; weights per length in N/mm.
    float Trägerhöhe = 0, schho = 0, ugurtdicke = 0, metergewicht = 0, mgwsch = 0;
    float schottbreite = 0, stegwinkel = 0, ys = 0, zs = 0;
    float anschlussmasse = 0;  // connection plates of girder 1
    // Trolleys.
    int16_t anzahlkatzen = 0;
    float katzspur = 0;
    std::array<Kranradkatze, 3> katzen{};
    // Drives: speeds m/min, accelerations m/s².
    float vmax = 0, vmaxka = 0, acc = 0, accka = 0, verz = 0;
    int16_t antriebsindex = 0;
    float antriebsmasse = 0, puffergewicht = 0;
    // Stress history by combination "1", "2", "3", "1+2", "2+3", "1+2+3"; prozent: the
    // fourth value is a share in %, else cycles a day.
    bool prozent = false;
    std::array<std::vector<Arbeitsspiel>, 6> fahrten;
    // Scaling values read back: crane-wheel count and rail share in %.
    float kranradzahl = 1, bahnanteil = 100;
    std::optional<Führungsrollenblock> führungsrollen;
};

using Radfeld = std::array<float, 9>;                       // wheel 1..8
using Kombifeld = std::array<float, 6>;                     // combination 0..5
using Anteiltabelle = std::array<std::array<float, 6>, 5>;  // (wheel 1..4, combination)

struct Lastanteile {
    Anteiltabelle P{}, A{}, Q{}, B{};  // katzeigenanteil, katzeigenbeschl, katzlastanteil,
                                       // katzlastbeschl
};

// The working values of one run, stage by stage.
struct Kranradwerte {
    Kombifeld katzeigenlast{}, lastäquivalent{}, katzlastwert{};
    float massenkraftacc = 0, massenkraftverz = 0;
    float hebelbasis = 0, trägerlage = 0, hebelträger = 0, hebelschiene = 0, hebelkatze = 0;
    int16_t radanzahl = 4;
    Radfeld eigenradlast{}, beschlradlast{}, maxradlast{};
    float eigenlastsumme = 0, eigenlastseite1 = 0, eigenlastseite2 = 0;
    float führungskraft1 = 0, führungskraft2 = 0;
    float Fmax = 0, Gmax = 0;
    Lastanteile anteile;
    // The walks: travel law, cycle weight and the step counts of the three walks.
    project::Fahrgesetz gesetz;
    float weg = 0;  // crane path [mm]
    float omega = 0;
    int32_t n = 0, nR = 0, nG = 0;
    int16_t kR = 0, dR = 0;
    float UR = 0;
    float wegschiene = 0;  // the path of the rail walk, cut to 99 wheel bases
};

// The results; none where the value could not be formed or the stage does not apply.
struct Kranradergebnis {
    std::optional<float> kranrad, schiene, führungsrollen;
};

// The stages, in the order of a run.
void äquivalentkatzlasten(const Kranradeingaben& e, Kranradwerte& w);
void hebelarme(const Kranradeingaben& e, Kranradwerte& w);
void rechnebrückenradlast(const Kranradeingaben& e, Kranradwerte& w);
void rechnekopfträgerradlast(const Kranradeingaben& e, Kranradwerte& w);
void eigenlastsummen(const Kranradeingaben& e, Kranradwerte& w);
void katzradlasten(const Kranradeingaben& e, Kranradwerte& w);
void lastanteile(const Kranradeingaben& e, Kranradwerte& w);
void kranfahrgesetz(const Kranradeingaben& e, Kranradwerte& w);
std::optional<float> kranradsc(const Kranradeingaben& e, Kranradwerte& w);
std::optional<float> schienensc(const Kranradeingaben& e, Kranradwerte& w);
std::optional<float> führungsrollensc(const Kranradeingaben& e, Kranradwerte& w);

// The load-sum routines of one step: trip 1 loaded, 2 empty; sigma the crane's acceleration
// sign, x the trolley position, gewicht the cycle's share.
struct Schritt {
    int16_t fahrt = 1;
    int16_t kombination = 0;
    int16_t zeichen = 0;
    float x = 0, gewicht = 0;
};
void rechnekranradkollektiv(const Kranradeingaben& e, const Kranradwerte& w, const Schritt& s,
                            Radfeld& S);
// Rail point b of wheel 1, kR rail points per wheel base, d the inner wheels' offset; f and
// g the support distance and offset of the first support.
void rechneschienenkollektiv(const Kranradeingaben& e, const Kranradwerte& w, const Schritt& s,
                             std::array<float, 101>& S1, std::array<float, 101>& S2, int32_t b,
                             int32_t kR, int32_t d, float f, float g);
void rechneführungsrollenkollektiv(const Kranradeingaben& e, const Kranradwerte& w,
                                   const Schritt& s, Radfeld& S, float f, float g);

// A whole run on the gathered inputs.
Kranradergebnis rechnekranradwerte(const Kranradeingaben& e, Kranradwerte& w);

}  // namespace torvel::duo
