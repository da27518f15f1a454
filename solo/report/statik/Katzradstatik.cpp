#include "solo/report/statik/Katzradstatik.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/Checked.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/report/Katzradlegende.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kombinationstitel.h"
#include "solo/report/statik/Statikzeilen.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::statik {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using statikdruck::umbruch;

namespace {

constexpr int16_t textÜberschrift = 478, textNichterfüllt = 37, textKatzrad = 479;
constexpr int16_t meldungUnvollständig = 21, meldungKeineRaddaten = 246;

// Values W, b_r, r3w of trolley k on the wheels page.
float radmass(const Katzradwerte& w, int k, int i) {
    return w.rad.radmass[static_cast<size_t>(10 * k + i)];
}

bool gleichekatze(const Katzradwerte& w, int i, int j) {
    const auto& r = w.rad;
    return w.räder.katzen[i].katzname == w.räder.katzen[j].katzname &&
           r.radwerkstoff[i] == r.radwerkstoff[j] &&
           (radmass(w, i, 3) == radmass(w, j, 3) || r.kontaktart == 1) &&
           radmass(w, i, 4) == radmass(w, j, 4) && radmass(w, i, 5) == radmass(w, j, 5);
}

}  // namespace

std::optional<Katzradwerte> katzradwertelesen(const Datenbankpfade& db, const fs::path& pathakt,
                                              const fs::path& pathdbmaterial, int16_t krantyp) {
    Katzradwerte w;
    auto r = DsglesenKa(db, pathakt, krantyp, 50);
    if (!r || r->katzen.empty()) return std::nullopt;
    w.räder = *r;
    if (!katzradlesen(pathakt, krantyp, w.rad)) return std::nullopt;
    if (krantyp != 1) {
        int16_t qtyp = 0;
        std::string werkstoff;
        const auto sR = schienenwerkstofflesen(pathakt, pathdbmaterial, qtyp, werkstoff);
        if (!sR) return std::nullopt;
        w.sR = *sR;
    } else {
        w.sR = w.rad.schienenhärte;
    }
    return w;
}

std::array<int16_t, 3> nachweiskatzen(const Katzradwerte& w) {
    std::array<int16_t, 3> n = {0, 1, 2};
    const int anzahl = static_cast<int>(std::min<size_t>(w.räder.katzen.size(), 3));
    for (int i = 1; i < anzahl; ++i)
        if (gleichekatze(w, i, 0)) n[static_cast<size_t>(i)] = 0;
    if (n[1] != 0 && anzahl >= 3 && n[2] != 0 && gleichekatze(w, 2, 1)) n[2] = 1;
    return n;
}

Katzbeschleunigungen katzbeschleunigungen(const Katzradstatikeingaben& e) {
    Katzbeschleunigungen b;
    b.a = e.verz > e.acc ? e.verz : e.acc;
    if (b.a == 0) {
        const float F = std::max(e.fantr, e.fbrems);
        const float m = e.gesamtlastmasse + e.gesamtmasse;
        b.a = m > 0 ? 1000 * F / m : 0.0f;
    }
    if (!e.hallenbetrieb) {
        const auto f =
            project::antriebsbeschleunigung(e.acc, b.a, e.verz, e.fantr, e.fbrems, e.gesamtwindlast,
                                            e.gesamtmasse, e.gesamtlastmasse);
        b.aA = f.a1;
        b.aB = f.a2;
        b.aW = f.a;
    }
    return b;
}

