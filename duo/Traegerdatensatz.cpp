#include "duo/Traegerdatensatz.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "duo/Feldleser.h"
#include "project/Schienenliste.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t maxpunkte = 17;

void gewalztlesen(Feldleser& l, Trägerdatensatz& d) {
    for (float* wert : {&d.H, &d.B, &d.S, &d.T, &d.R}) l.zahl(*wert);
    if (d.c == 103) {
        l.zahl(d.hr);
        l.zahl(d.br);
    }
    if (d.c == 110)
        for (float* wert : {&d.RU, &d.HL, &d.BU, &d.SU, &d.TU}) l.zahl(*wert);
    if (d.c == 102) l.überspringe(2);
    l.überspringe(3);
    l.text(d.profil);
    l.text(d.m[0]);
    if (d.c == 110) l.text(d.m[1]);
    if (d.c != 103) l.überspringe(1);
    if (d.c != 110) {
        d.BU = d.B;
        d.TU = d.T;
    }
}

void steifenlesen(Feldleser& l, Trägerdatensatz& d, int16_t n) {
    for (int16_t i = 1; i <= n; ++i) {
        std::array<int16_t, 5> w{};
        for (int16_t& wert : w) l.ganz(wert);
        if (d.c > 10) {
            if (i > 5) continue;
            const auto s = static_cast<std::size_t>(i);
            d.stindex[s] = w[0];
            d.sth[s] = w[1];
            d.stl1[s] = w[2];
            d.stl2[s] = w[3];
            d.stdi[s] = w[4];
            continue;
        }
        // One stiffener of each symmetric pair is stored: 1 stands for 1 and 2, 3 for 3 and 4.
        const int16_t j = w[0];
        if (j < 1 || j > 5) continue;
        const int16_t bis = j == 1 || j == 3 ? static_cast<int16_t>(j + 1) : j;
        for (int16_t s = j; s <= bis; ++s) {
            const auto u = static_cast<std::size_t>(s);
            d.stindex[u] = s;
            d.sth[u] = w[1];
            d.stl1[u] = w[2];
            d.stl2[u] = w[3];
            d.stdi[u] = w[4];
        }
    }
}

bool plattelesen(Feldleser& l, Trägerdatensatz& d) {
    const int c = d.c;
    for (float* wert : {&d.BO, &d.TO, &d.BU, &d.TU, &d.HS, &d.TS1, &d.AS}) l.zahl(*wert);
    if (c > 10) {
        l.zahl(d.TS2);
        l.ganz(d.k);
        if (d.k == 1) l.überspringe(3);
    }
    if (c > 110 && c < 120)
        for (std::string& t : d.hw) l.text(t);
    if (c > 300)
        for (float* wert : {&d.BO3, &d.TO3, &d.HS3, &d.TS3, &d.AS3}) l.zahl(*wert);
    int16_t n = 0;
    l.ganz(n);
    if (n < 0) return false;
    steifenlesen(l, d, n);
    l.zahl(d.td);
    l.zahl(d.sd);
    if (c > 10) {
        l.zahl(d.hr);
        l.zahl(d.br);
    }
    if (c < 10) l.überspringe(2);
    l.zahl(d.a2);
    l.zahl(d.au);
    l.überspringe(1);
    l.zahl(d.e15);
    if (c > 10) {
        l.zahl(d.a1);
        for (std::size_t i = 0; i < 4; ++i) l.text(d.m[i]);
        if (c > 300) {
            l.text(d.m[7]);
            l.text(d.m[8]);
        }
        l.zahl(d.e18);
    } else {
        l.text(d.m[1]);
        l.text(d.m[2]);
    }
    if (c != 10) {
        float w = 0;
        l.zahl(w);
        if (w < 0) {
            d.fynaht = -w;
            l.ganz(d.durchgeschweißt);
        } else {
            d.durchgeschweißt = static_cast<int16_t>(core::roundHalfEven(w));
        }
        l.ganz(d.doppelkehlnaht);
    }
    if (c < 10) {
        l.text(d.zq);
        l.text(d.gsm);
    }
    if (c > 110 && c < 120) {
        l.text(d.Htext1);
        l.text(d.Htext2);
        l.text(d.m[4]);
    }
    return true;
}

