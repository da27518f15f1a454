#include "duo/Kastenkopftraeger.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/kopftraeger/Kopftrsaetze.h"

namespace torvel::duo {

namespace {

std::optional<float> zahl(const std::string& text) {
    std::string ohne;
    for (const char c : text)
        if (c != ' ') ohne += c;
    const auto wert = core::parseFileNumber(ohne);
    if (!wert || !std::isfinite(*wert) || std::abs(*wert) > 3.4e38) return std::nullopt;
    return static_cast<float>(*wert);
}

// The two connection flags (lines 17 and 18): type B wins when both are set.
std::optional<int16_t> anschlussflags(const std::filesystem::path& datei) {
    core::SeqReader l(datei);
    std::string feld;
    for (int i = 1; i <= 16; ++i)
        if (!l.readField(feld)) return std::nullopt;
    bool a = false, b = false;
    if (!l.readBool(a) || !l.readBool(b)) return std::nullopt;
    return static_cast<int16_t>(b ? 1 : a ? 2 : 0);
}

}  // namespace

std::optional<Kastenkopftrwerte> ktlesen4R(const std::filesystem::path& filename, int16_t krantyp,
                                           float radstand, float führung, float& gesamtmasse) {
    const auto k = database::leseKastenkopftr(filename);
    const auto q = database::leseKastenquerschnitt(filename);
    const auto anschluss = anschlussflags(filename);
    if (!k || !q || !anschluss) return std::nullopt;

    std::array<float, 12> v{};  // record values 1 to 12 at 0 to 11
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto wert = zahl(k->abmessung[i]);
        if (!wert) return std::nullopt;
        v[i] = *wert;
    }
    std::array<float, 3> massen{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto wert = zahl(k->massen[i]);
        if (!wert) return std::nullopt;
        massen[i] = *wert;
    }
    const auto naht1 = zahl(k->naht1), naht2 = zahl(k->naht2);
    if (!naht1 || !naht2) return std::nullopt;

    Kastenkopftrwerte w;
    w.führungsweite = radstand + 2 * v[0];
    w.l2 = v[1];
    w.länge = 2 * w.l2 + radstand;
    w.kthöhe = v[3];
    w.ktrbreite = v[4];
    w.ogurtdickekt = v[5];
    w.ugurtdickekt = v[6];
    w.stegdickekt = v[7];
    w.stegaussenkt = v[8];
    w.pufferhöhe = v[9];
    w.lichtehöhe = v[10];
    w.schottbreitekt = w.ktrbreite - w.stegdickekt - w.stegaussenkt;
    w.steghöhekt = w.kthöhe - w.ogurtdickekt - w.ugurtdickekt;
    w.ktanschluss = *anschluss;

    double m = massen[0];
    if (krantyp == 2) m *= 2;
    w.kranradmasse = static_cast<float>(m);
    w.kopfplatte = massen[1];
    m = (m + w.kopfplatte) * 2;
    w.frmasse = massen[2];
    if (führung != 0) m += w.frmasse;

    if (!k->alteform) {
        const auto fy = zahl(k->fy);
        if (!fy) return std::nullopt;
        w.Drad = v[11];
        w.fyktnaht = (*fy == 0 ? 235.0f : *fy) / 1.1f;
    }
    w.werkstoffkt = k->werkstoff;
    w.ktnaht = {*naht1, *naht2};
    w.ktnahttyp = {static_cast<int16_t>(k->durch1 ? 1 : 0),
                   static_cast<int16_t>(k->durch2 ? 1 : 0)};

    m += w.länge * 7.85 * q->hauptA / 1e6;
    w.masse = 2 * m;
    if (!std::isfinite(w.masse) || !std::isfinite(gesamtmasse + w.masse) ||
        std::abs(gesamtmasse + w.masse) > 3.4e38)
        return std::nullopt;

    // The section through d where the record has one; the main section's values that
    // follow the stress points replace them.
    w.q = project::kopftrquerschnitt(q->haupt ? *q->haupt : q->lauf);
    w.q.psikt = q->lauf.psi;
    w.ehskt = q->punkte;
    gesamtmasse = static_cast<float>(gesamtmasse + w.masse);
    return w;
}

}  // namespace torvel::duo
