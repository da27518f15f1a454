#include "database/katzen/Katzpruefung.h"

#include <optional>

#include "database/Tabellendatei.h"

namespace torvel::database {

namespace {

Prüfbefund mit(int16_t meldung, std::string text, int fokus = 0) {
    return {meldung, !text.empty(), std::move(text), fokus};
}

// Message 26 for an empty geometry cell, on which the cell editor opens.
Prüfbefund leerezelle(int spalte, std::string text) {
    Prüfbefund befund = mit(26, std::move(text));
    befund.zelle = spalte;
    return befund;
}

float zahl(const std::string& text) { return zahlwert(text); }

struct Maße {
    explicit Maße(const Katzeingaben& e) {
        for (int i = 0; i < 14; ++i) l[i] = zahl(e.maße[i]);
    }
    float L(int n) const { return l[n - 1]; }
    float l1plusl2() const { return L(1) + L(2); }
    std::array<float, 14> l{};
};

// Required inputs shared by both checks, the drive type last. One message names every one that
// is missing and the focus goes to the first; the load comparison speaks only when no input
// before it is missing. φ2, the wind area and the three force changes are required too: an empty
// box would be stored as 0, which their limits refuse.
std::optional<Prüfbefund> pflichtangaben(const Katzeingaben& e, const Katzbeschriftung& t,
                                         bool antriebsartLeer) {
    const auto& w = e.werte;
    std::string namen;
    int fokus = 0;
    const auto fehlt = [&](int i, const std::string& name) {
        if (!w[i].empty()) return;
        namen += (namen.empty() ? "" : ", ") + name;
        if (fokus == 0) fokus = i;
    };
    fehlt(1, t.eigenmasse);
    fehlt(3, t.last);
    if (e.betrieb != 0) {
        fehlt(2, t.lam);
        if (namen.empty() && zahl(w[3]) < zahl(w[4])) return mit(21, "");
        fehlt(4, "Delta-mh");
    }
    fehlt(5, "Vh,max");
    fehlt(7, t.hubweg);
    const std::string& hd = e.antriebsklasse;
    if (hd.empty() || hd == "HD2" || hd == "HD3") fehlt(6, "Vh,CS");
    fehlt(8, t.phi2);
    for (int i = 13; i <= 16; ++i) fehlt(i, t.lastfälle[i - 13]);
    if (antriebsartLeer) namen += (namen.empty() ? "" : ", ") + t.antriebsart;
    if (namen.empty()) return std::nullopt;
    return mit(20, namen, fokus);
}

// Does the trolley tip under its load at a hook position outside the wheelbase?
std::optional<Prüfbefund> standsicherheit(const Katzeingaben& e, const Maße& m) {
    const float eigen = zahl(e.werte[1]);
    const float last = zahl(e.werte[2]) + zahl(e.werte[3]);
    const float phi2 = zahl(e.werte[8]);
    const float l1 = m.L(1), l4 = m.L(4), l5 = m.L(5), l6 = m.L(6);
    const float summe = m.l1plusl2();
    if (l6 < l1) {
        const float kippend = static_cast<float>(static_cast<double>(l1 - l6) * last * phi2);
        const float haltend = static_cast<float>(1.1 * eigen * (l4 - l1));
        if (kippend > haltend) return mit(35, " L6");
    }
    if (l5 > summe) {
        const float kippend =
            static_cast<float>(static_cast<double>(l5 - l1 - m.L(2)) * last * phi2);
        const float haltend = static_cast<float>(1.1 * eigen * (summe - l4));
        if (kippend > haltend) return mit(35, " L5");
    }
    return std::nullopt;
}

}  // namespace

Prüfbefund prüfeekatze(const Katzeingaben& e, Katzenart art, const Katzzustand& zustand,
                       const Katzbeschriftung& t) {
    const bool einschienig = art == Katzenart::einschienen;
    for (int spalte = 0; spalte <= 10; ++spalte) {
        if (einschienig && spalte == 9) continue;
        if (e.maße[spalte].empty()) return leerezelle(spalte, t.spalten[spalte]);
    }
    const Maße m(e);
    if (einschienig) {
        if (!(m.l[spalteD] > 0)) return mit(12, " D");
        if (!(m.L(9) > 0)) return mit(12, " L9");
        if (m.L(10) != 0 && !(m.L(10) > m.l[spalteD])) return mit(27, "L10<=D");
    } else {
        for (int spalte : {7, 9, int{spalteD}, int{spalteHmax}})
            if (!(m.l[spalte] > 0)) return mit(12, t.spalten[spalte]);
        if (zustand.stützenGezeigt) {
            if (!(zahl(e.werte[17]) > 0)) return mit(12, t.stützenzahl);
            if (!(zahl(e.werte[18]) > 0)) return mit(12, t.stützenabstand);
        }
    }
    const float summe = m.l1plusl2();
    if (!(m.L(4) > m.L(1))) return mit(27, "L4<L1");
    if (!(m.L(5) > m.L(1))) return mit(27, "L5<L1");
    if (m.L(4) > summe) return mit(27, "L4>L1+L2");
    if (m.L(6) > summe) return mit(27, "L6>L1+L2");
    if (auto befund = pflichtangaben(e, t, zustand.antriebsartLeer)) return *befund;
    if (auto befund = standsicherheit(e, m)) return *befund;
    return {};
}

Prüfbefund prüfezkatze(const Katzeingaben& e, Katzenart art, const Katzzustand& zustand,
                       const Katzbeschriftung& t) {
    const bool hängekran = art == Katzenart::hängekran;
    const int letzte = hängekran ? 12 : 11;
    for (int spalte = 0; spalte <= letzte; ++spalte)
        if (e.maße[spalte].empty()) return leerezelle(spalte, "");
    const Maße m(e);
    const float d = m.l[spalteD], sk = m.l[spalteSk];
    if (!(d > 0)) return mit(27, "D: " + t.meldung12);
    if (hängekran && m.l[spalteLa] != 0 && !(m.l[spalteLa] > d)) return mit(27, "La<=D");
    const float summe = m.l1plusl2();
    const float l1 = m.L(1);
    if (e.anordnung == 0) {
        if (!(m.L(4) < sk)) return mit(27, "L4=>Sk");
        if (!(m.L(5) < sk)) return mit(27, "L5=>Sk");
        if (!(m.L(6) < sk)) return mit(27, "L6=>Sk");
        if (!(m.L(8) > l1)) return mit(27, "L8<L1");
        if (!(m.L(10) > l1)) return mit(27, "L10<L1");
        if (!(m.L(8) < summe)) return mit(27, "L8>L1+L2");
        if (!(m.L(10) < summe)) return mit(27, "L10>L1+L2");
    } else {
        if (!(m.L(5) > l1)) return mit(27, "L5<L1");
        if (!(m.L(6) > l1)) return mit(27, "L6<L1");
        if (!(m.L(8) > l1)) return mit(27, "L8<L1");
        if (m.L(5) > summe) return mit(27, "L5>L1+L2");
        if (m.L(6) > summe) return mit(27, "L6>L1+L2");
        if (m.L(8) > summe) return mit(27, "L8>L1+L2");
        if (!(m.L(4) < sk)) return mit(27, "L4>Sk");
        if (!(m.L(10) < sk)) return mit(27, "L10>Sk");
    }
    if (auto befund = pflichtangaben(e, t, zustand.antriebsartLeer)) return *befund;
    if (art == Katzenart::zweischienen) {
        const auto& fr = e.führungswerte;
        if (e.führung == 0) {
            if (!(zahl(fr[1]) > 0)) return mit(12, t.führung[1]);
            if (!(zahl(fr[2]) > 0)) return mit(12, t.führung[2]);
        } else if (!(zahl(fr[0]) > 0)) {
            return mit(12, t.führung[0]);
        }
    }
    return {};
}

}  // namespace torvel::database
