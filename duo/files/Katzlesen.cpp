#include "duo/files/Katzlesen.h"

#include "core/PathName.h"
#include "database/katzen/Katzdaten.h"
#include "duo/files/Krandaten.h"

namespace torvel::duo {

std::optional<Katzgruppe> katzlesen(const Datenbankordner& db, const Katzauftrag& a,
                                    Massensummen& summen, const Berichtsdateien* gelesen) {
    Massensummen neu = summen;
    Katzgruppe g;
    const auto art = katzenart(a.krantyp);
    for (std::size_t k = 0; k < a.katzname.size(); ++k) {
        const std::string& name = a.katzname[k];
        if (!core::isSinglePathComponent(name)) return std::nullopt;
        const auto satz =
            project::katzsatz(laufkatzen(gelesen), db.katzordner(a.krantyp) / name, art);
        if (!satz) return std::nullopt;
        const int16_t richtung = k < a.katzrichtung.size() ? a.katzrichtung[k] : 1;
        g.katzen.push_back(
            project::katzenwerte(*satz, !core::mitHängekatze(a.krantyp), richtung, neu));
        g.katzspur = satz->maße[database::spalteSk];
    }
    neu.gesamtmasse += neu.gesamtkatzmasse;
    summen = neu;

    const float rand = core::hängekran(a.krantyp) ? 0 : a.ktrbreite / 2;
    project::katzgruppestellen(g.katzen, rand, project::endanschläge(a.pufferstoptxt), a.span);
    float M = 0, R = 0;
    for (Katzwerte& k : g.katzen) {
        const auto r = [&k](int w) { return k.radlast[static_cast<std::size_t>(w)][1]; };
        M += k.radort[1][1] * (r(1) + r(3)) + k.radort[2][1] * (r(2) + r(4)) +
             k.radort[1][1] * (r(5) + r(9) + r(7) + r(11)) / 2 +
             k.radort[2][1] * (r(6) + r(10) + r(8) + r(12)) / 2;
        R += r(1) + r(3) + r(2) + r(4) + (r(5) + r(9) + r(7) + r(11)) / 2 +
             (r(6) + r(10) + r(8) + r(12)) / 2;
    }
    // Without wheel loads there is no resultant: the trolleys stay against the left stop.
    const float verschiebung = R != 0 ? a.span / 2 - M / R : 0;
    for (Katzwerte& k : g.katzen)
        for (std::size_t achse = 1; achse <= 2; ++achse)
            k.radort[achse][3] = k.radort[achse][1] + verschiebung;
    return g;
}

}  // namespace torvel::duo
