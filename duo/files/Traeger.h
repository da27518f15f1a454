#pragma once
// The girder files Girder and Girder2 of a project: the engine input of the accepted section,
// the page's further inputs, the names and the engine's results. trägerlesen hands them to
// the proofs; trägerschreiben writes them from the cross-section page's field texts and the
// engine files. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "duo/files/Girderdatei.h"

namespace torvel::duo {

// What trägerlesen hands back. A value the family does not set keeps what the caller put in.
struct Trägerwerte {
    float Trägerhöhe = 0, schho = 0, metergewicht = 0, mgwsch = 0;  // kN/m
    float schottgewicht = 0;  // the diaphragms' share of metergewicht, kN/m
    float ugurtdicke = 0, ugurtbreite = 0, ogurtdicke = 0, ogurtbreite = 0;
    float stegdicke = 0, steg2dicke = 0, steghöhe = 0, zwbieg = 0;
    float amassug = 0, amassog0 = 0, amassog1 = 0;
    std::string nahtabstand;
    int16_t ognaht0 = 0, ognaht1 = 0;
    float fybrnaht = 0;  // design strength of the flange welds
    float schottbreite = 0, schottabstand = 0;
    std::array<std::string, 7> werkstoff;
    // st0(i, j): value i (1 to 5) of stiffener j (1 to 5).
    std::array<std::array<float, 6>, 6> st0{};
    int16_t npu = 0;
    std::vector<std::array<float, 7>> ehs;  // stress points as read
    // The section code as stored (negative: the rail over the outer web), rounded as the
    // layout that follows is read.
    core::Querschnittscode qtyp0;
    float stegwinkel = 0;
    float afx = 0, afy = 0, afz = 0, ait = 0, aiy = 0, aiz = 0, ys = 0, zs = 0, apsi = 0;
    float ysmp = 0, zsmp = 0;  // shear centre
    std::string GammasmUG;
    int16_t flanschneigung = 0;
    std::array<std::array<float, 3>, 5> hwerte{};  // (value 0 to 4, girder 1 or 2)
    std::array<std::string, 5> hwert;              // the H-profile boxes' texts
    float Bo3 = 0, To3 = 0, Hs3 = 0, Ts3 = 0, As3 = 0;
    std::string qudatum;
};

struct Trägerauftrag {
    std::filesystem::path pathakt, pathtext;
    int16_t brindex = 1;  // 2: Girder2
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    float span = 0, ktrbreite = 0;
    std::string heute;  // today's date, dd.mm.yyyy
};

// False, with w unchanged, when the file is missing or breaks off before its date line;
// from a plated file's date line on, what is missing keeps its value.
bool trägerlesen(const Trägerauftrag& a, Trägerwerte& w);
// The file a names, and the same from that file read before (none: it could not be read).
std::filesystem::path trägerdateipfad(const Trägerauftrag& a);
bool trägerlesen(const Trägerauftrag& a, const std::optional<Girderdatei>& datei, Trägerwerte& w);

// The cross-section page as the girder writer reads it.
struct Trägerseite {
    core::Querschnittscode qtyp;
    std::array<std::string, 25> Abmessung;
    std::array<std::string, 33> Abmessungslabel;
    std::array<std::string, 9> QuMatCombo;
    std::array<std::string, 10> Combo1;
    std::string Trägername, Typ, ASchiene = "A-Sch";
    bool Schienemittragend = false, CheckParallelflansch = false;
    std::array<bool, 2> ogurtnaht{};  // 0 double fillet, 1 full penetration
    std::string ComboUG, GammasmUG;
    bool V2025 = true;
    bool querschnittgerechnet = false;
    bool beideQu = false;  // Check1: girder 2 as girder 1
    std::string bearbeiter, heute;
};

struct Meldung {
    int nummer = 0;
    std::string text;  // follows the message's own text
    bool operator==(const Meldung&) const = default;
};

struct Trägerschreiben {
    enum class Stand { geschrieben, verweigert, nichtgerechnet, fehler };
    Stand stand = Stand::fehler;
    bool vollständig = true;  // no missing input reported
    std::vector<Meldung> meldungen;
};

// Writes the girder file (girderdatei) from the page and the engine files Übergabe0.dat and
// Übergabe1.dat in pathben. Only a complete accept replaces the file: a refused one (or a
// section not computed, message 18) leaves the last accepted section as it was. Girder 1
// accepted with beideQu removes girder 2's own file beside it.
Trägerschreiben trägerschreiben(const std::filesystem::path& girderdatei,
                                const std::filesystem::path& pathben,
                                const std::filesystem::path& pathtext, const Trägerseite& s);

}  // namespace torvel::duo
