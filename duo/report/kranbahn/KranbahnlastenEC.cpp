#include "duo/report/kranbahn/KranbahnlastenEC.h"

#include <stdexcept>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "duo/report/kranbahn/Bahnlastbilder.h"
#include "duo/report/kranbahn/Bahnlastklassen.h"
#include "platform/Drawing.h"
#include "project/report/Bahnlasttabellen.h"

namespace torvel::duo::kranbahn {

using core::Krantyp;

using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::lastzahl;
using project::rechtsbündigbei;

namespace {

float aktuell() { return static_cast<float>(ausgabe().CurrentY()); }

class Kapitel {
  public:
    Kapitel(Berichtszustand& z, int16_t fall1, int16_t anzahlkatzen, const Kranbahnwerte& w)
        : z_(z),
          w_(w),
          fall1_(fall1),
          katzen_(anzahlkatzen),
          typ_(z.kranform()),
          n_(typ_ == Krantyp::zweiträgerAchtrad ? 8 : 4) {}

    void drucken() {
        float y = 0;
        if (fall1_ == 1) common::seitenumbruch(20, y);
        endstab_ = core::hängekran(typ_) && z_.statusvektor[7] ? 1 : 0;
        faktoren();
        überschrift();
        if (fall1_ == 0) erstesblatt();
        senkrechtelasten();
        horizontallasten();
        schräglauf();
        führungsnote();
        if (fall1_ == 1 && hakenlast()) schlussnote();
    }

