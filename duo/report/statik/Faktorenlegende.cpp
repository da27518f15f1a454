#include "duo/report/statik/Faktorenlegende.h"

#include <algorithm>
#include <string>

namespace torvel::duo::statik {

std::string kombinationsname(int16_t gruppe, int16_t kombination) {
    static const char* namen[4][10] = {{},
                                       {"", "A1", "", "A3"},
                                       {"", "B1", "", "B3", "", "", "", "", "", "B5"},
                                       {"", "C1", "", "C3", "C3", "C4", "C4", "C6", "C7"}};
    if (gruppe < 0 || gruppe > 3 || kombination < 0 || kombination > 9) return {};
    const char* n = namen[gruppe][kombination];
    return n != nullptr ? n : "";
}

Legendenfaktoren legendenfaktoren(std::span<const project::Katzwerte> katzen, int16_t anzahlkatzen,
                                  const project::Antriebswerte& antrieb, float klassenfaktor,
                                  bool hallenbetrieb, float risikobeiwert) {
    Legendenfaktoren f;
    f.anzahlkatzen = anzahlkatzen;
    const std::size_t n = std::min<std::size_t>(katzen.size(), f.fi2.size());
    for (std::size_t t = 0; t < n; ++t) {
        f.fi2[t] = katzen[t].fi2;
        f.fi2c[t] = katzen[t].fi2c;
        f.fi5ka[t] = katzen[t].fi5ka;
    }
    f.fi5kr = antrieb.fi5kr;
    f.fipos = klassenfaktor;
    f.fiL = antrieb.fiL;
    f.accnot = antrieb.notverz;
    f.hallenbetrieb = hallenbetrieb;
    f.risikobeiwert = risikobeiwert;
    return f;
}

void faktorenlegende(int16_t gruppe, int16_t kombination, const Legendenfaktoren& f,
                     int16_t versatz) {
    project::Legendenform form;
    form.versatz = versatz;
    project::faktorenlegende(gruppe, kombination, f, form);
}

}  // namespace torvel::duo::statik
