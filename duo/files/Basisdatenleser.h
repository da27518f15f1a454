#pragma once
// The base data of a double-girder project as the pages, the optimiser order and the
// report read them. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "project/files/Basisdatei.h"

namespace torvel::duo {

struct Basisdatenlesung {
    std::string name, eingegeben;
    std::array<bool, 3> typbool{};  // 1 and 2 read; 0 unused
    core::Krantyp krantyp = core::Krantyp::keiner;
    std::array<std::string, 17> textf;
    std::string utext, qtext, Ptext, atext;
    std::array<std::string, 3> dtext;
    std::array<bool, 2> ortsbool{};
    std::array<bool, 3> schienenbool{};  // element 2: neither clean nor dirty
    std::array<bool, 4> windbool{};
    // Window values refreshed by every read.
    float span = 0, tragfähigkeit = 0;
    bool hallenbetrieb = true;
};

std::filesystem::path basisdatenpfad(const std::filesystem::path& pathakt);

// Nothing when the file is missing or damaged.
std::optional<Basisdatenlesung> basisdatenlesen(const std::filesystem::path& pathakt);
// The same from the file read once as d with the result l (a report run's read).
std::optional<Basisdatenlesung> basisdatenlesen(const project::Basisdaten& d,
                                                const project::Dateilesung& l);

// The numbers of the optimiser order: all 0 (factor 1, indoors) without base data.
struct Auftragsbasisdaten {
    core::Krantyp krantyp = core::Krantyp::keiner;
    float span = 0;
    double positionierfaktor = 1;
    float prüflaststatisch = 0, prüflastdynamisch = 0;
    bool hallenbetrieb = true;
    // Outdoors only: v(3), wind area, the two aerodynamic coefficients (16, then 15).
    float wind13 = 0, wind14 = 0, wind16 = 0, wind15 = 0;
    float schienenkopf = 0, reibwert = 0;
    float risikofaktor = 0;
};
Auftragsbasisdaten auftragsbasisdaten(const Basisdatenlesung* gelesen);

}  // namespace torvel::duo
