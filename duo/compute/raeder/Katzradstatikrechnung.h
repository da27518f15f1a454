#pragma once
// The static proof of a double-girder crane's trolley wheels computed: per trolley its
// characteristic wheel forces, the design contact force of its wheels and each load
// combination of groups A, B and C with its design wheel forces and their check.
#include <cstdint>
#include <vector>

#include "core/Krantyp.h"
#include "duo/compute/raeder/Katzradkraefte.h"
#include "duo/files/Katzradleser.h"
#include "project/compute/Katzradpruefung.h"
#include "project/compute/Radkombinationen.h"

namespace torvel::duo::statik {

// One pass of a combination as project::katzradkombinationsfolge walks them.
struct Katzradkombination {
    int16_t gruppe = 0, nummer = 0;
    float s = 1;
    float a = 0;                       // the signed acceleration it takes [m/s²]
    int kmax = 0;                      // the hoist case of the larger φ5·Δf so far
    float fi7 = 0;                     // φ7 so far: the crane buffers' combination sets it
    project::Katzradkrafttafel tafel;  // row 6 the design wheel forces
    project::Katzradurteil urteil;
};

// One trolley's proof.
struct Katzradkatzbeweis {
    bool gebildet = false;  // false: a lever base or a pair's wheel-load sum of 0
    int16_t richtung = 0;   // 1 trolley travel governs, 0 crane travel
    Katzradbeschleunigung beschleunigung;
    // Under wind outdoors with crane travel governing; else as the trolley before left them.
    float accwind = 0, verzwind = 0, awind = 0;
    project::Katzradkrafttafel tafel;  // rows 1 to 5
    float FRd = 0;                     // [kN]
    std::vector<Katzradkombination> kombinationen;
    bool versagt = false;  // a combination's check is not fulfilled
};

// The trolleys' proofs in turn; the next trolley starts from what one leaves (the hoist
// case, the wind accelerations, and φ7 in e, which keeps that of the last buffer
// combination).
class Katzradstatikrechnung {
  public:
    Katzradstatikrechnung(Katzradeingaben& e, core::Krantyp krantyp,
                          const bericht::Katzradträger& träger, const bericht::Katzradwerte& rad);
    Katzradkatzbeweis beweisen(int t);

  private:
    // Pass s of combination nummer of group gruppe; false when the number computes nothing.
    bool rechnen(int t, Katzradkatzbeweis& k, int16_t gruppe, int16_t nummer, float s, float& a);

    Katzradeingaben& e_;
    core::Krantyp krantyp_;
    const bericht::Katzradträger& träger_;
    const bericht::Katzradwerte& rad_;
    Katzradbeschleunigung b_;
    project::Katzradkrafttafel tafel_;
    float notverz_ = 0;
    float accwind_ = 0, verzwind_ = 0, awind_ = 0;
    int kmax_ = 0;
};

}  // namespace torvel::duo::statik
