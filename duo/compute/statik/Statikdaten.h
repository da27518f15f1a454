#pragma once
// The data of the static strength chapter: base, crane, end-carriage, connection, trolley,
// girder and drive values read from the project and the database, the yield strengths of
// every plate and the bridge geometry derived from them. It shows nothing, a
// failure comes back as the message the chapter shows.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"
#include "duo/files/Traeger.h"
#include "project/compute/Statikeingaben.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo::statik {

inline constexpr int16_t MELDUNG_EINGABEN = 15;
inline constexpr int16_t MELDUNG_KOPPEL = 227;  // after 15: the coupling is missing
inline constexpr int16_t MELDUNG_NAHTDICKE = 254;
inline constexpr int16_t MELDUNG_FLANSCHÜBERSTAND = 265;
inline constexpr int16_t MELDUNG_RADABSTAND = 280;
inline constexpr int16_t MELDUNG_WERKSTOFF = 341;  // a material the material file lacks

// The end carriage as the chapter takes it from its record (box, H-profile or suspension
// crane).
struct Statikkopfträger {
    double radstand = 0, ktrbreite = 0;
    double ktrbreitesatz = 0;  // the record's width; ktrbreite may be zeroed for the frame
    float kranradmasse = 0, Drad = 0, frmasse = 0, führungsweite = 0, l2 = 0;
    std::string werkstoffkt, werkstoffkt1;
    float ogurtdickekt = 0, ugurtdickekt = 0, stegdickekt = 0, stegaussenkt = 0;
    float pufferhöhe = 0, lichtehöhe = 0, kthöhe = 0, länge = 0, steghöhekt = 0;
    float schottbreitekt = 0, kopfplatte = 0;
    float Axkt = 0, Aykt = 0, Azkt = 0, Iykt = 0, Izkt = 0, psikt = 0;
    double Itkt = 0;
    int16_t npukt = 4;
    project::Spannungspunkte ehskt;         // npukt points
    project::Spannungspunkte ehsktöffnung;  // at the opening d, where there is one
    std::array<float, 2> ktnaht{};
    std::array<int16_t, 2> ktnahttyp{};
    float fyktnaht = 0;  // weld design strength, divided by 1.1
    bool hprofil = false;
    // Suspension cranes only.
    int16_t hkttyp = 0;
    float hktbreite = 0, KtrAS = 0, zhebel = 0, zhebel1 = 0, ktl10 = 0;
    std::array<float, 5> radlast{};  // dead load per wheel 1..4 of the record [kN]
};

// Yield strengths of the plates of one girder, indexed like the table streckgrenzen.
struct Trägerstreckgrenzen {
    float fyug = 0, fyog = 0, fysteg = 0, fysteg2 = 0, fyprofil = 0, fyo3 = 0, fys3 = 0;
};

// Arrays marked b are indexed by bridge 1 and 2.
struct Statikdaten {
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    project::Statikbasiswerte basis;
    Krandatenlesung kran;      // Krandaten(0..3) are wert0..wert3, Hkorrwert is wert6
    float krandatenwert1 = 0;  // the second crane-data value as steps 3 and 4 leave it
    int16_t führung = 0;
    float stützweite = 0, kragarm1 = 0, kragarm2 = 0, asymmetrie = 0;
    Statikkopfträger kt;
    project::Anschlusswerte anschluss1;
    std::array<float, 3> anschlussnaht{};  // b
    Katzgruppe katzen;
    project::Massensummen summen;
    std::array<Trägerwerte, 3> träger;                        // b
    std::array<std::optional<Girderdatei>, 3> girderdateien;  // b, the files träger was read from
    std::array<core::Querschnittscode, 3> qtyp0{};            // b, positive
    std::array<bool, 3> außenschiene{};  // b, the code stored negative: the rail over the outer web
    project::Antriebswerte antrieb;
    float fyktog = 0, fyktsteg = 0, fyktug = 0, fyktaussen = 0;
    std::array<Trägerstreckgrenzen, 3> fy;  // b
    // Bridge geometry.
    std::array<double, 3> trägerlage{}, höhenversatz{};                  // b
    std::array<float, 3> schienenexz{}, lasthöhe{}, anschlussversatz{};  // b
    // The connection's centre across the girder, from the bottom flange's middle as ys: the
    // main cell's middle for a two-cell girder, else 0.
    std::array<float, 3> anschlussmitte{};  // b
    double kthebel = 0;
    std::array<double, 8> radabstand{};
    float endmasse = 0;
    int16_t anschluss = 0;  // connection type of the end carriage
};

// The texts of the program's language files the chapter data name: print texts (the
// members of a failure text), messages and the combo lists (the connection's factors).
struct Statiktexte {
    std::function<std::string(int index)> drucktext;
    std::function<std::string(int16_t nummer)> meldungstext;
    project::Listentext listentext;
};

// Where and what the chapter reads.
struct Statikauftrag {
    std::filesystem::path pathakt, pathtext, pathdbmaterial;
    Datenbankordner db;
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    bool V2025 = true;
    float radstand1 = 0;  // the main window's second wheel base
    std::string heute;    // dd.mm.yyyy, for girder files without a date
    project::Statikbasiswerte basis;
    bool werkstoffe = true;  // false: no yield strengths (the fatigue chapter)
    Statiktexte texte;
};

// The failure that ends the chapter: a message box with message `meldung` and `text` after
// it, or (liste) only the text of message 280 in the failure list.
struct Statikfehler {
    int16_t meldung = 0;
    std::string text;
    bool liste = false;
    explicit operator bool() const { return meldung != 0; }
};

// Reads and derives everything of the chapter data in the chapter's order, up to the checks
// before the frame analysis (flange overhang, wheel distances, weld sizes) and the
// connection type. An end-carriage name that is not one plain file name counts as missing,
// and so does a material the material file does not hold for a plate that has one.
// gelesen: the project's files of a.pathakt, read for a.krantyp's trolley folder of a.db.
Statikfehler statikdatenlesen(const Statikauftrag& a, const Berichtsdateien& gelesen,
                              Statikdaten& d);

// Span, cantilevers and the wheel-position offset from the crane data.
void spannweiten(Statikdaten& d, float radstand1);
// trägerlage, schienenexz, anschlussmitte, höhenversatz, lasthöhe, kthebel, anschlussversatz
// and radabstand of both bridges; false when radabstand 1 or 2 is not positive.
bool brückengeometrie(Statikdaten& d, int16_t anschlussvariante);
// Message 254 when a weld is thicker than its limit (edition before 2025 only), else 0.
int16_t nahtdickenprüfen(const Statikdaten& d);

// The packed section values, the parameter vector 1..16 and the yield-strength table.
std::array<double, 13> querschnittswerte(const Statikdaten& d);
std::array<float, 17> nachweisparameter(const Statikdaten& d, int16_t brückenwahl,
                                        float windgesamt);
std::array<std::array<float, 8>, 3> streckgrenzen(const Statikdaten& d);

// The mass share on the crane wheels from the end-carriage lever [t].
double hebelmasse(const Statikdaten& d);

}  // namespace torvel::duo::statik