void ergebnislesen(Feldleser& l, Trägerdatensatz& d) {
    l.text(d.name);
    l.überspringe(2);
    for (float* wert : {&d.A, &d.AY, &d.AZ, &d.IT, &d.IY, &d.IZ, &d.YS, &d.ZS, &d.psi})
        l.zahl(*wert);
    if (d.ZS < 0) {
        d.ZS = -d.ZS;
        l.zahl(d.YM);
        l.zahl(d.ZM);
    } else {
        d.YM = d.YS;
        d.ZM = d.ZS;
    }
    for (std::size_t i = 1; i <= 5; ++i) l.ganz(d.st0[i]);
    while (!l.atEnd() && d.punkte.size() < maxpunkte) {
        std::array<float, 7> p{};
        for (float& wert : p) l.zahl(wert);
        d.punkte.push_back(p);
    }
}

void schiene(const fs::path& pathtext, Trägerdatensatz& d) {
    const auto werte = [&] { return project::leseASchiene(pathtext, d.ASchieneT); };
    if (d.gewalzt()) {
        if (d.c != 103 || d.br >= 0) return;
        d.ASchieneT = "A" + core::numberTextSingle(-d.br);
        if (const auto w = werte()) d.schienenfläche = project::schienenwert(*w, 6);
        return;
    }
    if (d.c < 10) return;
    d.ASchieneT = "A-Sch";
    if (d.br >= 0) return;
    d.br = -d.br;
    d.ASchieneT = "A" + core::numberTextSingle(d.br);
    if (const auto w = werte()) {
        d.bschfuss = project::schienenwert(*w, 5);
        d.schienenfläche = project::schienenwert(*w, 6);
    }
}

void metergewicht(Trägerdatensatz& d) {
    constexpr float dichte = 7.85f, grad = 0.0174533f;
    float m = d.A * dichte / 1000;
    if (d.gewalzt()) {
        if (d.br < 0) m += d.schienenfläche * dichte / 1000;
        d.metergewicht = m;
        return;
    }
    if (d.k == 0) {
        if (d.ASchieneT == "A-Sch")
            m += d.hr * d.br * dichte / 1000;
        else
            m += d.schienenfläche * dichte / 1000;
    }
    // No diaphragm spacing: no diaphragms.
    if (d.sd != 0)
        m += d.HS * (d.AS + d.HS * std::tan(d.alfa * grad)) * d.td * (1000 / d.sd) * dichte /
             1000000;
    d.metergewicht = m;
}

}  // namespace

std::optional<Trägerdatensatz> trägerdatensatzlesen(const fs::path& datei, const fs::path& pathtext,
                                                    int32_t heute) {
    Feldleser l(datei);
    Trägerdatensatz d;
    int16_t c0 = 0;
    if (!l.ganz(c0) || !l.zahl(d.alfa)) return std::nullopt;
    d.schieneinnen = c0 >= 0;
    d.c = static_cast<int16_t>(std::abs(c0));
    if (d.gewalzt())
        gewalztlesen(l, d);
    else if (!plattelesen(l, d))
        return std::nullopt;
    l.überspringe(1);  // editor
    if (!l.ok()) return std::nullopt;

    l.nachsichtig();
    d.datum = heute;
    std::string datum;
    if (l.text(datum))
        if (const auto z = datumzahl(datum)) d.datum = *z;
    ergebnislesen(l, d);
    schiene(pathtext, d);
    metergewicht(d);
    // The engine measures ZS from the middle of the bottom flange.
    d.bezug = d.TU;
    return d;
}

}  // namespace torvel::duo
