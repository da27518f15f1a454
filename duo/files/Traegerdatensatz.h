#pragma once
// The girder file as the report's cross-section chapter reads it: the section input, the page's
// texts, the engine's results, and what the chapter derives from them (rail, mass per metre,
// centroid reference). Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Querschnittscode.h"
#include "duo/files/Girderdatei.h"

namespace torvel::duo {

struct Trägerdatensatz {
    core::Querschnittscode c;  // section-type code, amount
    bool schieneinnen = true;  // false when the stored code was negative
    float alfa = 0;            // web angle [degrees]

    // Rolled profiles 102, 103, 110.
    float H = 0, B = 0, S = 0, T = 0, R = 0, RU = 0, HL = 0, SU = 0;
    std::string profil;  // designation printed as the section line

    // Plate families.
    float BO = 0, TO = 0, HS = 0, TS1 = 0, AS = 0, TS2 = 0;
    int16_t k = 0;  // 1: the rail acts with the section
    std::array<std::string, 5> hw;
    float BO3 = 0, TO3 = 0, HS3 = 0, TS3 = 0, AS3 = 0;
    // Stiffener slots 1 to 5: number, position in %, legs L1, L2, thickness.
    std::array<int16_t, 6> stindex{}, sth{}, stl1{}, stl2{}, stdi{};
    float td = 0, sd = 0;
    float a2 = 0, au = 0, e15 = 0, a1 = 0, e18 = 0;
    // Material names m0 to m8 by their index (m5, m6 unused).
    std::array<std::string, 9> m;
    float fynaht = 235;  // yield strength of the weld metal
    int16_t durchgeschweißt = 0, doppelkehlnaht = 0;
    std::string zq, gsm, Htext1, Htext2;

    // Both families: bottom flange, rail (br negative: rail "A" -br of the rail list).
    float BU = 0, TU = 0, hr = 0, br = 0;

    int32_t datum = 0;  // yyyymmdd; today when the item is no date
    std::string name;
    float A = 0, AY = 0, AZ = 0, IT = 0, IY = 0, IZ = 0, YS = 0, ZS = 0, psi = 0, YM = 0, ZM = 0;
    std::array<int16_t, 6> st0{};
    std::vector<std::array<float, 7>> punkte;  // at most 17

    // Derived.
    std::string ASchieneT;
    float bschfuss = 0, schienenfläche = 0;
    float metergewicht = 0;  // kg per metre
    float bezug = 0;         // the printed ZS and ZM are raised by half of it

    bool gewalzt() const { return core::walzträgercode(c, true); }
};

// Reads girder file datei. Nothing when it is missing or ends before its date item; from the
// date on, what is missing keeps 0 or empty. heute (yyyymmdd) stands for a date that is none.
std::optional<Trägerdatensatz> trägerdatensatzlesen(const std::filesystem::path& datei,
                                                    const std::filesystem::path& pathtext,
                                                    int32_t heute);
// The same from the file as read once (none: it could not be read).
std::optional<Trägerdatensatz> trägerdatensatzlesen(const std::optional<Girderdatei>& girder,
                                                    const std::filesystem::path& pathtext,
                                                    int32_t heute);

}  // namespace torvel::duo