std::optional<project::Katzradkrafttafel> katzradgrundkräfte(const Katzradstatikeingaben& e,
                                                             const Katzradwerte& w, int k,
                                                             float& hebel) {
    const size_t t = static_cast<size_t>(k);
    const auto& R = w.räder.katzen[t].radlast;  // [case][wheel]
    const bool winkel = e.krantyp == 1;
    hebel = winkel ? w.räder.AbstandH : e.ugurtbreite - 2 * e.katzl9[t];
    const float eh = hebel;
    project::Katzradkrafttafel T;
    T.risikowert = e.gammarisk;
    const float summe[4] = {0, R[1][1] + R[1][2], R[2][1] + R[2][2], R[3][1] + R[3][2]};
    if (eh != 0 && (summe[1] == 0 || summe[2] == 0 || summe[3] == 0)) return std::nullopt;
    const float q = 0.625f * e.v3 * e.v3;
    const int n = static_cast<int>(w.räder.katzen.size());
    const float WL = e.calast * q * e.lastwindfläche / 1000 / n;
    const float WK = e.cabrücke * q * e.katzwindfläche[t] / 1000;
    for (int rad = 1; rad <= 2; ++rad) {
        const int r = winkel ? rad : 2 * rad - 1;
        T(r, 1) = R[1][rad];
        T(r, 2) = std::max(R[2][rad], R[3][rad]);
        if (eh != 0) {
            T(r, 3) = static_cast<float>(double(R[1][rad]) * e.katzl7[t] * e.katzmasse[t] / eh /
                                         summe[1] / 1000);
            float c4 = 0;
            for (int j = 2; j <= 3; ++j) {
                const float v =
                    static_cast<float>(double(R[j][rad]) * e.katzl8[t] *
                                       (e.katzlam[t] + e.lastwert[t]) / eh / summe[j] / 1000);
                if (j == 2 || v > c4) c4 = v;
            }
            T(r, 4) = c4;
            if (!e.hallenbetrieb) {
                const int j = R[2][rad] >= R[3][rad] ? 2 : 3;
                T(r, 5) = static_cast<float>(-WK * e.katzl7[t] * R[1][rad] / eh / summe[1] -
                                             WL * e.katzl8[t] * R[j][rad] / eh / summe[j]);
            }
        }
        if (!winkel) {
            T(r + 1, 1) = T(r, 1);
            T(r + 1, 2) = T(r, 2);
            for (int c = 3; c <= 5; ++c) T(r + 1, c) = -T(r, c);
        }
    }
    if (e.katzl10[t] != 0 && !winkel)
        for (int i = 1; i <= 4; ++i)
            for (int c = 1; c <= 5; ++c) T(i, c) = T(i, c) / 2;
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 5; ++c)
            if (!std::isfinite(T(i, c))) return std::nullopt;
    return T;
}

float katzradwiderstand(const Katzradstatikeingaben& e, const Katzradwerte& w, int k) {
    const auto& r = w.rad;
    const bool winkel = e.krantyp == 1;
    const size_t t = static_cast<size_t>(k);
    project::Katzradkontakt c;
    c.kontaktart = r.kontaktart;
    c.toleranzklasse = core::roundAwayTo<int>(core::textzuzahl(r.toleranzklasse)).value_or(0);
    c.lagerung = r.lagerung;
    // The angle trolley's rail takes its own edge radius.
    c.randradius = winkel ? r.radmass[1] : radmass(w, k, 5);
    c.W = radmass(w, k, 3);
    c.b = winkel ? project::winkelkontaktbreite(w.räder.breite, r.radmass[1]) : radmass(w, k, 4);
    c.werkstoff = r.radwerkstoffart[t];
    c.D = w.räder.katzen[t].Dka;
    c.hbwRad = r.radhärte[t];
    c.hbwSchiene = w.sR;
    return project::katzradwiderstand(c);
}

namespace {

class Katzradbeweis {
  public:
    Katzradbeweis(const Katzradstatikeingaben& e, const Katzradwerte& w, Radnachweisziel& z)
        : e_(e), w_(w), z_(z), b_(katzbeschleunigungen(e)) {}

    void beweisen(int k);
    bool versagt() const { return versagt_; }

  private:
    bool rechnen(int k, int16_t g, int16_t p, float s, float& a);
    void tabellenkopf(int k);
    void radköpfe(float xtext, float y, float schritt, float winkel, float plus, float minus) const;
    void nachweiszeile();

