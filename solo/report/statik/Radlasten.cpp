#include "solo/report/statik/Radlasten.h"

#include <cmath>

namespace torvel::solo {

namespace {

float ort(const project::Katzwerte& k, int rad) {
    return k.radort[static_cast<std::size_t>(rad)][3];
}
float last(const project::Katzwerte& k, int rad) {
    return k.radlast[static_cast<std::size_t>(rad)][3];
}

bool genauerfund(std::span<const project::Katzwerte> katzen, float suchwert, Katzsuche& s) {
    for (std::size_t k = 0; k < katzen.size(); ++k)
        for (int j = 1; j <= 2; ++j)
            if (ort(katzen[k], j) == suchwert) {
                s.katzindex = s.katzindex2 = static_cast<int16_t>(k);
                s.radindex = static_cast<int16_t>(j);
                return true;
            }
    return false;
}

// The nearer wheel of trolley k; wheel 1 on equal distances.
int16_t näheresrad(const project::Katzwerte& k, float suchwert) {
    return std::abs(suchwert - ort(k, 2)) < std::abs(suchwert - ort(k, 1)) ? 2 : 1;
}

void nachbarprüfen(std::span<const project::Katzwerte> katzen, int16_t krantyp, Katzsuche& s) {
    float eigen = last(katzen[1], s.radindex);
    if (katzen[1].katzL10 != 0) eigen /= 2;
    const auto t = static_cast<float>(eigen * 1.1);
    const int k = s.radindex == 1 ? 0 : 2;
    float ander = last(katzen[static_cast<std::size_t>(k)], s.radindex == 1 ? 2 : 1);
    if (katzen[static_cast<std::size_t>(k)].katzL10 != 0 && krantyp != 1) ander /= 2;
    if (t < ander) s.katzindex2 = static_cast<int16_t>(k);
}

}  // namespace

void suchetabellenindex(std::span<const project::Katzwerte> katzen, float suchwert, int16_t krantyp,
                        Katzsuche& s) {
    if (!genauerfund(katzen, suchwert, s)) {
        switch (katzen.size()) {
            case 1:
                s.katzindex = s.katzindex2 = 0;
                s.radindex = näheresrad(katzen[0], suchwert);
                return;
            case 2: {
                const bool zweite =
                    std::abs(suchwert - ort(katzen[1], 1)) < std::abs(suchwert - ort(katzen[0], 2));
                s.katzindex = s.katzindex2 = zweite ? 1 : 0;
                s.radindex = zweite ? 1 : 2;
                return;
            }
            case 3:
                s.katzindex = s.katzindex2 = 1;
                s.radindex = näheresrad(katzen[1], suchwert);
                break;
            default:
                return;
        }
    }
    if (katzen.size() == 3 && s.katzindex == 1) nachbarprüfen(katzen, krantyp, s);
}

}  // namespace torvel::solo
