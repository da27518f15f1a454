#include "sectioncalc/Zeichnungsrahmen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "sectioncalc/Tabellen.h"

namespace torvel::sectioncalc::rahmen {

namespace {
platform::DrawingOutput& a() { return common::ausgabe(); }
}  // namespace

void box(float x, float y, float dx, float dy) { a().Box(x, y, x + dx, y + dy); }
void linie(float x, float y, float dx, float dy) { a().Line(x, y, x + dx, y + dy); }
void strich(int gewicht) { a().setDrawWidth(common::strichstärke(static_cast<int16_t>(gewicht))); }
void schrift(double größe) { a().setFontSize(größe); }
float textbreite(const std::string& text) { return static_cast<float>(a().TextWidth(text)); }
float texthöhe(const std::string& text) { return static_cast<float>(a().TextHeight(text)); }
void text(float x, float y, const std::string& text) { common::druckexy(x, y, text); }
void textbis(float xEnde, float y, const std::string& t) { text(xEnde - textbreite(t), y, t); }

Feld textfeld(float x, float y, const std::string& text) {
    return {x, y, x + textbreite(text), y + texthöhe(text)};
}

bool frei(const Feld& feld, const std::vector<Feld>& belegt) {
    return std::none_of(belegt.begin(), belegt.end(), [&](const Feld& b) {
        return feld.x0 < b.x1 && b.x0 < feld.x1 && feld.y0 < b.y1 && b.y0 < feld.y1;
    });
}

void punkt(float x, float y, float dx, float dy, int nummer, float lx, float ly) {
    linie(x, y, dx, dy);
    text(lx, ly, "P" + std::to_string(nummer));
}

std::string zahltext(float wert) { return common::zahlAlsText(wert); }
float zahl(const std::string& text) { return core::textzuzahl(text); }

Eingaben lies(const Querschnittsbild& bild, const Steifenflags& flags, Schienenart schiene,
              bool spiegeln) {
    const auto& f = bild.felder;
    Eingaben e;
    e.BO = zahl(f.abmessung[0]);
    e.TO = zahl(f.abmessung[1]);
    e.BU = zahl(f.abmessung[2]);
    e.TU = zahl(f.abmessung[3]);
    e.HS = zahl(f.abmessung[4]);
    e.TS1 = zahl(f.abmessung[5]);
    e.TS2 = zahl(f.abmessung[6]);
    e.AS = zahl(f.abmessung[7]);
    e.SH = zahl(f.abmessung[10]);
    e.SB = zahl(f.abmessung[11]);
    if (schiene == Schienenart::Liste && f.aschiene != "A-Sch") {
        std::array<std::string, 8> werte;
        leseASchiene(bild.pathtext, f.aschiene, werte);
        e.listenschiene = true;
        e.schienenname = f.aschiene;
        e.SB = zahl(werte[0]);
        e.SH = zahl(werte[3]);
        e.SK = zahl(werte[5]);
    }
    for (int k = 1; k <= 5; ++k) {
        if (!flags[k]) continue;
        const Steifenzeile& z = f.steifen[k - 1];
        e.art[k] = k;
        e.pos[k] = zahl(z.ort);
        e.L1[k] = zahl(z.lang1);
        e.L2[k] = zahl(z.lang2);
        e.t[k] = zahl(z.dick);
    }
    if (spiegeln) {
        if (e.art[1] == 1) e.art[2] = 2;
        if (e.art[3] == 3) e.art[4] = 4;
        for (int k : {2, 4}) {
            e.pos[k] = e.pos[k - 1];
            e.L1[k] = e.L1[k - 1];
            e.L2[k] = e.L2[k - 1];
            e.t[k] = e.t[k - 1];
        }
    }
    return e;
}

float maßstab(float breite, float höhe, float seite) {
    const float d = std::max(breite, höhe);
    if (!(d > 0) || !std::isfinite(d)) throw std::domain_error("section of no size");
    return seite / d;
}

void schiene(const Eingaben& e, float s, float xr, float yp, bool alsRechteck) {
    if (alsRechteck || !e.listenschiene) {
        box(xr - s * e.SB / 2, yp - s * e.SH, s * e.SB, s * e.SH);
        return;
    }
    box(xr - s * e.SB / 2, yp - s * e.SH, s * e.SB, s * e.SH / 2);
    box(xr - s * e.SK / 2, yp, s * e.SK, -0.6f);
    linie(xr - s * e.SB / 4, yp, 0, -s * e.SH / 2);
    linie(xr + s * e.SB / 4, yp, 0, -s * e.SH / 2);
}

int kastensteifen(const Eingaben& e, float s, float x0, float yUnterOG,
                  const std::function<float(int)>& dk, const std::function<float(int)>& yk) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) {
        if (!e.art[k]) continue;
        ++n;
        if (k == 5) {
            linie(x0, yUnterOG, 0, e.L1[5] * s);
            linie(x0, yUnterOG + e.L1[5] * s, -e.L2[5] * s, 0);
            continue;
        }
        const bool rechts = k % 2 == 1;
        const float xs = rechts ? x0 + e.AS * s / 2 + dk(k) : x0 - e.AS * s / 2 - dk(k);
        const float l1 = rechts ? -e.L1[k] * s : e.L1[k] * s;
        linie(xs, yk(k), l1, 0);
        linie(xs + l1, yk(k), 0, e.L2[k] * s);
    }
    return n;
}