    const Katzradstatikeingaben& e_;
    const Katzradwerte& w_;
    Radnachweisziel& z_;
    Katzbeschleunigungen b_;
    project::Katzradkrafttafel T_;
    float FRd_ = 0;
    std::string FRdtext_;
    bool versagt_ = false;
    int kmax_ = 1;
};

// Text 479 at xtext, then per wheel r "L r" at schritt·r + winkel (angle trolley) or
// "L r(+X)" and "L r(-X)" at 2·schritt·r + plus and + minus; on the next line where the text
// reaches the first of them.
void Katzradbeweis::radköpfe(float xtext, float y, float schritt, float winkel, float plus,
                             float minus) const {
    const std::string name = drucktext(textKatzrad) + ":";
    druckexy(xtext, y, name);
    const float erste = e_.krantyp == 1 ? schritt + winkel : 2 * schritt + std::min(plus, minus);
    if (xtext + ausgabe().TextWidth(name) + common::textabstand > erste)
        y = static_cast<float>(ausgabe().CurrentY());
    for (int r = 1; r <= 2; ++r) {
        const std::string L = "L " + std::to_string(r);
        if (e_.krantyp == 1) {
            druckexy(schritt * r + winkel, y, L);
        } else {
            druckexy(2 * schritt * r + plus, y, L + "(+X)");
            druckexy(2 * schritt * r + minus, y, L + "(-X)");
        }
    }
}

void Katzradbeweis::tabellenkopf(int k) {
    auto& a = ausgabe();
    a.setFontSize(14);
    a.Print("");
    a.Print(drucktext(480));
    a.Print(drucktext(46));
    a.Print("");
    a.setFontSize(10);
    radköpfe(30, static_cast<float>(a.CurrentY()), 35, 20, -15, 20);
    const float y1 = static_cast<float>(a.CurrentY());
    for (int n : {42, 43, 44, 45}) a.Print(drucktext(static_cast<int16_t>(n)));
    if (!e_.hallenbetrieb) a.Print(drucktext(66));
    a.setCurrentY(y1);
    const int räder = e_.krantyp == 1 ? 2 : 4;
    for (int c = 1; c <= (e_.hallenbetrieb ? 4 : 5); ++c) {
        const float y = static_cast<float>(a.CurrentY());
        for (int d = 1; d <= räder; ++d) {
            const std::string v = project::radzahl(T_(d, c), "#####0.##0");
            druckexy(static_cast<float>(35 * d + 25 - a.TextWidth(v)), y, v);
        }
        a.setCurrentY(y);
        a.Print("");
    }
    (void)k;
}

bool Katzradbeweis::rechnen(int k, int16_t g, int16_t p, float s, float& a) {
    const project::Hubwerte hub(e_.hub.data(), 3);
    const project::Katzfaktoren fi2(e_.fi2.data(), 3), fi2c(e_.fi2c.data(), 3);
    if (g == 1 && p == 1) {
        project::kombiA1Katzrad(k, T_, fi2, e_.fi5kr, e_.fipos, int(s), e_.acc, 0, 0);
        a = e_.acc * s;
    } else if (g == 1 && p == 3) {
        project::kombiA3Katzrad(T_, k, e_.fi5kr, e_.fipos, hub, kmax_, int(s), b_.a, 0, 0);
        a = s * b_.a;
    } else if (g == 2 && p == 1) {
        a = b_.aA * s;
        project::kombiB1Katzrad(k, T_, fi2, e_.fi5kr, e_.fipos, a);
    } else if (g == 2 && p == 3) {
        a = s * b_.aW;
        project::kombiB3Katzrad(k, T_, e_.fi5kr, e_.fipos, hub, a);
    } else if (g == 3 && p == 1 && e_.fi2c[static_cast<size_t>(k)] != 0) {
        project::kombiC1Katzrad(k, T_, fi2c);
        a = 0;
    } else if (g == 3 && p == 3) {
        project::kombiC3Katzrad(k, T_, e_.hallenbetrieb, fi2, e_.fi5kr, e_.fstatpl, 0, 1);
        a = 0;
    } else if (g == 3 && p == 4) {
        const double m = e_.gesamtlastmasse * double(e_.fdynpl) + e_.gesamtmasse;
        const float aT =
            m != 0 ? static_cast<float>((e_.gesamtmasse + e_.gesamtlastmasse) * b_.a / m) : 0.0f;
        a = s * aT;
        project::kombiC3Katzrad(k, T_, e_.hallenbetrieb, fi2, e_.fi5kr, e_.fdynpl, a, 2);
    } else if (g == 3 && p == 5) {
        a = -s * e_.beschleunigungprad;
        project::kombiC4Katzrad(T_, e_.starreführung, a, e_.fi7);
    } else if (g == 3 && p == 7) {
        a = -s * e_.notverz;
        project::kombiC6Katzrad(T_, k, e_.fi5kr, hub, a);
    } else if (g == 3 && p == 8) {
        project::kombiC7Katzrad(T_, e_.fiL);
        a = 0;
    } else {
        return false;
    }
    return true;
}

void Katzradbeweis::nachweiszeile() {
    auto& a = ausgabe();
    a.setFontSize(12);
    radköpfe(15, static_cast<float>(a.CurrentY()), 25, 15, -10, 15);
    bool versagt = false;
    project::Berichtslauf ohne;
    project::Berichtslauf& lauf = z_.lauf ? *z_.lauf : ohne;
    const size_t vorher = lauf.fehlerliste.size();
    project::katzradnachweiszeile(T_, e_.krantyp == 1 ? 2 : 4, FRd_, FRdtext_, versagt, lauf,
                                  static_cast<float>(a.CurrentY()));
    if (versagt) versagt_ = true;
    if (lauf.fehlerliste.size() != vorher) z_.nachweisnichterfüllt = true;
}

void Katzradbeweis::beweisen(int k) {
    float hebel = 0;
    const auto T = katzradgrundkräfte(e_, w_, k, hebel);
    if (!T) {
        // A trolley whose wheel loads sum to 0 cannot share its forces.
        project::rotdrucken(common::messagetextlesen(meldungUnvollständig));
        versagt_ = true;
        return;
    }
    T_ = *T;
    tabellenkopf(k);
    FRd_ = katzradwiderstand(e_, w_, k);
    FRdtext_ = project::radzahl(FRd_, "####0.0#");
    const size_t t = static_cast<size_t>(k);
    project::katzradkombinationen(
        !e_.hallenbetrieb, hebel != 0, [&](int16_t g, int16_t p, float s) {
            float acc = 0;
            if (!rechnen(k, g, p, s, acc)) return false;
            project::Titelwerte titel;
            titel.gruppe = g;
            titel.nummer = p;
            titel.vorzeichen = static_cast<int16_t>(s);
            titel.beschleunigung = g == 2 ? b_.aW : g == 1 && p == 1 ? e_.acc : b_.a;
            titel.acc = e_.acc;
            titel.verz = e_.verz;
            titel.accwind = b_.aA;
            titel.verzwind = b_.aB;
            titel.c4text = 70;
            titel.c4kopf = "C4 ";
            project::kombinationstitel(titel);
            project::Katzradfaktoren f;
            f.fi2 = e_.fi2[t];
            f.fi2c = e_.fi2c[t];
            f.fi5 = e_.fi5kr;
            f.fi5ka = e_.hub[t].fi5ka[1];
            f.fipos = e_.fipos;
            f.fiL = e_.fiL;
            f.fi7 = e_.fi7;
            f.acc = acc;
            f.risikowert = e_.gammarisk;
            project::faktorenlegendekatzrad(g, p, "", f);
            nachweiszeile();
            return true;
        });
}

}  // namespace

