#include "project/report/Auftragsdaten.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Basisregeln.h"
#include "project/files/Basisdatei.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::project {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }

// Prints the text at x on the line just printed.
void daneben(double y, double x, const std::string& text) {
    a().setCurrentY(y);
    a().setCurrentX(x);
    a().Print(text);
}

// A text at the line start and a second one at x on the same line; the second on a line of its
// own where the first reaches x or the second would reach past the footer frame.
void zeile(const std::string& links, double x, const std::string& rechts) {
    const double y = a().CurrentY();
    a().Print(links);
    if (a().TextWidth(links) + common::textabstand > x ||
        x + a().TextWidth(rechts) > common::rahmenbreite) {
        a().Print(rechts);
        return;
    }
    daneben(y, x, rechts);
}

void überschrift(int16_t text) {
    a().setScaleLeft(-18);
    a().Print();
    a().Print();
    a().Print(common::drucktext(text));
    a().setScaleLeft(-20);
}

// The cycles as a whole number, never in exponent form.
std::string spiele(float tausend) {
    const float n = tausend * 1000;
    return (n < 0 ? "" : " ") + core::formatMask(n, "0");
}

void kollektiv(const Auftragswerte& w) {
    const auto& l1 = w.kollektiv1;
    const auto& l2 = w.kollektiv2;
    if (l1.empty()) return;
    a().setFontSize(10);
    for (size_t i = 0; i < l1.size(); i += 2) {
        const double y = a().CurrentY();
        for (size_t j = i; j < std::min(i + 2, l1.size()); ++j) {
            const double dx = j == i ? 0 : 50;
            daneben(y, 30 + dx, l1[j]);
            daneben(y, 52 + dx, "*");
            daneben(y, 48 + dx, j < l2.size() ? l2[j] : std::string());
            daneben(y, 68 + dx, "  %");
        }
    }
    a().setFontSize(14);
}

}  // namespace

Auftragswerte auftragswerte(const Basisdaten& d) {
    Auftragswerte w;
    w.U = d.utext;
    w.Q = d.qtext;
    w.P = d.Ptext;
    w.A = d.atext;
    w.pfadklasse = d.dtext;
    for (size_t k = 1; k <= 10; ++k) w.wert[k] = d.wert[k + 1];
    for (size_t k = 1; k <= 5; ++k) w.windwert[k] = d.wert[k + 11];
    w.ort = d.ortsbool;
    w.schiene = {d.schienenbool[0], d.schienenbool[1], !d.schienenbool[0] && !d.schienenbool[1]};
    for (int16_t i = 0; i < 4; ++i)
        if (d.windbool[static_cast<size_t>(i)]) w.windindex = i;
    for (size_t i = 0; i < d.stufenlast.size() && i < d.stufenanteil.size(); ++i) {
        std::string last = d.stufenlast[i], anteil = d.stufenanteil[i];
        w.kollektiv1.push_back(Listformat(last));
        w.kollektiv2.push_back(Listformat(anteil));
    }
    return w;
}

void auftragstitel() {
    kapitelschrift(20, 18);
    a().setCurrentY(0);
    a().Print();
    a().Print(common::drucktext(80));
    a().setScaleLeft(-20);
    a().Print();
}

void auftragsdatendrucken(const Auftragswerte& w, const Auftragsvariante& v) {
    a().setFontSize(14);
    const std::string t81 = common::drucktext(81);
    const std::string klasse = common::drucktext(82);
    double y = a().CurrentY();
    a().Print(t81);
    daneben(y, a().TextWidth(t81) + 2, spiele(core::textzuzahl(w.wert[1])));
    daneben(y, 90, klasse + " U:  " + w.U);
    a().Print();

    const std::string t83 = common::drucktext(83);
    y = a().CurrentY();
    a().Print(t83);
    daneben(y, a().TextWidth(t83) + 2, w.wert[2]);
    daneben(y, 90, klasse + " Q:  " + w.Q);
    kollektiv(w);

    a().Print();
    y = a().CurrentY();
    daneben(y, 90, klasse + " A:  " + w.A);
    daneben(y, 125, "(ISO 4301-1)");
    a().Print();
    zeile(common::drucktext(84), 90, klasse + " P:  " + w.P);

    überschrift(85);
    const double breite = std::max({a().TextWidth(common::drucktext(86)),
                                    a().TextWidth(common::drucktext(87) + v.katzbreitezusatz),
                                    a().TextWidth(common::drucktext(88))}) +
                          2;
    for (int k = 1; k <= 3; ++k) {
        a().Print();
        y = a().CurrentY();
        a().Print(common::drucktext(85 + k));
        daneben(y, breite, w.wert[static_cast<size_t>(k + 2)]);
        daneben(y, 90, klasse + " :  " + w.pfadklasse[static_cast<size_t>(k - 1)]);
    }

    überschrift(90);
    a().Print();
    zeile(common::drucktext(91) + "   " + w.wert[9] + " %", 90,
          common::drucktext(92) + "   " + w.wert[10] + " %");
    a().Print();
    const std::string t93 = common::drucktext(93);
    y = a().CurrentY();
    a().Print(t93);
    daneben(y, a().TextWidth(t93) + 2, w.wert[6]);

    überschrift(95);
    a().Print();
    y = a().CurrentY();
    if (w.schiene[0]) a().Print(common::drucktext(96));
    if (w.schiene[1]) a().Print(common::drucktext(97));
    if (w.schiene[2]) a().Print(common::drucktext(94));
    if (v.schienenkopf) daneben(y, 90, common::drucktext(98) + "  " + w.wert[7] + " [mm]");

    a().setScaleLeft(-18);
    a().Print();
    a().Print();
    if (w.ort[0]) a().Print(common::drucktext(101));
    if (!w.ort[1]) {
        a().setScaleLeft(-20);
        return;
    }
    a().Print(common::drucktext(100));
    a().setScaleLeft(-20);
    a().Print();
    a().Print(common::drucktext(102 + w.windindex));
    a().Print();
    zeile("Vconst = " + w.windwert[1] + " [m/s]", 90, "V(3) = " + w.windwert[2] + " [m/s]");
    a().Print();
    a().Print(common::drucktext(106) + "   " + w.windwert[5]);
    a().Print();
    zeile(common::drucktext(107) + "    " + w.windwert[3] + " [m**2]", 90,
          common::drucktext(108) + "   " + w.windwert[4]);
}

}  // namespace torvel::project
