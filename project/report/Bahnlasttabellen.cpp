#include "project/report/Bahnlasttabellen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

using common::ausgabe;
using common::druckexy;
using common::drucktext;

namespace {

std::string maske(float wert, const char* m) {
    return core::formatMaskSingle(wert, m, common::systemZahlenformat());
}

// Thick outline of a table 175 mm wide.
void rahmen(float y, float höhe) {
    dick();
    ausgabe().Box(0, y, 175, y + höhe);
    dünn();
}

void quer(float x, float y, float länge) { ausgabe().Line(x, y, x + länge, y); }
void senkrecht(float x, float y, float länge) { ausgabe().Line(x, y, x, y + länge); }

constexpr std::array<float, 4> spaltenkopf{65, 93, 121, 149};
constexpr std::array<float, 4> spaltenwert{88, 116, 144, 172};

void köpfe(float y, const std::array<const char*, 4>& kopf) {
    for (std::size_t j = 0; j < 4; ++j) druckexy(spaltenkopf[j], y, kopf[j]);
}

void werte(float y, const std::array<float, 4>& w) {
    for (std::size_t j = 0; j < 4; ++j) rechtsbündigbei(spaltenwert[j], y, lastzahl(w[j]));
}

}  // namespace

void bahnkapitelkopf(int titel) {
    auto& a = ausgabe();
    a.setCurrentY(0);
    common::titelschrift(a);
    a.setScaleLeft(-20);
    a.Print();
    a.Print(drucktext(titel));
}

std::string lastzahl(float wert) { return maske(wert, "###,###,###0.#0"); }
std::string schräglaufzahl(float wert) { return maske(wert, "###0.#0"); }

void rechtsbündigbei(float x, float y, const std::string& text) {
    druckexy(x - static_cast<float>(ausgabe().TextWidth(text)), y, text);
}

Katzfaktoren katzfaktoren(const std::array<float, 3>& fi2, const std::array<float, 3>& fi3,
                          int16_t anzahlkatzen) {
    Katzfaktoren k{fi2[0], fi3[0]};
    for (size_t i = 1; i <= 2; ++i)
        if (static_cast<int16_t>(i + 1) <= anzahlkatzen) {
            if (fi2[i] > k.fi2) k.fi2 = fi2[i];
            if (fi3[i] < k.fi3) k.fi3 = fi3[i];
        }
    return k;
}

float lastbildzeile() {
    auto& a = ausgabe();
    const float y = static_cast<float>(a.CurrentY()) + 6;
    druckexy(2, y, drucktext(13));
    a.setFontSize(14);
    a.setCurrentY(y + 8);
    return y + 8;
}

float bahnaktionskopf(int16_t fall1, bool hakenlast) {
    auto& a = ausgabe();
    bahnkapitelkopf(420);
    if (fall1 == 1) {
        a.setFontSize(16);
        a.Print("    " + drucktext(419));
        if (hakenlast) a.Print("    " + drucktext(482));
        druckexy(2, static_cast<float>(a.CurrentY()) + 6, drucktext(13));
    }
    a.Print();
    const float y = static_cast<float>(a.CurrentY());
    a.setFontSize(12);
    return y;
}

void längenzeilen(float x, float L, float R, bool mitR1, float R1, bool mitF, float F, float H1,
                  float H2) {
    auto& a = ausgabe();
    const auto zahl = [](float v) { return common::zahlAlsText(v); };
    std::string längen = drucktext(2) + " [mm]:  L = " + zahl(L) + "     R = " + zahl(R);
    if (mitR1) längen += "     R1 = " + zahl(R1);
    if (mitF) längen += "     F = " + zahl(F);
    a.setCurrentX(x);
    a.Print(längen);
    a.setCurrentX(x);
    a.Print(drucktext(368) + " [mm]:  H1 = " + zahl(H1) + "     H2 = " + zahl(H2));
}

