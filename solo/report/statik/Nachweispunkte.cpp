#include "solo/report/statik/Nachweispunkte.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::solo {

namespace {

// A leader from (x, y) by (dx, dy) and its label with the top left corner at (tx, ty).
void punkt(float x, float y, float dx, float dy, float tx, float ty, const std::string& name) {
    common::ausgabe().Line(x, y, x + dx, y + dy);
    common::druckexy(tx, ty, name);
}

}  // namespace

bool zeichnenachweispunkte(float x0, float& y0, const Nachweisquerschnitt& q,
                           core::Krantyp krantyp) {
    platform::DrawingOutput& a = common::ausgabe();
    const float t = std::tan(q.alpha * 0.0174533f);
    // Webs leaning outwards going down widen the top line.
    const float wtop = t < 0 ? q.bo - 2 * (q.hg - q.hw) * t : q.bo;
    const float wweb = q.bi + 2 * q.hw * t;
    const float dmax = std::max({wtop, q.bu, q.hw});
    if (!(dmax > 0) || !std::isfinite(dmax)) return false;
    const float s = 35 / dmax;
    const float y = y0;
    const float yb = y + s * q.hw;
    const float yc = y + s * (q.hw - q.zc);
    const float e = s * (q.bi / 2 + (q.hw - q.zc) * t);
    const bool wk = krantyp == core::Krantyp::einträgerWinkelkatze;
    const double schrift = a.FontSize();

    a.setDrawWidth(common::strichstärke(2));
    a.Line(x0 - s * wtop / 2, y, x0 + s * wtop / 2, y);
    const float rechts = x0 + s * q.bi / 2, links = x0 - s * q.bi / 2;
    a.Line(t != 0 ? x0 + s * wweb / 2 : rechts, y, rechts, yb);
    if (wk) {
        a.Line(rechts, yb, rechts, yb + s * q.hg);
        a.Box(x0 + s * wweb / 2 - 1, y, x0 + s * wweb / 2 + 1, y - 2);
    }
    a.Line(t != 0 ? x0 - s * wweb / 2 : links, y, links, yb);
    if (wk)
        a.Line(rechts, yb, rechts - s * q.bu, yb);
    else
        a.Line(x0 - s * q.bu / 2, yb, x0 + s * q.bu / 2, yb);

    a.setFontSize(8);
    a.setDrawWidth(common::strichstärke(1));
    const float bu2 = s * q.bu / 2, top2 = s * wtop / 2, web2 = s * wweb / 2;
    if (wk) {
        const float fuß = yb + s * q.hg;
        punkt(rechts, fuß, 3, 0, rechts + 4, fuß - 2, "P1");
        punkt(x0 - bu2 - 2.5f, yb, -3, 0, x0 - bu2 - 10, yb - 2, "P5");
    } else {
        punkt(x0 + bu2 + 0.5f, yb, 3, 0, x0 + bu2 + 4, yb - 2, "P1");
        punkt(x0 - bu2 - 0.5f, yb, -3, 0, x0 - bu2 - 8, yb - 2, "P5");
    }
    punkt(rechts, yb - 0.5f, 3, -3, rechts + 4.5f, yb - 5.5f, "P2");
    punkt(links, yb - 0.5f, -3, -3, links - 6.5f, yb - 5.5f, "P6");
    // Webs leaning inwards get their upper labels inside the box.
    const bool innen = t > 0;
    const float p3x =
        innen ? x0 + web2 - 2.5f - static_cast<float>(a.TextWidth("P3")) : x0 + web2 + 4.5f;
    punkt(x0 + web2, y + 0.5f, innen ? -3 : 3, 3, p3x, y + 1.8f, "P3");
    punkt(x0 - web2, y + 0.5f, innen ? 3 : -3, 3, innen ? x0 - web2 + 2.5f : x0 - web2 - 6.5f,
          y + 1.8f, "P7");
    // P4 stands right of the wider flange.
    if (wtop > q.bu)
        punkt(x0 + top2 + 0.5f, y, 3, 0, x0 + top2 + 4, y - 2, "P4");
    else
        punkt(x0 + top2 + 0.5f, y, s * (q.bu - wtop) / 2 + 3, 0, x0 + bu2 + 4, y - 2, "P4");
    punkt(x0 - top2 - 0.5f, y, -3, 0, x0 - top2 - 8, y - 2, "P8");
    punkt(x0 + e + 1, yc, 3, 0, x0 + e + 5, yc - 2, "P9");
    punkt(x0 - e - 1, yc, -3, 0, x0 - e - 4.5f - static_cast<float>(a.TextWidth("P10")), yc - 2,
          "P10");

    common::zeichneachsenkreuz(x0, yc, 0);
    y0 = y + s * q.hw + 5;
    a.setFontSize(schrift);
    return true;
}

}  // namespace torvel::solo
