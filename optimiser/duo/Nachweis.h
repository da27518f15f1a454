#pragma once
// Static and fatigue proofs of one candidate at the check section of both girders.

#include "optimiser/duo/Kombination.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::optimiser::duo {

using Verletzungen = Feld<float, 25>;

// Search: raise the slots of VERLETZUNGEN; Endstufe: the final stage's pass/fail answer,
// with its own weld and load-length rules.
enum class Nachweisart { Suche, Endstufe };

// Section, plate and limit values of the candidate that the proofs read.
struct Nachweisdaten {
    const section::Einheitsspannungen* SPANNUNGSKOEFF = nullptr;
    int NPUNKTE = 0;
    float HS = 0, BU = 0, AS = 0, BO = 0, LICHTWEITE = 0, TO = 0, TU = 0, TS1 = 0, TS2 = 0;
    float LASTLAENGE1 = 0, LASTLAENGE2 = 0;
    float GRENZUG = 0, GRENZOG = 0, FYSTEG1 = 0, GRENZSTEG1 = 0, GRENZSTEG2 = 0;
    float FYDSTEG1 = 0, FYDSTEG2 = 0, FYDOG = 0, GRENZNAHTSCHUB = 0, GRENZNAHTDRUCK = 0;
    float GRENZOGRAND = 0, GRENZSTEG1OBEN = 0, FYDPROFIL = 0;
    float S[5] = {0, 0, 0, 0, 0};  // stiffener positions S1..S4 (index 1..4), per cent of HS
    Feld<float, 6> FLANSCHBIEGUNG;
    float RADLASTANTEIL = 1, RADABSTAND = 0;
    float FWNAHT = 0;  // limit of the weld metal's equivalent stress
};

// Raises the slots as a check result v demands: max(slot, v, 0); remembers whether any
// check was exceeded and whether a value was not finite.
class Pruefer {
  public:
    explicit Pruefer(Verletzungen* v) : v_(v) {}
    void hebe(int slot, float v);
    bool ueberschritten() const { return ueber_; }
    bool unendlich() const { return unendlich_; }

  private:
    Verletzungen* v_;
    bool ueber_ = false, unendlich_ = false;
};

// One load combination: stresses, welds and plate buckling.
void NACHWEIS(const Regelwerte& r, const Auftragswerte& a, const Schnittgroessen& F,
              const Nachweisdaten& d, Nachweisart art, Pruefer& p);

// The top-flange welds of the 2025 edition at throat aNaht, as the girder's report proves
// them: the points it takes, the combination's wheel load F(g, 7) over the load length, |σ⊥|
// against fy / 1.1 of web 1 and σv against the weld metal's limit. The largest excess of both
// girders (positive: the weld fails; 1 where the weld cannot be proved).
float OBERGURTNAHT2025(const Regelwerte& r, const Auftragswerte& a, const Schnittgroessen& F,
                       const Nachweisdaten& d, float aNaht);
// The throat the search proves the top-flange welds of the 2025 edition at: the largest the
// final stage gives them.
float obergurtnahtgroesst(const Regelwerte& r, float TS1);

// Fatigue of the welds over the weld-detail kinds of the order.
void ERMUDNACHWEIS(const Regelwerte& r, const Auftragswerte& a, const Lastfallschnitt& LF,
                   const Lfwahl& LFWAHL, float BESCHLMAX, const Nachweisdaten& d,
                   Feld<float, 3>& HUBFAKTOR, Nachweisart art, Pruefer& p);

}  // namespace torvel::optimiser::duo
