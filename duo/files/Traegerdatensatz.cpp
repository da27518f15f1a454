/*
 * Builds the data record of a girder from its file as already read, and derives the rail name and
 * the weight per metre from it. The head's code picks the rolled or the plated setter for the
 * inputs; ergebnissetzen then adds the engine's results for both. The steps at the end depend on
 * each other: schiene needs the stored rail width and its sign, and metergewicht needs the area
 * from the results together with the rail name and rail area that schiene has set.
 */
#include "duo/files/Traegerdatensatz.h"

#include <algorithm>
#include <cmath>

#include "core/FileBytes.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t maxpunkte = 17;

void walzsetzen(Trägerdatensatz& d, const Girderdatei& girder) {
    const core::Walzträgersatz& s = girder.walz.satz;
    const auto zahl = [](const std::string& w) { return core::girderzahl(w); };
    d.H = zahl(s.profil[0]);
    d.B = zahl(s.profil[1]);
    d.S = zahl(s.profil[2]);
    d.T = girder.ogurtdicke.walz;
    d.R = zahl(s.profil[4]);
    if (core::walzprofilMitSchiene(d.c)) {
        d.hr = zahl(s.schiene[0]);
        d.br = zahl(s.schiene[1]);
    }
    // Pointers in the order the file stores the lower profile, so the loop can fill the members by
    // index.
    float* const unten[] = {&d.RU, &d.HL, &d.BU, &d.SU, &d.TU};
    if (s.unterprofil())
        for (std::size_t i = 0; i < 5; ++i) *unten[i] = zahl(s.unten[i]);
    d.profil = s.typ;
    d.m[0] = s.werkstoff[0];
    if (s.unterprofil()) {
        d.m[1] = s.werkstoff[1];
    } else {
        // Without a lower profile the upper one supplies both flanges. B and T must be set by now,
        // and TU later serves as the reference for ZS.
        d.BU = d.B;
        d.TU = d.T;
    }
}

int16_t ganz(const std::string& feld) {
    // Values beyond 16 bits stop at the limit instead of wrapping: 40000 gives 32767.
    return static_cast<int16_t>(std::clamp(core::girderganz(feld), -32768, 32767));
}

void steifensetzen(Trägerdatensatz& d, const core::Girdersatz& s) {
    for (std::size_t i = 1; i <= s.steifen.size(); ++i) {
        const core::Girdersatz::Steife& st = s.steifen[i - 1];
        const auto setze = [&](std::size_t u, int16_t art) {
            d.stindex[u] = art;
            d.sth[u] = ganz(st.werte[0]);
            d.stl1[u] = ganz(st.werte[1]);
            d.stl2[u] = ganz(st.werte[2]);
            d.stdi[u] = ganz(st.werte[3]);
        };
        if (core::überUntergurtkästen(d.c)) {
            // Here the slot is the place in the file and the stored number becomes its index. In
            // the other types the slot follows from the stored number itself.
            if (i <= 5) setze(i, static_cast<int16_t>(std::clamp(st.k, -32768, 32767)));
            continue;
        }
        // One stiffener of each symmetric pair is stored: 1 stands for 1 and 2, 3 for 3 and 4.
        const int j = st.k;
        if (j < 1 || j > 5) continue;
        const int bis = j == 1 || j == 3 ? j + 1 : j;
        // A stored 3 fills slots 3 and 4 with the same sizes but with the indexes 3 and 4; 5
        // stands alone.
        for (int u = j; u <= bis; ++u) setze(static_cast<std::size_t>(u), static_cast<int16_t>(u));
    }
}

void plattesetzen(Trägerdatensatz& d, const Girderdatei& girder) {
    const core::Girdersatz& s = girder.kasten.satz;
    const auto zahl = [](const std::string& w) { return core::girderzahl(w); };
    const core::Querschnittscode c = d.c;
    d.TO = girder.ogurtdicke.kasten;
    for (const auto& [ziel, w] : {std::pair{&d.BO, &s.BO},
                                  {&d.BU, &s.BU},
                                  {&d.TU, &s.TU},
                                  {&d.HS, &s.HS},
                                  {&d.TS1, &s.TS1},
                                  {&d.AS, &s.AS}})
        *ziel = zahl(*w);
    if (core::überUntergurtkästen(c)) {
        d.TS2 = zahl(s.TS2);
        d.k = static_cast<int16_t>(s.mittragend);
    }
    if (core::hProfilObergurt(c)) d.hw = s.hwert;
    if (core::zweizellig(c)) {
        float* const zelle[] = {&d.BO3, &d.TO3, &d.HS3, &d.TS3, &d.AS3};
        for (std::size_t i = 0; i < 5; ++i) *zelle[i] = zahl(s.zelle[i]);
    }
    steifensetzen(d, s);
    d.td = zahl(s.boxen[0]);
    d.sd = zahl(s.boxen[1]);
    if (core::überUntergurtkästen(c)) {
        d.hr = zahl(s.boxen[2]);
        d.br = zahl(s.boxen[3]);
    }
    d.a2 = zahl(s.boxen[4]);
    d.au = zahl(s.boxen[5]);
    d.e15 = zahl(s.boxen[7]);
    if (core::überUntergurtkästen(c)) {
        d.a1 = zahl(s.boxen[8]);
        for (std::size_t i = 0; i < 4; ++i) d.m[i] = s.werkstoff[i];
        if (core::zweizellig(c)) {
            d.m[7] = s.zellwerkstoff[0];
            d.m[8] = s.zellwerkstoff[1];
        }
        d.e18 = zahl(s.naht);
    } else {
        // These types store two materials, which go to slots 1 and 2; slots 0 and 3 keep their
        // defaults.
        d.m[1] = s.werkstoff[0];
        d.m[2] = s.werkstoff[1];
    }
    if (!s.fy.empty()) d.fynaht = zahl(s.fy);
    d.durchgeschweißt = static_cast<int16_t>(s.durchgeschweißt);
    d.doppelkehlnaht = static_cast<int16_t>(s.doppelkehlnaht);
    if (!core::überUntergurtkästen(c)) {
        d.zq = s.güte;
        d.gsm = s.gammasm;
    }
    if (core::hProfilObergurt(c)) {
        d.Htext1 = s.htext[0];
        d.Htext2 = s.htext[1];
        d.m[4] = s.htext[2];
    }
}