void kastensteifenpunkt(const Eingaben& e, float s, float x0, int k, float yk, float dk,
                        float TSrechts, float TSlinks) {
    const float yp = yk - 0.5f;
    if (k % 2 == 1)
        punkt(x0 + (e.AS + TSrechts) * s / 2 + dk, yp, 3, 3, k == 1 ? 9 : 11,
              x0 + (e.AS / 2 + TSrechts) * s + 1 + dk, yp + 3);
    else
        punkt(x0 - (e.AS + TSlinks) * s / 2 - dk, yp, -3, 3, k == 2 ? 10 : 12,
              x0 - (e.AS / 2 + TSlinks) * s - 5 - dk, yp + 3);
}

std::string schienentext(const Eingaben& e, bool alsRechteck) {
    if (e.listenschiene && !alsRechteck) return e.schienenname;
    return zahltext(e.SB) + "x" + zahltext(e.SH);
}

void steifengröße(const Eingaben& e, int k, float x, float y, bool endetBeiX,
                  std::vector<Feld>* belegt) {
    // y lies 1 mm above the leg: the line stands on the leg, clear of the dimensions below it.
    const std::string größe = steifeneinzeilig(e, k);
    const float h = texthöhe(größe);
    const float oben = y + 1 - h - 0.3f;
    const float links = endetBeiX ? x - textbreite(größe) : x;
    if (!belegt) {
        text(links, oben, größe);
        return;
    }
    platziere({{links, oben}, {links, oben - h}, {links, oben - 2 * h}, {links, oben + h + 0.6f}},
              größe, *belegt);
}

void obersteifengröße(const std::string& größe, float x, float y, std::vector<Feld>& belegt) {
    const float h = texthöhe(größe);
    const float links = x - textbreite(größe) / 2;
    std::vector<std::pair<float, float>> orte;
    for (int j = 0; j <= 6; ++j) orte.emplace_back(links, y + j * h);
    platziere(orte, größe, belegt);
}

void platziere(const std::vector<std::pair<float, float>>& orte, const std::string& t,
               std::vector<Feld>& belegt) {
    auto ort = orte.front();
    for (const auto& o : orte)
        if (frei(textfeld(o.first, o.second, t), belegt)) {
            ort = o;
            break;
        }
    text(ort.first, ort.second, t);
    belegt.push_back(textfeld(ort.first, ort.second, t));
}

std::string steifeneinzeilig(const Eingaben& e, int k) {
    // A flat has no second leg: its width and thickness.
    if (e.L2[k] == 0) return zahltext(e.L1[k]) + "x" + zahltext(e.t[k]);
    return zahltext(e.L1[k]) + "x" + zahltext(e.L2[k]) + "x" + zahltext(e.t[k]);
}

void printererror() { platform::dialogs().msgBox("Printererror", platform::vbOKOnly); }

}  // namespace torvel::sectioncalc::rahmen
