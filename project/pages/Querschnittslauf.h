#pragma once
// A girder section run of the project programs: the engine input written as Übergabe0.dat
// (the girder file's basis) and Übergabe2.dat (the engine's order), TORVELCALC run on it
// through Motorlauf, and its output Übergabe1.dat read into the values that the result
// sheets and the drawings take. Each program maps the outcome onto its own messages. No Qt.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Motorlauf.h"

namespace torvel::project {

// querschnittswertausgabe of the cross-section pages: adds the lines of an engine record, each
// typed text with "." for ",", and keeps the list of inputs found empty, headed by kopf (the
// text of message 16) and a line break, the names ", "-separated. An empty value clears ok.
class Wertausgabe {
  public:
    Wertausgabe(bool& ok, std::string& liste, std::string kopf)
        : ok_(ok), liste_(liste), kopf_(std::move(kopf)) {}
    // An empty value without a name only clears ok.
    void wert(std::vector<std::string>& zeilen, const std::string& text, const std::string& name);
    void fehlt(const std::string& name);
    // A check text joins the list as it stands, after ", " unless it comes first.
    void eintrag(const std::string& text);

  private:
    bool& ok_;
    std::string& liste_;
    std::string kopf_;
};

// The section values of one engine output. Lengths in mm, areas mm², second moments mm⁴.
struct Querschnittswerte {
    enum class Stand {
        fehlt,          // no output file
        fehler,         // its first value holds "Fehler"
        unvollständig,  // a value missing, a point cut short, no point or more than 17
        gelesen,
    };
    Stand stand = Stand::fehlt;
    int16_t code = 0;  // the code as the engine returns it (its absolute value)
    float A = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0;
    float ys = 0;              // centroid from the centre line, positive to the right
    float zs = 0;              // centroid above the mid-plane of the bottom flange, made positive
    float apsi = 0;            // principal-axis angle in radians
    float ysmp = 0, zsmp = 0;  // shear centre; the centroid when the output names none
    std::array<bool, 6> stvorhanden{};         // [k]: stiffener St<k> is in the section; [0] unused
    std::array<int16_t, 6> stnummer{};         // [k]: the k-th stiffener number as written, 0 to 5
    std::vector<std::array<float, 7>> punkte;  // per stress point: the seven unit stresses
};

constexpr std::size_t höchstzahlSpannungspunkte = 17;

// Reads Übergabe1.dat. The shear centre follows the angle only when the centroid line is
// negative, or always with schubmittelpunktimmer (the engine writes it in every output; a
// centroid line that is not negative then still puts the shear centre in the centroid).
// Anything short of the full layout, a stiffener number outside 0 to 5 or more than 17
// points is unvollständig.
Querschnittswerte leseQuerschnittswerte(const std::filesystem::path& datei,
                                        bool schubmittelpunktimmer = false);
// The same from the output's lines as a girder file keeps them after its inputs; no lines
// read as an unvollständig output.
Querschnittswerte leseQuerschnittswerte(const std::vector<std::string>& zeilen,
                                        bool schubmittelpunktimmer = false);

// Height of the centroid above the bottom face: the engine measures zs from the mid-plane of
// the bottom flange, which is the welded lower part's flange (thickness tu) for code 110 and
// the profile's own flange (thickness t) otherwise.
float schwerpunkthöhe(int16_t code, float t, float tu, float zs);

// One run of the engine as the cross-section pages make it.
struct Querschnittslauf {
    enum class Stand {
        nichtgeschrieben,  // the input files could not be written
        nichtgestartet,    // the engine program could not be started
        nichtabgeholt,     // the engine left its input in place (hung past the limit or
                           // crashed); it has been ended and the input removed
        ausgabe,           // the engine took its input; see werte.stand
    };
    Stand stand = Stand::nichtgeschrieben;
    Querschnittswerte werte;
    // True only for a fresh, complete output: the section may then be marked computed.
    bool gerechnet() const {
        return stand == Stand::ausgabe && werte.stand == Querschnittswerte::Stand::gelesen;
    }
};

// Writes satz to Übergabe0.dat and satz followed by zusatz to Übergabe2.dat in
// ordner.pathben, removes an older Übergabe1.dat, starts TORVELCALC and waits for it within
// ordner.frist (an engine that exits ends the wait at once), then reads the output (the shear
// centre as leseQuerschnittswerte reads it with schubmittelpunktimmer).
Querschnittslauf querschnittrechnen(const common::Motorordner& ordner,
                                    const std::vector<std::string>& satz,
                                    const std::vector<std::string>& zusatz = {},
                                    bool schubmittelpunktimmer = false);

}  // namespace torvel::project
