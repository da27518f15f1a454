#pragma once
// The static proof of the crane wheels and guide rollers of a single-girder crane computed:
// the design contact forces of wheel and guide roller, the crane wheels' contact values of
// the fatigue chapter (both also read from the project's files), the basic wheel forces from the
// runway loads and the connection forces, and the combinations of groups A, B and C checked against
// the contact forces.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "project/compute/Kranradpruefung.h"
#include "project/compute/Radkombinationen.h"
#include "solo/compute/kranbahn/Kranbahn.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Raddaten.h"

namespace torvel::solo::statik {

// Design contact forces [kN] of one crane wheel and one guide roller (FRdRolle 0: no guide
// rollers or no guide-roller block) and the number of guide rollers.
struct Kranradwiderstand {
    float FRdRad = 0, FRdRolle = 0;
    float AnzahlFR = 0;  // 0 until a guide-roller block is read
};

// From the crane-wheel file's values and what Dsglesen read; hkttyp the suspension-crane end
// carriage's type.
Kranradwiderstand kranradwiderstand(const Kranraddaten& d, const Dsgwerte& g, core::Krantyp krantyp,
                                    int16_t hkttyp);

// The crane wheels' contact values of the fatigue chapter: factors(1) f1·ff3 (0.95 times on an
// unclean surface), factors(2) the guide roller's f1, the reference contact forces of wheel,
// rail and guide roller [kN] (roller 0 without guide rollers or their block).
struct Kranradkontakt {
    float faktor1 = 0, faktor2 = 0;
    float Frad = 0, Fschiene = 0, Frolle = 0;
};
// From the values read: spurspiel s, wheel base a and guide distance of the crane data.
// Nothing when the skew reference length is 0.
std::optional<Kranradkontakt> kranradkontakt(const Kranraddaten& d, const Dsgwerte& g,
                                             core::Krantyp krantyp, float radstand);

// A suspension crane's end-carriage type from its record: the guide-roller block of a type
// below 2 has no contact line; 0 when the record is unreadable.
int16_t hkttyp(const Datenbankpfade& db, const std::string& ktname, const Berichtsdateien& dateien);

// From the crane data, the end-carriage record and Kranrad of the project's files. Nothing when
// a file or the record is missing or the wheel block cannot be read whole.
std::optional<Kranradwiderstand> kranradwiderstandlesen(const Datenbankpfade& db,
                                                        core::Krantyp krantyp,
                                                        const Berichtsdateien& dateien);

// The crane wheels' contact values of the fatigue chapter from the same files. Nothing when
// a file or the record is missing, the wheel block cannot be read or the skew reference
// length is 0.
std::optional<Kranradkontakt> kranradkontaktlesen(const Datenbankpfade& db, core::Krantyp krantyp,
                                                  const Berichtsdateien& dateien);

// Connection forces of one end carriage: load case 1..12, component 0..5.
using Anschlusskräfte = std::array<std::array<float, 6>, 13>;

// What the static chapter hands to the proof (its argument names).
struct Kranradstatikeingaben {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    Anschlusskräfte sgr1{}, sgr2{};
    float zhebelkt = 0, Deltaradkraftkt = 0;
    int16_t anzahlrad = 2;  // suspension crane: 4 when the end carriage's ktl10 is positive
    int16_t anzahlkatzen = 1;
    int16_t starreführung = 0;
    std::array<float, 3> fi2c{};
    std::array<project::Hubfaktoren, 3> hub{};  // fi5ka and deltaf per trolley
    float fi5kr = 0, fipos = 1, fiL = 0, fstatpl = 0, fdynpl = 0, fi7 = 0;
    float acc = 0, accw = 0, accwrad = 0, beschleunigung = 0, beschleunigungw = 0,
          beschleunigungwrad = 0, beschleunigungp = 0, beschleunigunglfc3 = 0, notverz = 0;
    bool hallenbetrieb = true;
    float gesamtmasse = 0, gesamtlastmasse = 0;
    float ylage = 0, SR = 0;
    float gammarisk = 1;
};

// The basic wheel forces: wheels 1..4 and the guide roller 5, basic cases 1..12, from the
// runway loads (dead load, lifting-attachment share, wheel base, guide) and the connection
// forces. Nothing on a zero wheel base, anzahlrad or guide width.
std::optional<project::Radkrafttafel> kranradgrundkräfte(const Kranradstatikeingaben& e,
                                                         const Kranbahnergebnis& b,
                                                         const Kranradwiderstand& w);

// The combinations of the basic forces t (rows 15 and 16 take the last one formed) checked:
// wheels 1..4 only below FRdRad, the guide roller 5 where its force is not 0, and B5 the
// larger guide force of skewing (both trolley positions, on the guide side b.führung or,
// with none named, on both) times 1.16 γn.
project::Kranradnachweis kranradstatikrechnung(const Kranradstatikeingaben& e,
                                               const Kranbahnergebnis& b,
                                               const Kranradwiderstand& w,
                                               project::Radkrafttafel& t);

}  // namespace torvel::solo::statik
