#include "solo/report/statik/Kopftraegerkombination.h"

#include <cmath>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/report/Berichtsinhalt.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Fehlertexte.h"

namespace torvel::solo::statik {

bool führendeskopfende(int16_t führung, int16_t kt, int16_t krantyp) {
    return führung == 0 || führung == kt || krantyp == 2;
}

int16_t kombinationsanzahl(const Kombinationsplan& p, int16_t gruppe) {
    if (gruppe == 1) return 3;
    if (gruppe == 3) return 8;
    if (p.teil == Nachweisteil::kragarm) return p.hallenbetrieb ? 0 : 3;
    if (p.teil == Nachweisteil::anschluss && p.hallenbetrieb) return 0;
    return 9;
}

bool kombinationgebaut(const Kombinationsplan& p, int16_t gruppe, int16_t lfindex) {
    if (lfindex < 1 || lfindex > kombinationsanzahl(p, gruppe)) return false;
    if (gruppe == 1) return lfindex != 2;
    if (gruppe == 2) {
        if (lfindex == 1 || lfindex == 3) return !p.hallenbetrieb;
        return lfindex == 9;
    }
    switch (lfindex) {
        case 1:
            // A grounded load counts when any trolley has its factor.
            return p.fi2c[0] + p.fi2c[1] + p.fi2c[2] != 0;
        case 2:
            return false;
        case 6:
            if (p.teil == Nachweisteil::kragarm) return true;
            if (p.teil == Nachweisteil::anschluss)
                return p.ktanschluss == 1 && (p.führung <= 0 || p.führung == p.kt);
            return !(p.führung > 0 && p.führung != p.kt);
        case 8:
            return p.teil != Nachweisteil::kragarm;
        default:
            return true;
    }
}

Kombinationslabel kombinationslabel(Nachweisteil teil, int16_t gruppe, int16_t lfindex,
                                    int16_t kombizeile, bool abweichend, bool b5minus) {
    const std::string L(1, static_cast<char>('A' + gruppe - 1));
    Kombinationslabel l;
    if (gruppe == 3) {
        const bool kragarm = teil == Nachweisteil::kragarm;
        switch (lfindex) {
            case 1:
                return {L + "1 (", 0, "2,c)", true};
            case 3:
                return {L + "3 ", 68, ""};
            case 4:
                return {L + "3 ", 69, " )"};
            case 5:
                return {L + "4 ", 70, " )"};
            case 6:
                return kragarm ? Kombinationslabel{L + "6 ", 149, " )"}
                               : Kombinationslabel{L + "4 ", 171, ""};
            case 7:
                return kragarm ? Kombinationslabel{L + "7 ", 148, ""}
                               : Kombinationslabel{L + "6 ", 149, " )"};
            default:
                return {L + "7 ", 148, ""};
        }
    }
    if (lfindex == 9) return {L + "5 " + " (", 173, b5minus ? " - X)" : " + X)"};
    const bool zwei = abweichend && lfindex != 1;
    l.vor = L + std::to_string(lfindex) + " (";
    l.text = zwei ? 23 : 22;
    if (kombizeile == 16)
        l.nach = zwei ? " + X )" : " - X )";
    else
        l.nach = zwei ? " - X )" : " + X)";
    return l;
}

void kombinationslabeldrucken(const Kombinationslabel& l) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentX(0);
    if (!l.c1) {
        a.Print(l.vor + (l.text ? common::drucktext(l.text) : std::string()) + l.nach);
        return;
    }
    const auto y = static_cast<float>(a.CurrentY());
    a.Print(l.vor);
    const auto w1 = static_cast<float>(a.TextWidth(l.vor));
    a.setFontName("Symbol");
    const auto w2 = static_cast<float>(a.TextWidth("F"));
    common::druckexy(w1, y - 0.3f, "F");
    a.setFontName("Times New Roman");
    common::druckexy(w1 + w2, y, l.nach);
}

std::string kombinationsnummer(Nachweisteil teil, int16_t gruppe, int16_t lfindex) {
    if (teil == Nachweisteil::kragarm) {
        if (lfindex == 5) return "4";
        if (lfindex == 4) return "3";
        return std::to_string(lfindex);
    }
    if (gruppe == 2) return lfindex == 9 ? "5" : std::to_string(lfindex);
    std::string nummer;
    fehlertextindex("", nummer, lfindex);
    return nummer;
}

