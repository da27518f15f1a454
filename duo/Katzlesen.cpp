#include "duo/Katzlesen.h"

#include "core/PathName.h"
#include "database/katzen/Katzdaten.h"
#include "duo/Krandaten.h"

namespace torvel::duo {

namespace {

// One trolley from its record, standing in its direction at the trolley's own origin.
Katzwerte katzeaussatz(const database::Katzdatensatz& r, int16_t krantyp, int16_t richtung,
                       Massensummen& summen) {
    Katzwerte k;
    k.katztyp = r.anordnung;
    auto& ort = k.radort;
    ort[1][1] = r.maße[0];
    ort[2][1] = r.maße[1];
    k.katzL2 = r.maße[1];
    k.katzlänge = ort[1][1] + ort[2][1] + r.maße[2];
    ort[2][1] += ort[1][1];
    k.katzl4 = r.maße[3];
    k.katzL5 = r.maße[4];
    k.katzL6 = r.maße[5];
    k.katzL7 = r.maße[6];
    k.katzl8 = r.maße[7];
    k.KatzL9 = r.maße[8];
    k.katzL10 = r.maße[9];
    const float spur = r.maße[database::spalteSk];
    k.katzraddm = r.maße[database::spalteD];
    k.katzLi = r.maße[database::spalteLi];
    k.katzLa = r.maße[database::spalteLa];

    const auto& q = r.werte;
    k.katzmasse = q[1];
    summen.gesamtkatzmasse += q[1];
    k.katzlam = q[2];
    k.lastwert = q[3];
    const float mh = k.katzlam + q[3];
    k.abwurfmasse = q[4];
    k.fi2 = q[8];
    k.fi2c = q[9];
    k.fi3 = q[10];
    k.fi5ka[1] = q[11];
    k.fi5ka[2] = q[12];
    k.katzwindfläche = q[13];
    // No hoisted mass: no load change to relate to.
    for (int i = 1; i <= 3; ++i)
        k.deltaf[static_cast<std::size_t>(i)] =
            mh != 0 ? static_cast<float>(1000.0 * q[static_cast<std::size_t>(13 + i)] / (mh * 9.81))
                    : 0;
    summen.gesamtlastmasse += mh;

    // Turned: wheels mirrored, second and third group exchanged.
    static constexpr std::array<int, 12> gedreht{4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5};
    for (std::size_t i = 0; i < 12; ++i) {
        const std::size_t w = richtung == 1 ? i + 1 : static_cast<std::size_t>(gedreht[i]);
        k.radlast[w][1] = r.radlasten[i + 1];
    }
    if (krantyp < 3) {
        k.führungsindex = r.führung;
        if (k.führungsindex != 0 && richtung != 1) k.führungsindex = k.führungsindex == 1 ? 2 : 1;
    }
    if (richtung == 2) {
        const float ort1 = ort[1][1];
        ort[1][1] = k.katzlänge - ort[2][1];
        ort[2][1] = k.katzlänge - ort1;
        k.katzl4 = spur - k.katzl4;
        k.katzl8 = k.katzlänge - k.katzl8;
        k.katzL10 = k.katzlänge - k.katzL10;
    }
    for (auto& last : k.radlast) last[2] = last[3] = last[1];
    return k;
}

}  // namespace

std::optional<Katzgruppe> katzlesen(const Datenbankordner& db, const Katzauftrag& a,
                                    Massensummen& summen) {
    const std::size_t punkt = a.pufferstoptxt.find('.');
    const float e1 = eingabezahl(a.pufferstoptxt.substr(0, punkt));
    const float e2 =
        punkt == std::string::npos ? e1 : eingabezahl(a.pufferstoptxt.substr(punkt + 1));

    Massensummen neu = summen;
    Katzgruppe g;
    const auto art =
        a.krantyp < 3 ? database::Katzenart::zweischienen : database::Katzenart::hängekran;
    for (std::size_t k = 0; k < a.katzname.size(); ++k) {
        const std::string& name = a.katzname[k];
        if (!core::isSinglePathComponent(name)) return std::nullopt;
        const auto satz = database::leseKatze(db.katzordner(a.krantyp) / name, art);
        if (!satz) return std::nullopt;
        const int16_t richtung = k < a.katzrichtung.size() ? a.katzrichtung[k] : 1;
        g.katzen.push_back(katzeaussatz(*satz, a.krantyp, richtung, neu));
        g.katzspur = satz->maße[database::spalteSk];
    }
    neu.gesamtmasse += neu.gesamtkatzmasse;
    summen = neu;

    const float rand = a.krantyp == 3 ? 0 : a.ktrbreite / 2;
    float x = rand + e1;
    for (Katzwerte& k : g.katzen) {
        k.radort[1][1] += x;
        k.radort[2][1] += x;
        x += k.katzlänge;
    }
    const float t = a.span - x - rand - e2;
    float M = 0, R = 0;
    for (Katzwerte& k : g.katzen) {
        const auto r = [&k](int w) { return k.radlast[static_cast<std::size_t>(w)][1]; };
        for (int s = 1; s <= 2; ++s)
            k.radort[static_cast<std::size_t>(s)][2] = k.radort[static_cast<std::size_t>(s)][1] + t;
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