float horizontalkopf(int16_t fall1, int16_t kraftfall) {
    auto& a = ausgabe();
    float y = 0;
    if (fall1 == 0) common::seitenumbruch(20, y);
    y = static_cast<float>(a.CurrentY());
    if (fall1 == 1) y += 5;
    a.setFontSize(16);
    druckexy(2, y, drucktext(227) + " [kN]:");
    a.setFontSize(14);
    y += 0.5f;
    druckexy(46, y, drucktext(287) + " (+X, -X);  HL : " + drucktext(kraftfall == 1 ? 22 : 23));
    a.setCurrentY(y + 12);
    return y + 12;
}

double ausgabescaletop() { return ausgabe().ScaleTop(); }
void ausgabescaletopsetzen(double wert) { ausgabe().setScaleTop(wert); }

void dick() { ausgabe().setDrawWidth(common::strichstärke(2)); }
void dünn() { ausgabe().setDrawWidth(common::strichstärke(1)); }

void klassenkasten(float y, const std::string& sklasse, const std::string& cklasse) {
    ausgabe().setFontSize(12);
    rahmen(y, 16);
    senkrecht(20, y, 16);
    quer(0, y + 8, 175);
    y += 1;
    druckexy(4, y, sklasse);
    druckexy(24, y, drucktext(425));
    druckexy(4, y + 8, cklasse);
    druckexy(24, y + 8, drucktext(436));
}

void faktorentabelle(float t, float fi2, float fi3, float fi5, float fi7) {
    auto& a = ausgabe();
    rahmen(t, 72);
    for (int i = 1; i <= 8; ++i) quer(0, t + 8.0f * i, 175);
    senkrecht(20, t + 8, 64);
    senkrecht(40, t + 8, 64);
    const float y = t + 1;
    a.setFontBold(true);
    druckexy(4, y, drucktext(424));
    a.setFontBold(false);
    a.setFontName("symbol");
    for (int i = 1; i <= 8; ++i) druckexy(4, y + 8.0f * i, "j");
    a.setFontName("Times New Roman");
    static constexpr const char* index[] = {"1", "2", "3", "4", "5", "6", "6", "7"};
    const float fi6 = 0.5f * (1 + fi2);
    const std::string wert[] = {"1.10", maske(fi2, "#0.##0"), maske(fi3, "#0.##0"),
                                "1.0",  maske(fi5, "#0.#0"),  maske(fi6, "#0.##0"),
                                "1.0",  maske(fi7, "#0.#0")};
    for (int i = 1; i <= 8; ++i) {
        const float z = y + 8.0f * i + 1;
        druckexy(6.5f, z, index[i - 1]);
        druckexy(24, z, wert[i - 1]);
        druckexy(44, z, drucktext(425 + i));
    }
    a.setFontSize(8);
    druckexy(2, y + 74, drucktext(435));
    a.setFontSize(16);
}

void radlasttabelle4(float t, const Radlasten4& q, bool neunte) {
    rahmen(t, neunte ? 72 : 64);
    for (int i = 1; i <= (neunte ? 8 : 7); ++i) quer(0, t + 8.0f * i, 175);
    for (float x : {63.0f, 91.0f, 119.0f, 147.0f}) senkrecht(x, t, 64);
    const float y = t + 1;
    druckexy(1, y, drucktext(14) + " (Pos.A1)");
    köpfe(y, {" Qc1.1max", " Qc1.2max", " Qc2.1min", " Qc2.2min"});
    druckexy(1, y + 16, drucktext(16));
    köpfe(y + 16, {" Qh1.1max", " Qh1.2max", " Qh2.1min", " Qh2.2min"});
    werte(y + 8, q.qcA1);
    werte(y + 24, q.qhA1);
    druckexy(1, y + 32, drucktext(14) + " (Pos.A2)");
    köpfe(y + 32, {" Qc1.1min", " Qc1.2min", " Qc2.1max", " Qc2.2max"});
    druckexy(1, y + 48, drucktext(18));
    köpfe(y + 48, {" Qh1.1min", " Qh1.2min", " Qh2.1max", " Qh2.2max"});
    werte(y + 40, q.qcA2);
    werte(y + 56, q.qhA2);
}

