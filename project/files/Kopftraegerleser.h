#pragma once
// The end-carriage records of the suspension cranes (HKopftr) and the H-profile end
// carriages (HProfKopftr) as the proofs take them: plates, materials, welds, section and
// stress-point values, and the lengths, lever arms, masses and dead wheel loads derived from
// them. Plain C++; both project programs read their records through these.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileBytes.h"
#include "database/kopftraeger/Kopftrsaetze.h"

namespace torvel {

namespace project {

using Spannungspunkte = std::vector<std::array<float, 7>>;
// Dead load of the end carriages per wheel, row 0, columns 1 to 4 (kN); the rest 0.
using Kopftrradlasten = std::array<std::array<float, 5>, 5>;

// Section values of an end carriage and its shear centre: a stored zs below 0 marks the
// shear centre that follows; otherwise it lies in the centroid.
struct Kopftrquerschnitt {
    float Axkt = 0, Aykt = 0, Azkt = 0, Iykt = 0, Izkt = 0, Itkt = 0, psikt = 0;
    float ys = 0, zs = 0, ysmp = 0, zsmp = 0;
    bool schubmittelpunktgespeichert = false;  // zs was stored negative
};

// The values as a record stores them, the shear centre by the sign of zs.
Kopftrquerschnitt kopftrquerschnitt(const database::Satzquerschnittswerte& w);

struct Hängekopftrwerte {
    int16_t hkttyp = 0;  // position 0 to 3
    float führungsweite = 0;
    std::string werkstoffkt, werkstoffkt1;
    std::optional<float> fyktnaht;  // positions 1 and 2
    float ogurtdickekt = 0, ugurtdickekt = 0, stegdickekt = 0, stegaussenkt = 0;
    float ktrbreite = 0, KtrAS = 0, ktlänge = 0, kthöhe = 0, zhebel = 0, zhebel1 = 0;
    float ktfläche = 0;
    std::array<float, 2> ktnaht{};
    std::array<int16_t, 2> ktnahttyp{};
    Kopftrquerschnitt q;
    int16_t npukt = 0;
    Spannungspunkte ehskt;  // npukt points
    Kopftrradlasten radlast{};
    float Drad = 0, ktl10 = 0;
    double masse = 0;  // both end carriages, kg
};

// A suspension-crane end carriage; führung 0 without guide rollers. Nothing when the record
// is missing, short or damaged; gesamtmasse grows by the mass of both end carriages only
// when the record is read. bytes: how the record is read (each reader of a path below alike).
std::optional<Hängekopftrwerte> hktlesen(const std::filesystem::path& filename, float radstand,
                                         float führung, float& gesamtmasse,
                                         const core::Bytequelle& bytes = core::readFileBytes);
// The same from the record already read (nothing: no record).
std::optional<Hängekopftrwerte> hktlesen(const std::optional<database::Kopftrfelder>& satz,
                                         float radstand, float führung, float& gesamtmasse);

struct Hprofkopftrwerte {
    float führungsweite = 0, länge2 = 0, ktrbreite = 0, länge = 0;
    std::string werkstoffkt;
    float ogurtdickekt = 0, ugurtdickekt = 0, stegdickekt = 0;
    float pufferhöhe = 0, lichtehöhe = 0, kthöhe = 0, steghöhekt = 0, kopfplatte = 0;
    Kopftrquerschnitt q;
    Spannungspunkte ehskt;  // 6 points
    Kopftrradlasten kranradlast{};
    float Drad = 0;
    int16_t ktanschluss = 1;
    double masse = 0;
};

// A box end carriage (Kopftr, ZKopftr2, ZKopftr4): plates, welds, geometry and masses as
// both programs take them; the connection type and the section values each program takes
// from the record in its own way (kastenkopftrlesen's flags and querschnitt).
struct Kastenkopftrwerte {
    float kranradmasse = 0, Drad = 100, frmasse = 0, führungsweite = 0, l2 = 0, ktrbreite = 0;
    std::string werkstoffkt;
    float ogurtdickekt = 0, ugurtdickekt = 0, stegdickekt = 0, stegaussenkt = 0;
    float pufferhöhe = 0, lichtehöhe = 0, kthöhe = 0, länge = 0, steghöhekt = 0;
    float schottbreitekt = 0, kopfplatte = 0;
    std::array<float, 2> ktnaht{};
    std::array<int16_t, 2> ktnahttyp{};
    std::optional<float> fyktnaht;  // not for a record without wheel data
    Kopftrquerschnitt q;
    std::array<std::array<float, 7>, 4> ehskt{};
    // At the opening d of the outer web, where the record has one (kastenöffnungspunkte).
    std::optional<std::array<std::array<float, 7>, 4>> ehsktöffnung;
    int16_t ktanschluss = 0;
    double masse = 0;  // both end carriages, kg
};

struct Kastenkopftrsatz {
    Kastenkopftrwerte w{};  // q, ehskt and ktanschluss still empty
    database::Kastenquerschnitt querschnitt;
    bool flagA = false, flagB = false;  // lines 17 and 18 as stored
    float d = 0;                        // line 6: the section through d is not 0
};

// The record at filename for a wheel base radstand; führung 0 without guide rollers;
// vierrad: the crane-wheel mass counts twice (four-wheel end carriages). Nothing when the
// record is missing, short or damaged or the mass is not finite; gesamtmasse grows by the
// mass of both end carriages only when the record is read.
std::optional<Kastenkopftrsatz> kastenkopftrlesen(
    const std::filesystem::path& filename, float radstand, float führung, bool vierrad,
    float& gesamtmasse, const core::Bytequelle& bytes = core::readFileBytes);
// The same from the record already read (nothing: no record).
std::optional<Kastenkopftrsatz> kastenkopftrlesen(const std::optional<database::Kopftrfelder>& satz,
                                                  float radstand, float führung, bool vierrad,
                                                  float& gesamtmasse);

// Unit stresses of a box end carriage at the opening of height d in its outer web, the web of
// height hw and thickness ta beside the inner web of ti: the box stays closed around the
// opening, so the normal stresses are those of the net section (the run through d: N, My, Mz
// and the local value). The shear stresses are the closed box's, but on the outer web
// (points 3 and 4) its net height hw - d carries the web's shear: Qz its share ta / (ti + ta)
// over (hw - d) ta, Qy and the cell's torsion raised by hw / (hw - d). Nothing when the
// opening leaves no web.
std::optional<std::array<std::array<float, 7>, 4>> kastenöffnungspunkte(
    const std::array<std::array<float, 7>, 4>& box,
    const std::array<std::array<float, 7>, 4>& nettoschnitt, float hw, float d, float ti, float ta);

// The section points 1..5 of the end-carriage proof: the opening of a record that has one
// straddles the girder connections, so both sides of each, the wheel side (1, 5) and the
// span side (2, 4), lie at it; the middle (3) in the closed box.
bool öffnungsschnitt(int schnitt);
// The unit stresses at section point schnitt: those at the opening where it lies there and
// the record has them, else those of the box.
const Spannungspunkte& schnittpunkte(const Spannungspunkte& box, const Spannungspunkte& öffnung,
                                     int schnitt);

// An H-profile end carriage, as hktlesen.
std::optional<Hprofkopftrwerte> HProfktlesenET(const std::filesystem::path& filename,
                                               float radstand, float führung, float& gesamtmasse,
                                               const core::Bytequelle& bytes = core::readFileBytes);
std::optional<Hprofkopftrwerte> HProfktlesenET(const std::optional<database::Kopftrfelder>& satz,
                                               float radstand, float führung, float& gesamtmasse);

}  // namespace project
}  // namespace torvel
