#include "project/files/Katzsatz.h"

#include "core/Zahltext.h"
#include "project/files/Krandatenfolge.h"

namespace torvel::project {

Katzwerte katzenwerte(const database::Katzdatensatz& r, bool führungsoption, int16_t richtung,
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
    if (führungsoption) {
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

Endanschläge endanschläge(const std::string& pufferstoptxt) {
    const std::size_t punkt = pufferstoptxt.find('.');
    Endanschläge e;
    e.links = core::textzuzahl(pufferstoptxt.substr(0, punkt));
    e.rechts =
        punkt == std::string::npos ? e.links : core::textzuzahl(pufferstoptxt.substr(punkt + 1));
    return e;
}

void katzgruppestellen(std::vector<Katzwerte>& katzen, float rand, const Endanschläge& e,
                       float span) {
    float x = rand + e.links;
    for (Katzwerte& k : katzen) {
        k.radort[1][1] += x;
        k.radort[2][1] += x;
        x += k.katzlänge;
    }
    const float t = span - x - rand - e.rechts;
    for (Katzwerte& k : katzen)
        for (std::size_t achse = 1; achse <= 2; ++achse)
            k.radort[achse][2] = k.radort[achse][1] + t;
}

}  // namespace torvel::project
