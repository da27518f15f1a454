#include "duo/report/ermuedung/Ermuedungskopf.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Ermuedungsfestigkeit.h"
#include "project/report/Nahtnachweiskopf.h"
#include "rules/Ermuedung.h"

namespace torvel::duo::ermuedung {

namespace {
constexpr int16_t textKapitel = 201, textSmwerte = 202, textSchweißnähte = 57;
constexpr int16_t textKopfträger = 151, textSdZeile = 217;
constexpr int16_t umbruchgrenze = 195;

bool mitspielen(const project::Katzwege& wege) {
    for (const project::Fahrtliste& liste : wege.kombinationen) {
        if (liste[1].empty()) continue;
        for (const std::string& spiele : liste[3])
            if (core::textzuzahl(spiele) != 0) return true;
    }
    return false;
}

std::string label(int16_t nummer) {
    if (nummer == 0) return common::drucktext(textSdZeile);
    return common::drucktext(textKopfträger) + " " + std::to_string(nummer) + "  " +
           common::drucktext(textSdZeile);
}
}  // namespace

void spannungsverlaufausgabe(float& y, const std::array<float, 3>& swert,
                             const std::optional<project::Katzwege>& wege, bool mitsmwerten) {
    platform::DrawingOutput& a = common::ausgabe();
    a.Print("");
    a.Print(common::drucktext(textKapitel));
    a.setScaleLeft(-20);
    a.setFontSize(18);
    y = static_cast<float>(a.CurrentY());
    if (mitsmwerten) {
        a.Print("");
        a.Print(common::drucktext(textSmwerte));
        a.setFontSize(14);
        for (int i = 0; i < 3; ++i) {
            y = static_cast<float>(a.CurrentY());
            a.Print(common::drucktext(textSmwerte + 1 + i));
            common::druckexy(70, y, "sm =  " + common::zahlAlsText(swert[static_cast<size_t>(i)]));
            common::druckexy(110, y,
                             "(" + rules::sklassentext(swert[static_cast<size_t>(i)]) + ")");
        }
    }
    if (!wege || !mitspielen(*wege)) return;
    project::katzwegetabelle(*wege);
    y = static_cast<float>(a.CurrentY());
    if (!mitsmwerten) return;
    a.setFontSize(16);
    a.Print("");
    a.Print(common::drucktext(textSchweißnähte));
}

float smwert(int16_t detail, const std::array<float, 3>& swert) {
    if (detail == 3) return swert[1];
    if ((detail >= 13 && detail <= 16) || detail == 30) return swert[2];
    return swert[0];
}

std::optional<float> grenzschwingbreitedetail(
    const rules::Nahttabelle& tabelle, int16_t detail, const std::array<float, 3>& swert,
    float lastkollektivwert, const std::vector<std::pair<float, float>>& kollektiv) {
    const auto& T = tabelle[static_cast<size_t>(detail)];
    const std::optional<double> κ = project::kollektivbeiwert(T[2], kollektiv, lastkollektivwert);
    if (!κ) return std::nullopt;
    return project::grenzschwingbreite(T[1], T[3], T[2], smwert(detail, swert), *κ);
}

Nahtkopf nahtnachweiskopf(const rules::Nahttabelle& tabelle, int16_t detail,
                          const std::array<float, 3>& swert, float lastkollektivwert,
                          const std::vector<std::pair<float, float>>& kollektiv, int16_t nummer,
                          bool zweitezeile) {
    Nahtkopf k;
    project::nahtdetailkopf(tabelle, detail, umbruchgrenze);
    k.Δσ_Rd = grenzschwingbreitedetail(tabelle, detail, swert, lastkollektivwert, kollektiv);
    project::grenzschwingbreitezeile(k.Δσ_Rd, detail);
    k.x = project::schwingbreitenlabel(label(nummer), detail, k.y);
    if (zweitezeile)
        k.x = project::schwingbreitenlabel(label(static_cast<int16_t>(nummer + 1)), detail, k.y2);
    return k;
}

}  // namespace torvel::duo::ermuedung
