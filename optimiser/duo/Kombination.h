#pragma once
// Design internal forces of the load combinations at the check section of both girders.

#include <cstdint>

#include "optimiser/duo/DuoEingabe.h"

namespace torvel::optimiser::duo {

inline constexpr int MAXLF = 19;  // load cases of three trolleys, wind and cantilevers

// Forces per girder g (1, 2), component c (1 N ... 6 Mz, 7 local wheel load), load case l.
class Lastfallschnitt {
  public:
    float& operator()(int g, int c, int l) { return werte_(g + 2 * (c - 1), l); }
    float operator()(int g, int c, int l) const { return werte_(g + 2 * (c - 1), l); }

  private:
    Feld2<float, 14, MAXLF> werte_;
};

using Schnittgroessen = Feld2<float, 2, 7>;  // girder by component
using Lfwahl = Feld2<int32_t, 2, 3>;         // girder by trolley: second (0) or third (1) set

// Crane accelerations of one candidate, m/s².
struct Beschleunigungen {
    float BESCHL1 = 0, BESCHL2 = 0;  // as given, or derived for the candidate
    float BESCHLMAX = 0, BESCHLWIND = 0, BREMSWIND = 0, BESCHLTEILLAST = 0, PUFFERVERZ = 0,
          NOTHALTVERZ = 0;
};

// Combination KOMB (1 to 14; any other number is taken as 2) of the load cases; HUBFAKTOR is
// the candidate's work value per trolley.
void SGRLF(const Auftragswerte& a, int KOMB, const Lastfallschnitt& LFSCHNITTGROESSEN,
           const Lfwahl& LFWAHL, Schnittgroessen& ergebnis, const Beschleunigungen& b,
           Feld<float, 3>& HUBFAKTOR);

}  // namespace torvel::optimiser::duo
