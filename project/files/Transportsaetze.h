#pragma once
// The values of the component records that the transport chapters of both programs read:
// box and suspension-crane end carriages, the double girder's girder file and the project's
// drive data. Each program forms its masses from them. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Girdersatz.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/files/Antriebsdatei.h"

namespace torvel::project {

// A box end-carriage record: overhang o, height h, width, clear height hc, the connection
// option B, the masses m1, m2 (head plates), the guide-roller mass mf and the section area A.
struct Kastentransportsatz {
    float o = 0, h = 0, breite = 0, hc = 0;
    bool optionB = false;
    float m1 = 0, m2 = 0, mf = 0, A = 0;
};
// bytes: how the record is read (hängekopftrlesen alike).
std::optional<Kastentransportsatz> kastentransportlesen(
    const std::filesystem::path& filename, const core::Bytequelle& bytes = core::readFileBytes);
// The same from the record already read (nothing: no record).
std::optional<Kastentransportsatz> kastentransportlesen(
    const std::optional<database::Kopftrfelder>& satz);

// A suspension-crane end-carriage record: kind k, overhang o, value v, height h, width w,
// the heights a (line 14 for kinds below 2, else 13) and b (line 15), masses m1 to m4 and
// the section area A.
struct Hängekopftrsatz {
    int16_t k = 0;
    float o = 0, v = 0, h = 0, w = 0, a = 0, b = 0;
    float m1 = 0, m2 = 0, m3 = 0, m4 = 0, A = 0;
};
std::optional<Hängekopftrsatz> hängekopftrlesen(
    const std::filesystem::path& filename, const core::Bytequelle& bytes = core::readFileBytes);

// The project's drive data as the transport chapters take them: the drive option, the
// buffers' mass 4 · crane buffer + 2 · trolley buffer and the weight of one drive [kg].
struct Antriebstransport {
    int16_t option = 0;
    float gewichtPF = 0, antrieb = 0;
};
std::optional<Antriebstransport> antriebtransportlesen(
    const std::filesystem::path& pathakt, const core::Bytequelle& bytequelle = core::readFileBytes);

// A double girder's file as its mass is taken from it (the transport table, the deflections):
// every record as it stands but the code, taken as its amount with the fraction dropped, the
// box's rail flag, taken with the fraction dropped, and its stiffener count, a count of table
// rows; the other whole numbers are passed over. Codes 102, 103 and 110 are rolled girders.
struct Trägermassenlesung {
    int code = 0;
    core::Walzträgerlesung walz;
    core::Girderlesung kasten;
    std::optional<std::string> schweißmarke;  // the box's record before its weld flags

    bool gewalzt() const { return code == 102 || code == 103 || code == 110; }
};
// Nothing when the file cannot be opened or its code is no number. bytes: how it is read.
std::optional<Trägermassenlesung> trägermassenlesen(
    const std::filesystem::path& datei, const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::project