void hltabelle(float y, float hl) {
    rahmen(y, 8);
    senkrecht(147, y, 8);
    y += 1;
    druckexy(2, y, drucktext(421) + " (+X, -X)");
    rechtsbündigbei(172, y, lastzahl(hl));
}

void hbtabelle(float hbmax, float hbmin) {
    float y = static_cast<float>(ausgabe().CurrentY()) + 4;
    rahmen(y, 16);
    quer(0, y + 8, 175);
    for (float x : {43.75f, 87.5f, 131.25f}) senkrecht(x, y + 8, 8);
    y += 1;
    druckexy(2, y, drucktext(434));
    y += 8;
    druckexy(2, y, "HB1max");
    rechtsbündigbei(42, y, lastzahl(hbmax));
    druckexy(45.75f, y, "HB1min");
    rechtsbündigbei(86, y, lastzahl(hbmin));
    druckexy(89.5f, y, "HB2max");
    rechtsbündigbei(130, y, lastzahl(hbmax));
    druckexy(133.25f, y, "HB2min");
    rechtsbündigbei(173, y, lastzahl(hbmin));
}

void httabelle(const std::array<float, 2>& a1, const std::array<float, 2>& a2, int textA1,
               int textA2) {
    float y = static_cast<float>(ausgabe().CurrentY()) + 4;
    rahmen(y, 24);
    quer(0, y + 8, 175);
    quer(0, y + 16, 175);
    senkrecht(63, y + 8, 16);
    senkrecht(119, y + 8, 16);
    y += 1;
    druckexy(2, y, drucktext(422) + " (+X, -X)");
    for (const auto& [text, ht] : {std::pair{textA1, a1}, std::pair{textA2, a2}}) {
        y += 8;
        druckexy(2, y, drucktext(text));
        druckexy(70, y, "HT1");
        rechtsbündigbei(114, y, lastzahl(ht[0]));
        druckexy(126, y, "HT2");
        rechtsbündigbei(170, y, lastzahl(ht[1]));
    }
}

void schräglauftabelle4(const std::string& richtung, int fallText, const Schräglaufzeile& z) {
    const float t = static_cast<float>(ausgabe().CurrentY()) + 4;
    rahmen(t, 16);
    quer(0, t + 8, 175);
    for (int f = 0; f <= 3; ++f) senkrecht(21 + 38.5f * f, t + 8, 8);
    druckexy(2, t + 1, drucktext(288) + ": " + drucktext(287) + richtung + drucktext(fallText));
    const float y = t + 9;
    druckexy(2, y, "S    " + schräglaufzahl(z.S));
    static constexpr const char* name[] = {"HS1.1", "HS1.2", "HS2.1", "HS2.2"};
    for (int f = 0; f < 4; ++f) {
        druckexy(22 + 38.5f * f, y, name[f]);
        rechtsbündigbei(58 + 38.5f * f, y, schräglaufzahl(z.HS[static_cast<std::size_t>(f)]));
    }
}

void qctabelle4(const std::array<float, 4>& a1, const std::array<float, 4>& a2, float höhe) {
    const float y0 = static_cast<float>(ausgabe().CurrentY()) + 3;
    rahmen(y0, höhe);
    for (float h = 8; h <= höhe; h += 8) quer(0, y0 + h, 175);
    for (float x : {63.0f, 91.0f, 119.0f, 147.0f}) senkrecht(x, y0, 32);
    druckexy(1, y0 + 1, drucktext(14) + " (Pos.A1)");
    köpfe(y0 + 1, {" Qc1.1max", " Qc1.2max", " Qc2.1min", " Qc2.2min"});
    werte(y0 + 9, a1);
    druckexy(1, y0 + 17, drucktext(14) + " (Pos.A2)");
    köpfe(y0 + 17, {" Qc1.1min", " Qc1.2min", " Qc2.1max", " Qc2.2max"});
    werte(y0 + 25, a2);
}

}  // namespace torvel::project
