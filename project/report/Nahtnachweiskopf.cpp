#include "project/report/Nahtnachweiskopf.h"

#include <cmath>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Checked.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "platform/PreviewOutput.h"
#include "rules/Ermuedung.h"
#include "rules/Nahtbilder.h"

namespace torvel::project {

namespace {

constexpr int16_t textRdZeile = 216;
constexpr int16_t textNichtnachweisbar = 399;
constexpr int16_t comboTitel = 10, comboZugang = 11, comboGefährdung = 12;
// Weld pictures are drawn at this resolution before they are placed on the page.
constexpr double bildauflösung = 300;
constexpr double mmJeTwip = 10.0 / 567.0;

// A stored code, rounded; 0 for one beyond 16 bits.
int16_t ganz(float wert) { return core::roundAwayTo<int16_t>(wert).value_or(0); }

// A description wider than the room is broken after its first comma.
void beschreibung(const std::string& text, float grenze) {
    platform::DrawingOutput& a = common::ausgabe();
    if (a.TextWidth(text) <= grenze) {
        a.Print(text);
        return;
    }
    const std::size_t komma = text.find(',');
    const std::size_t ende = komma == std::string::npos ? 0 : komma + 1;
    a.Print(text.substr(0, ende));
    a.Print("    " + text.substr(ende));
}

std::string schwingbreite(int16_t detail) { return schubdetail(detail) ? "Dt" : "Ds"; }

}  // namespace

bool schubdetail(int16_t detail) { return detail == 13; }

void nahtdetailkopf(const rules::Nahttabelle& tabelle, int16_t detail, int16_t umbruchgrenze) {
    platform::DrawingOutput& a = common::ausgabe();
    const auto& T = tabelle[static_cast<size_t>(detail)];
    a.setScaleLeft(-20);
    a.setFontSize(16);
    a.Print("");
    float y = static_cast<float>(a.CurrentY());
    common::seitenumbruch(umbruchgrenze, y);
    a.Print(common::combotextlesen(comboTitel, detail));
    y = static_cast<float>(a.CurrentY());

    const int16_t bild = ganz(T[6]);
    float rechts = 200;
    int16_t gruppe = static_cast<int16_t>(100 * detail + 1);
    const rules::Bildgröße größe = rules::nahtbildgröße(bild);
    if (bild != 0 && größe.breite > 0) {
        const double breite = größe.breite * mmJeTwip, höhe = größe.höhe * mmJeTwip;
        rechts = static_cast<float>(175 - breite);
        platform::PreviewOutput zeichnung(breite, höhe, bildauflösung);
        rules::zeichnenahtbild(zeichnung, bild);
        a.PaintPicture(zeichnung.image(), rechts, y - 8, breite, höhe);
        gruppe = bild;
    } else {
        a.setFontSize(14);
    }

    a.setScaleLeft(-22);
    a.setFontSize(14);
    a.Print("");
    beschreibung(common::combotextlesen(gruppe, ganz(T[7])), rechts - 22);
    if (T[8] != 0)
        beschreibung(common::combotextlesen(static_cast<int16_t>(gruppe + 1), ganz(T[8])),
                     rechts - 22);
    a.setCurrentY(a.CurrentY() + 2);
    a.Print(common::combotextlesen(comboZugang, static_cast<int16_t>(ganz(T[4]) + 1)));
    a.Print(common::combotextlesen(comboGefährdung, static_cast<int16_t>(ganz(T[5]) + 1)));

    y = static_cast<float>(a.CurrentY());
    float x = 0;
    common::druckesymbol("g", "mf", x, y);
    common::druckexy(x, y, "  =");
    common::druckexy(x + 10, y, common::zahlAlsText(T[3]));

    y = static_cast<float>(a.CurrentY());
    x = 0;
    common::druckesymbol(schwingbreite(detail), "c", x, y);
    common::druckexy(x, y, "  =");
    common::druckexy(x + 10, y, common::zahlAlsText(T[1]) + " [N/mm**2],");
    common::druckexy(55, y, "m = " + common::zahlAlsText(T[2]));
}

void grenzschwingbreitezeile(std::optional<float> Δσ_Rd, int16_t detail) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(a.CurrentY() + 1);
    a.Print(common::drucktext(textRdZeile));
    const float y = static_cast<float>(a.CurrentY());
    float x = 3;
    common::druckesymbol(schwingbreite(detail), "Rd", x, y);
    common::druckexy(x, y, "  =");
    if (Δσ_Rd && std::isfinite(*Δσ_Rd)) {
        common::druckexy(x + 10, y,
                         core::formatMaskSingle(*Δσ_Rd, "####0.#0", common::systemZahlenformat()) +
                             " [N/mm**2]");
        return;
    }
    a.setForeColor(platform::vbRed);
    common::druckexy(x + 10, y, common::drucktext(textNichtnachweisbar));
    a.setForeColor(platform::vbBlack);
}

float schwingbreitenlabel(const std::string& label, int16_t detail, float& y) {
    platform::DrawingOutput& a = common::ausgabe();
    y = static_cast<float>(a.CurrentY());
    a.Print(label);
    float x = static_cast<float>(a.TextWidth(label) + 2);
    common::druckesymbol(schwingbreite(detail), "Sd", x, y);
    const float gleich = x;
    common::druckexy(x, y, "  =");
    return gleich;
}

void katzwegetabelle(const Katzwege& wege, bool mitüberlagerung) {
    static const char* const namen[] = {"1", "2", "3", "1+2", "2+3", "1+2+3"};
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(14);
    a.Print("");
    a.Print(common::drucktext(206));
    a.setFontSize(12);
    if (mitüberlagerung) a.Print("  (" + common::drucktext(wege.überlagert ? 207 : 208) + ")");
    a.setCurrentY(a.CurrentY() + 2);
    a.Print(common::drucktext(213));
    a.setFontSize(10);
    float y = static_cast<float>(a.CurrentY());
    a.Print(common::drucktext(209));
    for (int h = 1; h <= 3; ++h) common::druckexy(35.0f * h - 15, y, common::drucktext(209 + h));
    common::druckexy(125, y, common::drucktext(wege.einheit == 0 ? 214 : 215));
    for (size_t k = 0; k < wege.kombinationen.size(); ++k) {
        const Fahrtliste& liste = wege.kombinationen[k];
        for (size_t j = 0; j < liste[1].size(); ++j) {
            y = static_cast<float>(a.CurrentY());
            common::druckexy(5, y, namen[k]);
            for (size_t c = 0; c < liste.size(); ++c) {
                const std::string wert = j < liste[c].size() ? liste[c][j] : std::string();
                common::druckexy(static_cast<float>(35.0 * (c + 1) - a.TextWidth(wert)), y, wert);
            }
            common::seitenumbruch(250, y);
        }
    }
}

}  // namespace torvel::project