  private:
    bool da(int g) const { return g <= katzen_; }
    // Dead load on the hook worth noting; a factor of 0.05 as held (single) is not above it.
    bool hakenlast() const { return w_.LAMFaktorMW > 0.05f; }
    float last(int j, int k) const {
        return w_.radlast[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
    }
    // Hoist component of trolley g at A1 (a2 false) or A2 in sub-position s.
    static int hub(int g, bool a2, int s) { return 2 * g + (a2 ? 7 : 0) + s; }
    float y(int k, int j, int i) const {
        return w_.ykraft[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]
                        [static_cast<std::size_t>(i)];
    }

    void faktoren() {
        fi1_ = 1.1f;
        fi5_ = w_.fi5kr;
        fi7_ = w_.fi7kr;
        const project::Katzfaktoren k = project::katzfaktoren(w_.fi2, w_.fi3, katzen_);
        fi2_ = k.fi2;
        fi3_ = k.fi3;
    }

    void überschrift() { y_ = project::bahnaktionskopf(fall1_, hakenlast()); }

    void erstesblatt() {
        auto& a = ausgabe();
        project::Bahnlastbasis b;
        bdlesenbahnlasten(z_, b);
        float L = b.span;
        if (core::hängekran(typ_)) L = L - w_.kragarm1 - w_.kragarm2;
        std::string s, c;
        sklassentextbahn(z_, s, w_.LAMFaktorMW);
        cklassentext(z_, c);
        project::klassenkasten(y_, s, c);
        project::faktorentabelle(y_ + 21, fi2_, fi3_, fi5_, fi7_);

        const float y = project::lastbildzeile();
        project::planbei(y, [&] {
            zeichneradlastbild(typ_, w_.führung, w_.radstand, w_.führungsmass, endstab_);
        });
        a.setCurrentY(y + 37);
        a.Print();
        project::längenzeilen(typ_ == Krantyp::zweiträgerAchtrad ? 30 : 50, L, w_.radstand,
                              typ_ == Krantyp::zweiträgerAchtrad, w_.radstand1, w_.führung != 0,
                              w_.führungsmass, w_.hakenanfahrmass[1], w_.hakenanfahrmass[2]);
        fi1_ = fi2_ = fi3_ = fi5_ = fi7_ = 1;
    }

    // Hoist share H(j) of wheel j at A1 or A2 in sub-position s.
    float hubanteil(int j, bool a2, int s) const {
        float h = 0;
        for (int g = 1; g <= 3; ++g)
            if (da(g)) h += last(j, hub(g, a2, s));
        return h;
    }
    float qh(int j, bool a2, int s) const {
        return hubanteil(j, a2, s) * fi2_ * (1 + w_.LAMFaktorMW);
    }
    float qc(int j, bool a2, int s) const {
        return fi1_ * (last(j, 0) + last(j, a2 ? 8 : 1) - w_.LAMFaktorMW * hubanteil(j, a2, s));
    }

    // Trial sum of the wheels von..bis at A1 or A2 in sub-position s.
    float probe(int von, int bis, bool a2, int s) const {
        float eigen = 0, hublast = 0;
        for (int j = von; j <= bis; ++j) eigen += last(j, 0) + last(j, a2 ? 8 : 1);
        for (int g = 1; g <= 3; ++g)
            if (da(g))
                for (int j = von; j <= bis; ++j) hublast += last(j, hub(g, a2, s));
        return fi1_ * eigen + fi2_ * hublast;
    }

    // The governing sub-position of the max rail at A1 (rail 1) or A2 (rail 2).
    int unterposition(bool a2) const {
        const int b = a2 ? n_ / 2 : 0, breite = n_ / 4;  // one wheel, or a pair of eight
        const int e1 = b + 1, e2 = b + 1 + breite;
        const float T1 = probe(e1, e1 + breite - 1, a2, 0), T2 = probe(e1, e1 + breite - 1, a2, 1);
        const float T3 = probe(e2, e2 + breite - 1, a2, 0), T4 = probe(e2, e2 + breite - 1, a2, 1);
        if (T1 > T2 && T1 > T4) return 0;
        if (T2 > T1 && T2 > T3) return 1;
        return T3 > T4 ? 0 : 1;
    }

    void senkrechtelasten() {
        sA1_ = unterposition(false);
        sA2_ = unterposition(true);
        if (typ_ == Krantyp::zweiträgerAchtrad)
            tabelle8();
        else
            tabelle4();
    }

    void tabelle4() {
        auto& a = ausgabe();
        const float t = aktuell() + 3;
        project::Radlasten4 q;
        for (int j = 1; j <= 4; ++j) {
            const auto i = static_cast<std::size_t>(j - 1);
            q.qhA1[i] = qh(j, false, sA1_);
            q.qcA1[i] = qc(j, false, sA1_);
            q.qhA2[i] = qh(j, true, sA2_);
            q.qcA2[i] = qc(j, true, sA2_);
        }
        project::radlasttabelle4(t, q, core::hängekran(typ_));
        if (core::hängekran(typ_)) {
            a.setCurrentY(t + 65);
            a.Print("   " + drucktext(375));
        }
        a.setCurrentY(t + (core::hängekran(typ_) ? 64 : 56) + 1);
        a.Print();
    }

    void tabelle8() {
        auto& a = ausgabe();
        const float y0 = aktuell() + 3;
        project::dick();
        a.Box(0, y0, 175, y0 + 64);
        project::dünn();
        for (int i = 1; i <= 7; ++i) a.Line(40, y0 + 8.0f * i, 175, y0 + 8.0f * i);
        for (float h : {16.0f, 32.0f, 48.0f}) a.Line(0, y0 + h, 40, y0 + h);
        for (float x : {40.0f, 73.75f, 107.5f, 141.25f}) a.Line(x, y0, x, y0 + 64);
        const float y = y0 + 1;
        druckexy(1, y + 1, drucktext(14));
        druckexy(5, y + 7, " (Pos.A1)");
        druckexy(1, y + 20, drucktext(16));
        druckexy(1, y + 33, drucktext(14));
        druckexy(5, y + 39, " (Pos.A2)");
        druckexy(1, y + 52, drucktext(18));
        static constexpr const char* name[] = {" Qc1.%max", " Qc2.%min", " Qh1.%max", " Qh2.%min",
                                               " Qc1.%min", " Qc2.%max", " Qh1.%min", " Qh2.%max"};
        float nachQh = 0;
        for (int m = 1; m <= 4; ++m) {
            const float links = 40 + 33.75f * (m - 1), rechts = 33.75f * m + 39;
            for (int r = 0; r < 8; ++r) {
                std::string text = name[r];
                text.replace(text.find('%'), 1, std::to_string(m));
                druckexy(links, y0 + 8.0f * r + 0.5f, text);
            }
            const auto wert = [&](int r, float v) {
                rechtsbündigbei(rechts, y0 + 8.0f * r + 0.5f, lastzahl(v));
            };
            wert(2, qh(m, false, sA1_));
            wert(3, qh(m + 4, false, sA1_));
            wert(0, qc(m, false, sA1_));
            wert(1, qc(m + 4, false, sA1_));
            wert(6, qh(m, true, sA2_));
            wert(7, qh(m + 4, true, sA2_));
            nachQh = aktuell();
            wert(4, qc(m, true, sA2_));
            wert(5, qc(m + 4, true, sA2_));
        }
        a.setCurrentY(nachQh);
    }

    void horizontallasten() {
        auto& a = ausgabe();
        const int16_t hlfall = w_.fantr >= w_.fbrems ? 1 : 2;
        float y = project::horizontalkopf(fall1_, hlfall);
        if (fall1_ == 0)
            for (int16_t richtung : {1, 2})
                project::planbei(y + 46.0f * static_cast<float>(richtung - 1), [&] {
                    zeichnehorizontalkraftbild(typ_, richtung, hlfall, w_.führung, w_.radstand,
                                               w_.führungsmass, endstab_);
                });
        a.setFontSize(12);
        if (fall1_ == 0) y += 92;
        project::hltabelle(y, fi5_ * (hlfall == 1 ? w_.fantr : w_.fbrems));
        project::hbtabelle(fi7_ * w_.pufferkr1991[1], fi7_ * w_.pufferkr1991[2]);
        querkräfte(hlfall);
    }

    void querkräfte(int16_t hlfall) {
        if (w_.radstand == 0) throw std::domain_error("wheel base 0");
        const float MA = hlfall == 1 ? -w_.mdreh[2] / w_.radstand : w_.mdreh[4] / w_.radstand;
        const float MB = hlfall == 1 ? w_.mdreh[1] / w_.radstand : -w_.mdreh[3] / w_.radstand;
        float R = 0, R1 = 0, R2 = 0;
        for (int j = 1; j <= n_; ++j) R += last(j, 0) + last(j, 1);
        for (int g = 1; g <= 3; ++g)
            if (da(g))
                for (int j = 1; j <= n_; ++j) R += last(j, 2 * g);
        for (int j = 1; j <= n_ / 2; ++j) {
            R1 += last(j, 0) + last(j, 1);
            for (int g = 1; g <= 3; ++g)
                if (da(g)) R1 += last(j, hub(g, false, sA1_));
        }
        for (int j = n_ / 2 + 1; j <= n_; ++j) {
            R2 += last(j, 0) + last(j, 8);
            for (int g = 1; g <= 3; ++g)
                if (da(g)) R2 += last(j, hub(g, true, sA2_));
        }
        if (R == 0) throw std::domain_error("no wheel load");
        const float xi1 = R1 / R, xi2 = R2 / R;
        project::httabelle({xi1 * MA * fi5_, (1 - xi1) * MA * fi5_},
                           {(1 - xi2) * MB * fi5_, xi2 * MB * fi5_}, 15, 17);
    }

    // The picture and the tables name S at one rail; with wheel flanges either rail's flange
    // can guide, and the proofs take both.
    void führungsnote() {
        if (w_.führung != 0) return;
        auto& a = ausgabe();
        float y = 0;
        common::seitenumbruch(265, y);
        a.setFontSize(9);
        druckexy(2, aktuell() + 3, drucktext(488));
        a.setFontSize(12);
    }

    // Travel case 1 (+X) and 2 (-X) print alike: wheel forces of arrangement 1 and the guide
    // force of arrangement 2 are stored negated.
    void schräglauf() {
        if (typ_ == Krantyp::zweiträgerAchtrad) {
            schräglauf8();
            return;
        }
        if (!core::mitObenlaufkatze(typ_) && !core::mitHängekatze(typ_)) return;
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k) {
                const float v = j == 1 ? -1.0f : 1.0f;
                project::Schräglaufzeile zeile{
                    -v * y(k, j, 5),
                    {v * y(k, j, 1), v * y(k, j, 2), v * y(k, j, 3), v * y(k, j, 4)}};
                project::schräglauftabelle4(k == 1 ? " +X ; " : " -X ; ", j == 1 ? 15 : 17, zeile);
            }
    }