template <class Satz>
void ergebnissetzen(Trägerdatensatz& d, const Satz& s) {
    d.name = s.name;
    // A file without results still gives a usable record: the name is set and the result values
    // keep their defaults.
    if (s.werte.size() < 9) return;
    float* const werte[] = {&d.A, &d.AY, &d.AZ, &d.IT, &d.IY, &d.IZ, &d.YS, &d.ZS, &d.psi};
    for (std::size_t i = 0; i < 9; ++i) *werte[i] = core::girderzahl(s.werte[i]);
    if (s.werte.size() == 11) {
        // Eleven values mean that the shear centre is stored as a pair of its own and ZS with the
        // opposite sign: -350 becomes 350. With nine values the shear centre is taken to be at YS
        // and ZS.
        d.ZS = -d.ZS;
        d.YM = core::girderzahl(s.werte[9]);
        d.ZM = core::girderzahl(s.werte[10]);
    } else {
        d.YM = d.YS;
        d.ZM = d.ZS;
    }
    for (std::size_t i = 1; i <= 5; ++i)
        d.st0[i] = static_cast<int16_t>(std::clamp(s.arten[i - 1], -32768, 32767));
    for (const auto& p : s.punkte) {
        if (d.punkte.size() >= maxpunkte) break;
        std::array<float, 7> punkt{};
        for (std::size_t i = 0; i < 7; ++i) punkt[i] = core::girderzahl(p[i]);
        d.punkte.push_back(punkt);
    }
}

void schiene(const fs::path& pathtext, Trägerdatensatz& d) {
    const auto werte = [&] { return project::leseASchiene(pathtext, d.ASchieneT); };
    if (d.gewalzt()) {
        if (!core::walzprofilMitSchiene(d.c) || d.br >= 0) return;
        // A width of -100 gives the list name "A100". The width itself stays negative for rolled
        // girders, because metergewicht recognises the listed rail by that sign.
        d.ASchieneT = "A" + core::numberTextSingle(-d.br);
        if (const auto w = werte()) d.schienenfläche = project::schienenwert(*w, 6);
        return;
    }
    if (core::untergurtkastenOderKeiner(d.c)) return;
    d.ASchieneT = "A-Sch";
    if (d.br >= 0) return;
    // For boxes the width is made positive; from here on a name other than "A-Sch" marks the
    // listed rail. If the list can't supply it, foot width and area keep their defaults.
    d.br = -d.br;
    d.ASchieneT = "A" + core::numberTextSingle(d.br);
    if (const auto w = werte()) {
        d.bschfuss = project::schienenwert(*w, 5);
        d.schienenfläche = project::schienenwert(*w, 6);
    }
}

// With lengths in mm the result is in kg/m: an area of 20000 gives 157. For boxes a rail is added
// only if k is 0, as a rectangle for "A-Sch" and by its list area otherwise. Diaphragms count with
// their mean width and their number per metre: HS 1000, AS 500, no web slope, td 6 and sd 2000 add
// 11.775.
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
    return trägerdatensatzlesen(girderdateilesen(core::readFileBytes(datei)), pathtext, heute);
}

std::optional<Trägerdatensatz> trägerdatensatzlesen(const std::optional<Girderdatei>& girder,
                                                    const fs::path& pathtext, int32_t heute) {
    if (!girder) return std::nullopt;
    Trägerdatensatz d;
    // The caller's date stands unless the file holds a readable one.
    d.datum = heute;
    {
        // The code and the web angle at the head tell the layout that follows.
        const core::Girderkopf& kopf = girder->kopf;
        if (!kopf.code || !kopf.winkel) return std::nullopt;
        const auto c0 = core::girderfeldganz(*kopf.code);
        const auto alfa = core::girderfeldzahl(*kopf.winkel);
        if (!c0 || !alfa) return std::nullopt;
        d.alfa = *alfa;
        // The sign tells the rail's side and the amount the type: -7 gives false and 7. The code
        // must be set before gewalzt is asked below.
        d.schieneinnen = *c0 >= 0;
        d.c = static_cast<int16_t>(std::abs(*c0));
    }
    // Both layouts by the one description of their file.
    const auto setzen = [&d](const auto& lesung, auto&& eingabe) {
        // A file that stops before this stage lacks inputs and gives no record; one that stops
        // later is accepted with what it holds.
        if (lesung.stand < core::Girderstand::bearbeiter) return false;
        eingabe();
        if (lesung.stand >= core::Girderstand::datum)
            if (const auto z = core::girderdatum(lesung.satz.datum)) d.datum = *z;
        ergebnissetzen(d, lesung.satz);
        return true;
    };
    const bool gelesen = d.gewalzt() ? setzen(girder->walz, [&] { walzsetzen(d, *girder); })
                                     : setzen(girder->kasten, [&] { plattesetzen(d, *girder); });
    if (!gelesen) return std::nullopt;
    schiene(pathtext, d);
    metergewicht(d);
    // The engine measures ZS from the middle of the bottom flange.
    d.bezug = d.TU;
    return d;
}

}  // namespace torvel::duo
