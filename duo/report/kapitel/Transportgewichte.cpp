/*
 * Collects the transport masses of the crane's parts as table rows and hands them over in one go
 * at the end, with the total as last row. The total runs in gesamt beside the rows, so a part
 * added to one must be added to the other. The order of reading matters: the end carriages settle
 * the girder length, and the last girder and last trolley supply the length of the end bars.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Stabangaben.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/files/Anschlussdatei.h"
#include "project/report/Transporttabelle.h"

namespace torvel::duo::bericht {

using core::Krantyp;

namespace {

using common::ausgabe;
using common::drucktext;

using project::Transportzeile;

std::string nr(int i) { return std::to_string(i); }

}  // namespace

void transportgewichte(Berichtszustand& z) {
    // Without these three flags the chapter is left out completely, heading included.
    if (!z.statusvektor[1] || !z.statusvektor[2] || !z.statusvektor[5]) return;
    auto& a = ausgabe();
    kapitelüberschrift(470);
    a.setScaleLeft(-20);
    a.Print();
    a.setFontSize(14);

    // Leaving through abbruch enters the chapter's title as an error; no table appears, since the
    // rows are handed over only at the end.
    const auto abbruch = [&z] { z.fehlereintragen(drucktext(470)); };
    const core::Krantyp typ = z.kranform();
    const Datenbankordner db = datenbank(z);
    std::string last, spantext;
    bdlesendeckblatt(z, last, spantext);
    const float s = core::textzuzahl(spantext);
    Krandatenausgabe k;
    krandatenlesenausgabe(z.projekt.pathakt, laufdateien(z)->kran, k);
    const core::Bytequelle bytes = berichtsbytes(z);
    // Read before the end carriages because ktlesenTG takes the length lk.
    const Koppelwerte kp =
        typ == Krantyp::zweiträgerAchtrad ? koppel(z.projekt.pathakt, bytes) : Koppelwerte{};

    Kopftrtransport kt;
    int16_t ktanschluss = 0;
    // Suspension cranes take the end carriage from their own database folder and always count as
    // connection 1, so no connection mass is added and the girder keeps the full span.
    if (core::hängekran(typ)) {
        const auto p = satzpfad(db.pathdbHKkt, k.ktname);
        const auto h = p ? ktlesenHKTTG(*p, k.wert0, k.führung, bytes) : std::nullopt;
        if (!h) return abbruch();
        kt = *h;
        ktanschluss = 1;
    } else {
        ktlesenTG(db, typ, k.ktname, k.wert0, k.führung, kp.lk, kt, ktanschluss, bytes);
    }
    const float ma =
        ktanschluss != 1 ? project::anschlussmasselesen(z.projekt.pathakt, bytes) : 0.0f;

    std::vector<Transportzeile> zeilen;
    float gesamt = 0;
    float bo = 0;
    for (int i = 1; i <= 2; ++i) {
        const auto t = trägerlesenTG(z.projekt.pathakt, z.projekt.pathtext, typ,
                                     static_cast<int16_t>(i), s, kt.ktrbreite, ktanschluss, bytes);
        if (!t) return abbruch();
        // Keeps the value of girder 2 after the loop, for the end bars below.
        bo = t->ogurtbreite;
        // Except with connection 1, the girder is shorter by one carriage width and carries two
        // connections. Span 20000 and width 300 give l = 19700; with metergewicht 1.962 and ma 25
        // the mass is 1.962 * 19700 / 9.81 + 50 = 3990.
        const float l = ktanschluss != 1 ? s - kt.ktrbreite : s;
        const float m = t->metergewicht * l / 9.81f + 2 * ma;
        gesamt += m;
        zeilen.push_back({drucktext(360) + " " + nr(i), m, l,
                          std::max(t->ogurtbreite, t->ugurtbreite), t->Trägerhöhe});
        // Extra masses of this girder: p[0] holds the girder number. A distributed mass counts by
        // its length, whichever end comes first: 50 from 2000 to 8000 adds 6000 * 50 / 1000 = 300.
        // A sum of zero gets no row.
        float e = 0;
        for (const auto& p : k.einzelmassen)
            if (p[0] == static_cast<float>(i)) e += p[1];
        for (const auto& p : k.streckenmassen)
            if (p[0] == static_cast<float>(i)) e += std::fabs(p[3] - p[4]) * p[1] / 1000;
        if (e != 0) {
            gesamt += e;
            zeilen.push_back({drucktext(471) + " " + nr(i), e, {}, {}, {}});
        }
    }

    float gp = 0, ga = 0;
    antriebTG(z.projekt.pathakt, typ, gp, ga, berichtsbytes(z));
    gesamt += gp + ga;
    if (ga != 0) zeilen.push_back({drucktext(474), ga, {}, {}, {}});
    if (gp != 0) zeilen.push_back({drucktext(475), gp, {}, {}, {}});

    const float gk = kt.gewicht, gf = kt.gewichtFR;
    const bool rollen = k.führung == 1 || k.führung == 2;
    // Has to agree with the rows below. With gk 400, gf 30 and rollers on side 1, eight wheels
    // give 1600 + 60 = 1660, as rows 430, 430, 400, 400; otherwise 800 + 60 = 860, as rows 460 and
    // 400.
    if (typ == Krantyp::zweiträgerAchtrad)
        gesamt += 4 * gk + (rollen ? 2 * gf : 0);
    else
        gesamt += 2 * gk + (rollen ? 2 * gf : 0);
    for (int f = 1; f <= 2; ++f)
        for (int g = 1; g <= (typ == Krantyp::zweiträgerAchtrad ? 2 : 1); ++g) {
            std::string text = drucktext(119) + " " + nr(f);
            if (typ == Krantyp::zweiträgerAchtrad) text += " (" + nr(g) + ")";
            float m = gk;
            if (f == k.führung) m = typ == Krantyp::zweiträgerAchtrad ? gk + gf : gk + 2 * gf;
            zeilen.push_back({text, m, kt.lx,
                              kt.ktrbreite != 0 ? std::optional<float>(kt.ktrbreite) : std::nullopt,
                              kt.LZ});
        }
    if (typ == Krantyp::zweiträgerAchtrad) {
        // Both couplings share one row, so its mass is doubled while the length is that of a
        // single one.
        gesamt += 2 * kp.mk;
        zeilen.push_back({drucktext(370), 2 * kp.mk, kp.lk + 100, {}, {}, "###,###,##0.0"});
    }

    float Sk = 0;
    // At most three trolleys are listed, whatever anzahl says. Sk ends up with the value of the
    // last one.
    for (int j = 1; j <= k.anzahl && j <= 3; ++j) {
        const auto t = katzlesenTG(db, typ, k.namen[static_cast<std::size_t>(j - 1)], bytes);
        if (!t) return abbruch();
        Sk = t->katzspur;
        gesamt += t->gewicht + t->gewichtlam;
        zeilen.push_back({drucktext(87) + ": " + nr(j), t->gewicht, t->lx, t->ly, {}});
        if (t->gewichtlam != 0)
            zeilen.push_back({drucktext(472) + " " + nr(j), t->gewichtlam, {}, {}, {}});
    }

    // Only suspension cranes have these bars, and without their file the rows are left out. As
    // 2000 and ls 1500 give 2000 * 1500 * 7.85 / 1000000 = 23.55 for each of the two.
    if (core::hängekran(typ))
        if (const auto stab = endstabmaße(z.projekt.pathakt, bytes)) {
            const float ls = Sk + bo;
            const float ms = stab->As * ls * 7.85f / 1000000;
            for (int h = 1; h <= 2; ++h)
                zeilen.push_back(
                    {drucktext(TEXT_ENDSTAB) + " " + nr(h), ms, ls, stab->bs, stab->hs});
            gesamt += 2 * ms;
        }

    zeilen.push_back({drucktext(473), gesamt, {}, {}, {}});
    project::transporttabelle(zeilen);
}

}  // namespace torvel::duo::bericht
