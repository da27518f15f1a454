#pragma once
// The values of the component records that the transport chapters of both programs read:
// box and suspension-crane end carriages and the project's drive data. Each program forms
// its masses from them. Plain C++.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace torvel::project {

// A box end-carriage record: overhang o, height h, width, clear height hc, the connection
// option B, the masses m1, m2 (head plates), the guide-roller mass mf and the section area A.
struct Kastentransportsatz {
    float o = 0, h = 0, breite = 0, hc = 0;
    bool optionB = false;
    float m1 = 0, m2 = 0, mf = 0, A = 0;
};
std::optional<Kastentransportsatz> kastentransportlesen(const std::filesystem::path& filename);

// A suspension-crane end-carriage record: kind k, overhang o, value v, height h, width w,
// the heights a (line 14 for kinds below 2, else 13) and b (line 15), masses m1 to m4 and
// the section area A.
struct Hängekopftrsatz {
    int16_t k = 0;
    float o = 0, v = 0, h = 0, w = 0, a = 0, b = 0;
    float m1 = 0, m2 = 0, m3 = 0, m4 = 0, A = 0;
};
std::optional<Hängekopftrsatz> hängekopftrlesen(const std::filesystem::path& filename);

// The project's drive data as the transport chapters take them: the drive option, the
// buffers' mass 4 · crane buffer + 2 · trolley buffer and the weight of one drive [kg].
struct Antriebstransport {
    int16_t option = 0;
    float gewichtPF = 0, antrieb = 0;
};
std::optional<Antriebstransport> antriebtransportlesen(const std::filesystem::path& pathakt);

}  // namespace torvel::project
