#pragma once
// Files TORVELOPTSOLO writes: the girder file of the final design and the return record.

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Girdersatz.h"
#include "core/SeqText.h"
#include "optimiser/solo/SoloLauf.h"

namespace torvel::optimiser::solo {

inline constexpr char SOLORUECKGABENAME[] = "EOPTRückgabefile";
inline constexpr char SOLOUEBERGABENAME[] = "EOPTÜbergabe.dat";

// A value as the girder file writes it: an integer with a point in 6 columns, else F8.2.
std::string WRITEFM(float x);

// Return record after the search: status and cost.
std::string soloErgebniszeile(float optstatus, float optaufwand);
// Return record of a failure: the code and a blank item; -4 carries the design's cost.
std::string soloFehlerzeile(float code, float wert);

// Line forms of the girder files beside WRITEFM: an integer (I5), a value with an exponent
// (E15.8).
std::string ganzzeile(int wert);
std::string exponentzeile(float wert);

// The stiffener records of the first `höchstens` slots that name a stiffener.
template <class Regeln, class Design>
void steifenschreiben(core::Einträgersatz& g, const Regeln& r, const Design& e, int höchstens) {
    for (int k = 1; k <= höchstens; ++k) {
        if (r.steifennummer(k) == 0) continue;
        core::Einträgersatz::Steife st{r.steifennummer(k), {}};
        for (int j = 1; j <= 4; ++j)
            st.werte[static_cast<std::size_t>(j - 1)] = WRITEFM(e.steifenwerte(j, k));
        g.steifen.push_back(st);
    }
}

// The results: code, web angle, the section values, the five stiffener numbers and the
// stress points.
template <class Regeln, class Punkte>
void ergebnisschreiben(core::Einträgersatz& g, const Regeln& r, std::initializer_list<float> werte,
                       const Punkte& punkte, int punktzahl) {
    g.ergebniscode = ganzzeile(r.querschnittstyp.wert());
    g.tangens = exponentzeile(r.stegwinkel);
    for (float x : werte) g.werte.push_back(exponentzeile(x));
    for (int k = 1; k <= 5; ++k) g.arten[static_cast<std::size_t>(k - 1)] = r.steifennummer(k);
    for (int p = 1; p <= punktzahl; ++p) {
        std::array<std::string, 7> punkt;
        for (int j = 1; j <= 7; ++j)
            punkt[static_cast<std::size_t>(j - 1)] = exponentzeile(punkte(j, p));
        g.punkte.push_back(punkt);
    }
}

// Lines of the girder file of design `e` with its section values and welds.
std::vector<std::string> ERGEBNISSPEICHER(const SoloRegelwerte& r, const Entwurf& e,
                                          const Endwerte& w);

// The girder file, opened under a temporary name at the start of the finish and renamed
// over the target when it is written whole.
class Traegerdatei {
  public:
    explicit Traegerdatei(const std::filesystem::path& pfad);
    bool offen() const { return schreiber_.isOpen(); }
    // False when a line could not be written (the target is then left as it was). The
    // environment variable TORVELOPTSOLO_TRAEGERDATEIFEHLER=1 makes it fail, for tests.
    bool schreibe(const SoloRegelwerte& r, const Entwurf& e, const Endwerte& w);

  private:
    core::SeqWriter schreiber_;
};

}  // namespace torvel::optimiser::solo
