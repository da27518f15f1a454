#include "duo/report/Endanschlag.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Krandatenleser.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "project/report/Kapitellauf.h"

namespace torvel::duo {

namespace {
constexpr int16_t meldungEndanschlag = 275;
constexpr int16_t richtungMinusY = 2;
}  // namespace

Endanschlagabstand endanschlagabstände(float ktrbreite, float l1, float l3, float s1, float s2) {
    return {ktrbreite / 2 + l1 + s1, ktrbreite / 2 + l3 + s2};
}

bool prüfepufferanschlag(Berichtszustand& z) {
    std::string pufferzeile, ktname;
    int16_t anzahl = 0;
    bericht::Katzennamen namen;
    std::array<int16_t, 3> richtung{};
    if (!bericht::krandatenkatzenlesen(z.projekt.pathakt, pufferzeile, anzahl, namen, richtung,
                                       ktname)) {
        common::messagemittextausgeben(project::meldungUnvollständig, project::kapiteltitel(2));
        return false;
    }
    if (anzahl < 1) return true;
    const Datenbankordner db = bericht::datenbank(z);
    const auto dateien = laufdateien(z);
    float ktrbreite = 0;
    if (!core::hängekran(z.kranform()))
        bericht::ktlesenpufferstop(db, z.kranform(), ktname, ktrbreite, *dateien);
    const auto stop = bericht::pufferteilen(pufferzeile);
    const float s1 = core::textzuzahl(stop[0]);
    const float s2 = core::textzuzahl(stop[1]);
    const size_t letzte = static_cast<size_t>(std::min<int16_t>(anzahl, 3) - 1);
    float l1 = 0, l3 = 0;
    bericht::katzlesenpufferstop(db, z.kranform(), namen[0], l1, l3, *dateien);
    if (richtung[0] == richtungMinusY) l1 = l3;
    float l1letzte = 0, l3letzte = 0;
    bericht::katzlesenpufferstop(db, z.kranform(), namen[letzte], l1letzte, l3letzte, *dateien);
    if (richtung[letzte] == richtungMinusY) l3letzte = l1letzte;
    if (endanschlagabstände(ktrbreite, l1, l3letzte, s1, s2).frei()) return true;
    common::messageausgeben(meldungEndanschlag);
    return false;
}

}  // namespace torvel::duo