bool gruppenbeschleunigung(const Kombinationswerte& w, Kombinationszustand& z) {
    z.accw = w.acc;
    z.beschleunigungw = w.beschleunigung;
    if (z.gruppe != 2 || w.legende.hallenbetrieb) return true;
    const project::Fahrbeschleunigungen b = project::antriebsbeschleunigung(
        w.acc, w.beschleunigung, w.verz, w.fantr, w.fbrems, w.gesamtwindlast, w.puffer.gesamtmasse,
        w.puffer.gesamtlastmasse);
    z.accw = b.a1;
    z.beschleunigungw = b.a;
    z.verzw = b.a2;
    return !(z.accw < 0);
}

void kombinationbauen(Nachweisteil teil, const Kombinationswerte& w, Kombinationszustand& z,
                      Schnittkrafttabelle& t, int16_t pufferseite) {
    const Kombinationsdaten& d = w.daten;
    // The cantilever numbers the emergency stop 6 and C7 7; the others have the trolley
    // buffer at 6.
    const int16_t nummer = teil == Nachweisteil::kragarm && z.gruppe == 3 && z.lfindex >= 6
                               ? z.lfindex + 1
                               : z.lfindex;
    if (z.gruppe == 1) {
        if (z.lfindex == 1) kombiA1(d, t, w.acc, z.R);
        if (z.lfindex == 3) kombiA3(d, t, w.beschleunigung, z.filast, z.R);
        return;
    }
    if (z.gruppe == 2) {
        if (z.lfindex == 1) kombiB1(d, t, z.accw, z.R);
        if (z.lfindex == 3) kombiB3(d, t, z.beschleunigungw, z.filast, z.R);
        if (z.lfindex == 9) kombiB5(d, t, z.R);
        return;
    }
    switch (nummer) {
        case 1:
            kombiC1(d, t, z.filast, z.R);
            break;
        case 3:
            z.beschleunigunglfc3 = 0;
            kombiC3(d, t, {w.legende.hallenbetrieb, w.fstatpl, 0, 1}, z.filast, z.R);
            break;
        case 4: {
            const float m = w.puffer.gesamtmasse, ml = w.puffer.gesamtlastmasse;
            z.beschleunigunglfc3 = static_cast<float>((static_cast<double>(m) + ml) *
                                                      w.beschleunigung / (m + w.fdynpl * ml));
            if (!std::isfinite(z.beschleunigunglfc3)) z.beschleunigunglfc3 = 0;
            kombiC3(d, t, {w.legende.hallenbetrieb, w.fdynpl, z.beschleunigunglfc3, 2}, z.filast,
                    z.R);
            break;
        }
        case 5: {
            Kranpuffer p = w.puffer;
            p.pufferfall = pufferseite;
            const Pufferergebnis e = kombiC4(d, t, p, z.R);
            z.puffergültig = e.gültig;
            z.pufferwegkr = e.pufferweg;
            if (e.gültig) {
                z.beschleunigungw = e.pufferverzögerung;
                z.fi7 = e.fi7;
            }
            break;
        }
        case 6:
            z.fi7 = kombiC4Katzpuffer(d, t, w.schika);
            break;
        case 7:
            kombiC6(d, t, w.notverz, z.filast, z.R);
            break;
        case 8:
            kombiC7(d, t, w.fiL, z.R);
            break;
        default:
            break;
    }
}

void kombinationslegende(const Kombinationswerte& w, const Kombinationszustand& z,
                         int16_t bauteil) {
    project::Legendenfaktoren f = w.legende;
    const float r = z.richtungsfaktor;
    f.accA = r * (z.lfindex == 1 ? w.acc : w.beschleunigung);
    f.accB = r * (z.lfindex == 1 ? z.accw : z.beschleunigungw);
    f.accprobe = z.beschleunigunglfc3;
    f.accnot = w.notverz;
    f.fi7 = z.fi7;
    faktorenlegende(z.gruppe, z.lfindex, f, bauteil, w.daten.kran.krantyp);
}

void statikinhalt(project::Berichtslauf& lauf, int16_t& deltasumme, const std::string& text) {
    ++deltasumme;
    const common::Druckfenster* f = common::ausgabeform();
    project::inhaltstextspeicher(lauf, 8, f ? f->seitenzahl : 0, text, deltasumme);
}

}  // namespace torvel::solo::statik
