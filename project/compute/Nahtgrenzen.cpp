#include "project/compute/Nahtgrenzen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "core/Feldwert.h"
#include "core/FileBytes.h"
#include "core/FileLookup.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "project/files/Girderpfad.h"

namespace torvel::project {

namespace fs = std::filesystem;

std::optional<Trägerdicken> trägerdicken(const core::Girderkopf& kopf, core::Girderlesung kasten,
                                         core::Walzträgerlesung walz) {
    if (!kopf.code || !kopf.winkel) return std::nullopt;
    const auto code = core::fieldInt16(*kopf.code);
    if (!code || !core::fieldFloat(*kopf.winkel)) return std::nullopt;
    // The sign only tells the rail's side.
    const core::Querschnittscode c = std::abs(*code);
    Trägerdicken d;
    // The rolled codes of either program: 103 is the double girder's.
    if (core::walzträgercode(c, true)) {
        // Height, flange width, web, flange; each up to the flange a number.
        const core::Walzträgersatz& w = walz.satz;
        const std::set<const void*> gelesen = core::walzträgerfelder(walz);
        std::array<float, 4> werte{};
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const auto wert =
                gelesen.count(&w.profil[i]) ? core::fieldFloat(w.profil[i]) : std::nullopt;
            if (!wert) return std::nullopt;
            werte[i] = *wert;
        }
        d.a = d.b = werte[3];
        d.c = d.d = werte[2];
        return d;
    }
    // Top flange, bottom flange and the webs; the second web is stored above code 10 only.
    const core::Girdersatz& g = kasten.satz;
    if (!core::girderfelder(kasten).count(core::überUntergurtkästen(c) ? &g.TS2 : &g.TS1))
        return std::nullopt;
    d.a = core::girderzahl(g.TO);
    d.b = core::girderzahl(g.TU);
    d.c = core::girderzahl(g.TS1);
    d.d = core::überUntergurtkästen(c) ? core::girderzahl(g.TS2) : d.c;
    return d;
}

std::optional<Trägerdicken> trägerdickenlesen(const fs::path& girder) {
    const auto bytes = core::readFileBytes(core::resolveNoCase(girder));
    if (!bytes) return std::nullopt;
    return trägerdicken(core::girderkopflesen(*bytes), core::girdersatzlesen(*bytes),
                        core::walzträgersatzlesen(*bytes, true));
}

Nahtmaße nahtbegrenzung(Nahtmaße n, const Trägerdicken& t, float wc, bool doppelsteg) {
    const float tF = std::min(t.a, t.b);
    const float tW = std::max(std::min(t.c, t.d), wc);
    const double gF = 0.7 * tF, gW = (doppelsteg ? 1.4 : 0.7) * tW;
    if (n.aF > gF) n.aF = static_cast<float>(gF);
    if (n.aW > gW) n.aW = static_cast<float>(gW);
    return n;
}

void Nahtreduktionanschluss(const fs::path& pathakt, int16_t brindex, core::Querschnittscode qtyp,
                            float nahtdickeanschluss, Nahtmaße& amassnaht,
                            const Trägerdickenquelle& dicken) {
    const fs::path girder = trägerpfad(pathakt, brindex);
    std::error_code fehler;
    if (!fs::exists(girder, fehler)) return;
    const std::optional<Trägerdicken> d = dicken(girder);
    if (!d) throw std::runtime_error("girder file ends before its plates: " + girder.string());
    amassnaht = nahtbegrenzung(amassnaht, *d, nahtdickeanschluss, core::walzträgercode(qtyp, true));
}

}  // namespace torvel::project
