#pragma once
// End-carriage records of the database (box, H-profile and suspension-crane end
// carriages): the section-engine orders they need, the engine's output as they take it,
// the record lines built from both, and the readers that load a record into an editor.
// Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/kopftraeger/Kopftrfelder.h"

namespace torvel::database {

// A section-engine output as its items (trimmed texts); item 1 is the section-type code,
// item 2 the tangent of the angle, value k is item k + 2.
struct Motorausgabe {
    enum class Stand { Fehlt, Fehler, Gelesen };
    Stand stand = Stand::Fehlt;
    std::vector<std::string> posten;

    int werte() const { return static_cast<int>(posten.size()) - 2; }
    const std::string& wert(int k) const { return posten.at(static_cast<std::size_t>(k + 1)); }
    float zahl(int k) const;
};

// Reads an output: Fehlt without the file, Fehler when item 1 contains "Fehler" or the
// eleven section values and five stiffener values are not all there.
Motorausgabe leseMotorausgabe(const std::filesystem::path& datei);

// A cell or box text as a number for an engine order: blanks removed, "," read as ".",
// no number counts as 0; written with a point.
std::string auftragszahl(const std::string& text);

// One line of a record file: plain, or a text in double quotes.
struct Satzzeile {
    std::string text;
    bool zitiert = false;
    bool operator==(const Satzzeile&) const = default;
};
using Satz = std::vector<Satzzeile>;

// Writes the record in one go; a failure leaves an older record of the name as it was.
bool satzschreiben(const std::filesystem::path& datei, const Satz& satz);

// --- Box end carriages (Kopftr, ZKopftr2, ZKopftr4) ---

struct Kastenkopftr {
    std::string bearbeiter;  // as shown; commas are hidden when the record is written
    std::string datum;
    // L1, L2, d, H, B, TO, TU, TI, TA, P, OS, D
    std::array<std::string, 12> abmessung;
    std::string rmin, rmax;
    int16_t anschluss = 0;              // 0 A, 1 B (also beside a set A), 2 C
    std::array<std::string, 3> massen;  // crane wheel, end plate, guide rollers
    std::string fy = "235";
    std::string fysatz;  // as stored (a 0 not shown as 235); empty in the older layout
    std::string werkstoff;
    std::string naht1, naht2;
    bool durch1 = false, durch2 = false;
    std::array<float, 2> durchwert{};  // the flags as stored, also other values than 0 and 1
    bool alteform = false;             // read from a record without D and fy
};

// Order of the closed box (code 11) and of the section through d (code 101).
std::vector<std::string> kastenauftrag(const Kastenkopftr& k);
std::vector<std::string> dauftrag(const Kastenkopftr& k);
// The second run is made when d is a number other than 0.
bool mitDLauf(const Kastenkopftr& k);
// Lines 1 to 109 (more after a run with d); nothing when an output lacks values.
std::optional<Satz> kastensatz(const Kastenkopftr& k, const Motorausgabe& kasten,
                               const Motorausgabe* dschnitt);
// Lines 1 to 29 of a record (both layouts); nothing when the file is missing or short.
std::optional<Kastenkopftr> leseKastenkopftr(const std::filesystem::path& datei);
// The same from a record already read (kopftrfelderlesen); each whole-record reader below has
// such a twin, the section readers take a record read only.
std::optional<Kastenkopftr> kastenkopftraus(const std::optional<Kopftrfelder>& satz);

// The section values of a record as the engine wrote them: area, Ay, Az, It, Iy, Iz, ys,
// zs (negative where the engine marks the shear centre), the angle, the shear centre.
struct Satzquerschnittswerte {
    float A = 0, Ay = 0, Az = 0, It = 0, Iy = 0, Iz = 0, ys = 0, zs = 0, psi = 0;
    float ysmp = 0, zsmp = 0;
};
using Spannungspunkt = std::array<float, 7>;

// What follows line 29 of a box record (line 26 in the old layout): area and Iy of the
// main section, the eleven values of the section through d (of the main section without
// that run), four stress points, and the nine values of the main section when the record
// goes on. Nothing when the file is missing, short or holds no number where one belongs.
struct Kastenquerschnitt {
    float hauptA = 0, hauptIy = 0;
    Satzquerschnittswerte lauf;
    std::array<Spannungspunkt, 4> punkte{};
    std::optional<Satzquerschnittswerte> haupt;  // ysmp, zsmp not stored
    // The stress points that follow the main section's shear centre, when all are there.
    std::optional<std::array<Spannungspunkt, 4>> hauptpunkte;
};
std::optional<Kastenquerschnitt> kastenquerschnittaus(const std::optional<Kopftrfelder>& satz);

// The section values of an H-profile record (from line 22) or a suspension-crane record
// (from line 32), the five stiffener values dropped, and the given number of stress points.
struct Satzquerschnitt {
    Satzquerschnittswerte werte;
    std::vector<Spannungspunkt> punkte;
};
std::optional<Satzquerschnitt> satzquerschnittaus(const std::optional<Kopftrfelder>& satz,
                                                  int ersteZeile, int punkte);

// The kinds of end-carriage record, as the double girder's frame takes their section.
enum class Kopftrart { kasten, hprofil, hänge };
// The fields (from 0) of A, It, Iy and Iz of that section: a box record's closed box (its
// second block where the record holds one, as kastenquerschnittaus reads it), an H-profile
// record's section from line 22, a suspension-crane record's from line 32.
std::array<std::size_t, 4> rahmenquerschnittsfelder(const Kopftrfelder& satz, Kopftrart art);
// How many fields a record of the kind holds at least for its section to be read: a box
// record's through the four stress points of its first block, an H-profile's or a
// suspension-crane record's through the five stiffener values.
std::size_t kopftrmindestfelder(const Kopftrfelder& satz, Kopftrart art);

// --- H-profile end carriages (HProfKopftr) ---

struct Hprofkopftr {
    std::string bearbeiter, datum;
    // L1, L2, H, B, T, S, r, P, OS, D
    std::array<std::string, 10> abmessung;
    std::string rmin, rmax;
    std::array<std::string, 3> massen;  // Mr, Mk, Mf
    std::string werkstoff, serie, größe;
};

std::vector<std::string> hprofauftrag(const Hprofkopftr& k);  // code 102
std::optional<Satz> hprofsatz(const Hprofkopftr& k, const Motorausgabe& ausgabe);
std::optional<Hprofkopftr> leseHprofkopftr(const std::filesystem::path& datei);
std::optional<Hprofkopftr> hprofkopftraus(const std::optional<Kopftrfelder>& satz);

// --- Suspension-crane end carriages (HKopftr) ---

// Grid columns of a position: 12, 12, 14, 13.
int hängespalten(int16_t lage);
// Column headings of a position, "|"-separated.
const char* hängeköpfe(int16_t lage);

struct Hängekopftr {
    int16_t lage = 0;
    std::string bearbeiter, datum;
    std::vector<std::string> abmessung;  // the grid's columns
    std::string rmin, rmax;
    std::array<std::string, 4> massen;  // Mr, Mk, Mh, Mf
    std::string serie, größe;           // position 0: H profile; 2 and 3: U size
    std::string fy = "235";             // weld metal, positions 1 and 2
    std::string fysatz;                 // fy as stored (a 0 or empty not shown as 235)
    std::string werkstoff, werkstoffTA;
    std::string naht1, naht2;
    bool durch1 = false, durch2 = false;
    std::array<float, 2> durchwert{};  // the flags as stored, also other values than 0 and 1
    std::string profilreihe;           // line 24 of positions 0, 2 and 3: the profile series
};

// H, B, s, t, r of a table row.
using Profilwerte = std::array<std::string, 5>;

// Whether the profile cells still hold the table row's values (positions 0, 2 and 3).
bool hängeprofilstimmt(const Hängekopftr& k, const Profilwerte& profilwerte);
// Profile values as the grid holds them (what a load puts into profilwerte); nothing for
// a position or record without a profile.
std::optional<Profilwerte> hängeprofilwerte(const Hängekopftr& k);
// The web height of a box (position 1): H is the height of the whole section.
float hängesteghöhe(const Hängekopftr& k);
// Engine order by position (codes 110, 1, 120, 121).
std::vector<std::string> hängeauftrag(const Hängekopftr& k);
int16_t hängecode(int16_t lage);
std::optional<Satz> hängesatz(const Hängekopftr& k, const Profilwerte& profilwerte,
                              const Motorausgabe& ausgabe);
std::optional<Hängekopftr> leseHängekopftr(const std::filesystem::path& datei);
std::optional<Hängekopftr> hängekopftraus(const std::optional<Kopftrfelder>& satz);
// Line 3 of a record: the kind of a box record, the position of a suspension-crane
// record; what the lists of the editors go by.
std::optional<int16_t> satzkennung(const std::filesystem::path& datei);
std::optional<int16_t> satzkennung(const std::optional<Kopftrfelder>& satz);

// --- Rolled-profile tables ---

// H, B, s, t, r of a size in the table <pathtext>/<serie> ("HEA", ..., "UPROF"); the size
// text is read as a number and rounded; nothing without the table or the row.
std::optional<Profilwerte> profilsuchen(const std::filesystem::path& pathtext,
                                        const std::string& serie, const std::string& größe);

}  // namespace torvel::database