    void schräglauf8() {
        auto& a = ausgabe();
        const float T = aktuell() + 4;
        project::dick();
        a.Box(0, T, 175, T + 72);
        druckexy(2, T + 1, drucktext(288));
        for (int f = 0; f <= 4; ++f) a.Line(0, T + 8 + 16.0f * f, 175, T + 8 + 16.0f * f);
        project::dünn();
        a.Line(46, T + 8, 46, T + 72);
        for (int f = 0; f <= 3; ++f) a.Line(65.4f + 27.4f * f, T + 8, 65.4f + 27.4f * f, T + 72);
        for (int f = 0; f <= 3; ++f) a.Line(65.4f, T + 16 + 16.0f * f, 175, T + 16 + 16.0f * f);
        for (int band = 1; band <= 4; ++band) {
            const float B = T + 8 + 16.0f * (band - 1);
            const int k = band % 2 == 1 ? 1 : 2, j = band <= 2 ? 1 : 2;
            const float v = j == 1 ? -1.0f : 1.0f;
            druckexy(2, B + 2, drucktext(287) + (k == 1 ? "  +X" : "  -X"));
            druckexy(2, B + 7, drucktext(j == 1 ? 15 : 17));
            druckexy(48, B + 5, "S");
            for (int w = 1; w <= 4; ++w) {
                druckexy(66 + 27.4f * (w - 1), B + 1, "HS1." + std::to_string(w));
                druckexy(66 + 27.4f * (w - 1), B + 9, "HS2." + std::to_string(w));
            }
            rechtsbündigbei(64.5f, B + 5, project::schräglaufzahl(-v * y(k, j, 9)));
            for (int w = 1; w <= 4; ++w) {
                const float x = 64.5f + 27.4f * w;
                rechtsbündigbei(x, B + 1, project::schräglaufzahl(v * y(k, j, w)));
                rechtsbündigbei(x, B + 9, project::schräglaufzahl(v * y(k, j, w + 4)));
            }
        }
    }