void katzradstatikausgabe(const Katzradstatikeingaben& e, const std::optional<Katzradwerte>& w,
                          Radnachweisziel& ziel) {
    auto& a = ausgabe();
    umbruch(100);
    a.setScaleLeft(-18);
    a.setFontSize(8);
    a.Print("");
    a.setFontSize(20);
    a.Print(drucktext(textÜberschrift));
    bool versagt = false;
    if (!w) {
        a.setFontSize(12);
        project::rotdrucken(common::messagetextlesen(meldungUnvollständig));
        versagt = true;
    } else {
        const auto n = nachweiskatzen(*w);
        const int anzahl = static_cast<int>(std::min<size_t>(w->räder.katzen.size(), 3));
        umbruch(220);
        Katzradbeweis beweis(e, *w, ziel);
        const auto überschrift = [&](int i) {
            a.Print(drucktext(87) + " T" + std::to_string(i + 1) + " " +
                    w->räder.katzen[static_cast<size_t>(i)].katzname);
        };
        for (int k = 0; k < anzahl; ++k) {
            a.setFontSize(16);
            a.Print("");
            if (n[static_cast<size_t>(k)] == k) überschrift(k);
            if (k == 0 && anzahl > 1 && n[1] == 0) überschrift(1);
            if (k == 0 && anzahl > 2 && n[2] == 0) überschrift(2);
            if (k == 1 && anzahl > 2 && n[2] == 1) überschrift(2);
            if (w->rad.radhärte[static_cast<size_t>(k)] == 0) {
                a.Print(common::messagetextlesen(meldungKeineRaddaten));
                continue;
            }
            if (n[static_cast<size_t>(k)] != k) continue;
            beweis.beweisen(k);
        }
        versagt = beweis.versagt();
    }
    if (!versagt) return;
    ziel.nachweisnichterfüllt = true;
    if (ziel.lauf)
        ziel.lauf->fehlereintragen(drucktext(textÜberschrift) + ": " + drucktext(textNichterfüllt));
}

void Katzradstatik(const Datenbankpfade& db, const fs::path& pathakt,
                   const fs::path& pathdbmaterial, const Katzradstatikeingaben& e,
                   Radnachweisziel& ziel) {
    katzradstatikausgabe(e, katzradwertelesen(db, pathakt, pathdbmaterial, e.krantyp), ziel);
}

}  // namespace torvel::solo::statik
