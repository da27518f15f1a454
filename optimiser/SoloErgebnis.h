#pragma once
// Files TORVELOPTSOLO writes: the girder file of the final design and the return record.

#include <filesystem>
#include <string>
#include <vector>

#include "core/SeqText.h"
#include "optimiser/SoloLauf.h"

namespace torvel::optimiser::solo {

inline constexpr char SOLORUECKGABENAME[] = "EOPTRückgabefile";
inline constexpr char SOLOUEBERGABENAME[] = "EOPTÜbergabe.dat";

// A value as the girder file writes it: an integer with a point in 6 columns, else F8.2.
std::string WRITEFM(float x);

// A real in 15 columns with seven significant digits: fixed point from 0.1 to below 1e7,
// else with an exponent.
std::string rueckgabezahl(float x);

// Return record after the search: status and cost.
std::string soloErgebniszeile(float optstatus, float optaufwand);
// Return record of a failure: the code and a blank item; -4 carries the design's cost.
std::string soloFehlerzeile(float code, float wert);

// Line forms of the girder files: a quoted text without trailing blanks, an integer (I5), a
// value with an exponent (E15.8), a plain text of `breite` columns after one blank.
std::string zitatzeile(const std::string& text);
std::string ganzzeile(int wert);
std::string exponentzeile(float wert);
std::string textzeile(const std::string& text, std::size_t breite);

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