    void schlussnote() {
        auto& a = ausgabe();
        float y = 0;
        common::seitenumbruch(150, y);
        a.setFontSize(16);
        a.Print(drucktext(483));
        a.setFontSize(12);
        const auto qcA = [&](int i, bool a2) { return (last(i, 0) + last(i, a2 ? 8 : 1)) * fi1_; };
        if (typ_ != Krantyp::zweiträgerAchtrad) {
            std::array<float, 4> a1{}, a2{};
            for (int i = 1; i <= 4; ++i) {
                a1[static_cast<std::size_t>(i - 1)] = qcA(i, false);
                a2[static_cast<std::size_t>(i - 1)] = qcA(i, true);
            }
            project::qctabelle4(a1, a2, 32);
            return;
        }
        const float y0 = aktuell() + 3;
        project::dick();
        a.Box(0, y0, 175, y0 + 32);
        project::dünn();
        for (float h : {8.0f, 16.0f, 24.0f}) a.Line(40, y0 + h, 175, y0 + h);
        a.Line(0, y0 + 16, 40, y0 + 16);
        for (float x : {40.0f, 73.75f, 107.5f, 141.25f}) a.Line(x, y0, x, y0 + 32);
        const float y1 = y0 + 1;
        druckexy(1, y1 + 1, drucktext(14));
        druckexy(5, y1 + 7, " (Pos.A1)");
        druckexy(1, y1 + 17, drucktext(14));
        druckexy(5, y1 + 23, " (Pos.A2)");
        for (int w = 1; w <= 4; ++w) {
            const float links = 40 + 33.75f * (w - 1), rechts = 39 + 33.75f * w;
            const std::string m = std::to_string(w);
            const auto zeile = [&](float dy, const std::string& text, float wert) {
                druckexy(links, y1 + dy, text);
                rechtsbündigbei(rechts, y1 + dy, lastzahl(wert));
            };
            zeile(0.5f, " Qc1." + m + "max", qcA(w, false));
            zeile(8.5f, " Qc2." + m + "min", qcA(w + 4, false));
            zeile(16.5f, " Qc1." + m + "min", qcA(w, true));
            zeile(24.5f, " Qc2." + m + "max", qcA(w + 4, true));
        }
    }

    Berichtszustand& z_;
    const Kranbahnwerte& w_;
    const int16_t fall1_, katzen_;
    const core::Krantyp typ_;
    const int n_;
    int16_t endstab_ = 0;
    int sA1_ = 0, sA2_ = 0;
    float fi1_ = 1.1f, fi2_ = 1, fi3_ = 1, fi5_ = 1, fi7_ = 1;
    float y_ = 0;
};

}  // namespace

void KranbahnlastenEC(Berichtszustand& z, int16_t fall1, int16_t anzahlkatzen,
                      const Kranbahnwerte& w) {
    Kapitel(z, fall1, anzahlkatzen, w).drucken();
}

}  // namespace torvel::duo::kranbahn
