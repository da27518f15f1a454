#include "solo/report/statik/Vergleichsspannung.h"

#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

namespace {

constexpr int kVergleichsspannung = 3;  // failure-list name of the von Mises block

}  // namespace

void vergleichszeilen(const Vergleichswerte& w, const Vergleichsbefund& b,
                      std::span<const float> grenzspannung, project::Berichtsziel& ziel) {
    if (b.punktanzahl < 1) return;
    for (int i = 1; i <= b.punktanzahl; ++i)
        if (b.gedruckt[static_cast<std::size_t>(i)])
            project::vergleichszeile(i, project::punktwert(w.sigma, i),
                                     project::punktwert(w.tau, i),
                                     grenzspannung[static_cast<std::size_t>(i)], 46, "###.0");
    if (b.versagt) project::nachweisfehlerblock(ziel, kVergleichsspannung);
}

}  // namespace torvel::solo
