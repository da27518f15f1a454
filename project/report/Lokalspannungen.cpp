#include "project/report/Lokalspannungen.h"

#include <cmath>
#include <string>

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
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

std::string maske(double wert, const char* m) {
    return core::formatMask(wert, m, common::systemZahlenformat());
}

}  // namespace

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
    const bool ok = lokalhält(p, t, grenze);
    std::string vergleich = ok ? "<=   " : ">    ";
    if (grenze > 0 && std::isfinite(grenze) && std::isfinite(t))
        vergleich += maske(grenze, "##,##0.0") + "   (" +
                     maske(100.0 * lokalnachweiswert(p, t) / grenze, "###.0") + "%)";
    else
        vergleich += drucktext(kUngültig);
    common::druckexy(113, y, vergleich);
    return ok;
}

void lokalumbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

void lokalzeilen(const Lokalbefund& b, int fehlereintrag, Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setFontSize(10);
    lokalumbruch();
    for (std::size_t h = 1; h <= 2; ++h) {
        if (!b.hälfte[h]) continue;
        // The half's heading stands on the page of its first point.
        common::kopfumbruch(258);
        a.Print(drucktext(kHälfte + static_cast<int>(h)));
        bool erste = true;
        for (int p : {2, 1, 0, 3}) {
            const auto i = static_cast<std::size_t>(p);
            if (!b.gedruckt[h][i]) continue;
            if (p != 2 && !erste) lokalumbruch();
            erste = false;
            lokalpunktzeile(p, b.T[h][i], b.grenze[i]);
        }
    }
    if (b.versagt) nachweisfehlerblock(ziel, fehlereintrag);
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
