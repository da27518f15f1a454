#include "project/report/Lokalspannungen.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/Form2.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kPunkt = 54;      // print text before each point's label
constexpr int kHälfte = 59;     // + 1 or 2: heading of a flange half
constexpr int kUngültig = 399;  // print text: value cannot be proved

const char* const kBeschriftung[4] = {
    "0:  Sigma-vm(Sigma; 0.75*Sigma-X0; 0.75*Sigma-Y0) = ",
    "1:  Sigma-vm(Sigma; 0.75*Sigma-X1; 0.75*Sigma-Y1) = ",
    "2:  sigma-vm =  Sigma + 0.75*Sigma-X2 = ",
    "3:  Sigma-Z3 = ",
};

float punkt(std::span<const float> v, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw std::out_of_range("Spannungspunkt " + std::to_string(i));
    return v[static_cast<std::size_t>(i)];
}

std::string maske(double wert, const char* m) {
    return core::formatMask(wert, m, common::systemZahlenformat());
}

bool gewalzterSteg(int16_t qtyp) { return qtyp > 50 && qtyp < 60; }

// The value that is compared: point 2 (an edge's normal stress) by its magnitude.
float nachweiswert(int p, float t) { return p == 2 ? std::abs(t) : t; }

bool hält(int p, float t, float grenze) {
    return grenze > 0 && std::isfinite(grenze) && std::isfinite(t) && nachweiswert(p, t) <= grenze;
}

}  // namespace

float lokalvergleich(double sx, double sy) {
    return static_cast<float>(std::sqrt(sx * sx + sy * sy - sx * sy));
}

bool lokalpunktzeile(int p, float t, float grenze, const char* beschriftung) {
    auto& a = ausgabe();
    const auto y = static_cast<float>(a.CurrentY());
    a.Print(drucktext(kPunkt) + (beschriftung ? beschriftung : kBeschriftung[p]));
    if (std::isfinite(t)) {
        const std::string wert = maske(t, "##,##0.0");
        a.setCurrentY(y);
        a.setCurrentX(108 - a.TextWidth(wert));
        a.Print(wert);
    }
    const bool ok = hält(p, t, grenze);
    std::string vergleich = ok ? "<=   " : ">    ";
    if (grenze > 0 && std::isfinite(grenze) && std::isfinite(t))
        vergleich += maske(grenze, "##,##0.0") + "   (" +
                     maske(100.0 * nachweiswert(p, t) / grenze, "###.0") + "%)";
    else
        vergleich += drucktext(kUngültig);
    common::druckexy(113, y, vergleich);
    return ok;
}

void lokalumbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

Lokaltabelle lokalspannungenrechnen(const Lokalspannungswerte& w) {
    Lokaltabelle T{};
    const Flanschspannungen& f = w.flansch;
    for (int h = 1; h <= 2; ++h) {
        const double F = h == 1 ? w.radlast1 : w.radlast2;
        const int rand = h == 1 ? 1 : 5;
        int steg = rand + 1;
        auto r = static_cast<float>(w.katzLi /
                                    ((static_cast<double>(w.ugurtbreite) - w.schottbreite) / 2));
        if (w.qtyp > 100) steg = 2;
        if (gewalzterSteg(w.qtyp)) {
            steg = w.stegpunkt;
            r = static_cast<float>(w.katzLi / (static_cast<double>(w.ugurtbreite) / 2));
        }
        const double sr = punkt(w.sigma, rand), ss = punkt(w.sigma, steg);
        // Global stress under the wheel, between the edge and the web.
        const auto se = static_cast<float>(sr - (sr - ss) * r);
        auto& t = T[static_cast<std::size_t>(h)];
        t[2] = static_cast<float>(sr + 0.75 * F * f.sigmax2);
        t[1] = lokalvergleich(static_cast<float>(se + 0.75 * F * f.sigmax1),
                              static_cast<float>(0.75 * F * f.sigmay1));
        t[0] = lokalvergleich(static_cast<float>(ss + 0.75 * F * f.sigmax0),
                              static_cast<float>(0.75 * F * f.sigmay0));
        if (f.sigmaz3 != 0) t[3] = static_cast<float>(F * f.sigmaz3);
    }
    return T;
}

void lokalspannungausgabe1(const Lokalspannungswerte& w, Berichtsziel& ziel) {
    const Lokaltabelle T = lokalspannungenrechnen(w);
    const float g1 = punkt(w.grenzspannung, 1);
    const float grenze[4] = {punkt(w.grenzspannung, 2), g1, g1, grenzspannungrechnen(w.fysteg1)};
    const bool mitsteg = w.flansch.sigmaz3 != 0;
    const int K = gewalzterSteg(w.qtyp) || w.qtyp > 100 ? 2 : 3;
    auto& a = ausgabe();
    a.setFontSize(10);
    lokalumbruch();
    bool versagt = false;
    for (int h = 1; h <= 2; ++h) {
        const auto& t = T[static_cast<std::size_t>(h)];
        const auto& andere = T[static_cast<std::size_t>(3 - h)];
        const auto gedruckt = [&](int p) {
            if (p == 3 && !mitsteg) return false;
            if (!hält(p, t[p], grenze[p])) return true;
            return !ziel.nurMax || !(std::abs(andere[p]) > std::abs(t[p]));
        };
        if (ziel.nurMax) {
            bool übertroffen = true;
            for (int p = 0; p <= K; ++p)
                übertroffen = übertroffen && std::abs(andere[p]) > std::abs(t[p]);
            for (int p = 0; p <= 3; ++p)
                if (p != 3 || mitsteg) übertroffen = übertroffen && hält(p, t[p], grenze[p]);
            if (übertroffen) continue;
        }
        a.Print(drucktext(kHälfte + h));
        for (int p : {2, 1, 0, 3}) {
            if (!gedruckt(p)) continue;
            if (p != 2) lokalumbruch();
            if (!lokalpunktzeile(p, t[p], grenze[p])) versagt = true;
        }
    }
    if (versagt) nachweisfehlerblock(ziel, w.fehlereintrag);
}

void flanschmeldungenzeigen(const std::vector<int16_t>& meldungen, common::Infofenster& fenster) {
    std::string text;
    for (int16_t m : meldungen) {
        if (!text.empty()) text += "\n";
        text += common::messagetextlesen(m);
    }
    if (!text.empty()) common::msgbx(fenster, text, 5);
}

}  // namespace torvel::project
