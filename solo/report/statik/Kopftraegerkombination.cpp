#include "solo/report/statik/Kopftraegerkombination.h"

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Fehlertexte.h"

namespace torvel::solo::statik {

Kombinationslabel kombinationslabel(Nachweisteil teil, int16_t gruppe, int16_t lfindex,
                                    int16_t kombizeile, bool abweichend, bool b5minus,
                                    const Schräglaufrolle& rolle) {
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
    if (lfindex == 9)
        return {L + "5 " + " (",   173,          b5minus ? " - X)" : " + X)", false,
                rolle.führungskraft, rolle.sinn < 0, rolle.katzen};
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
        std::string rolle;
        if (l.führungskraft != 0)
            rolle = "   " + common::drucktext(286) + ": " + common::drucktext(151) + " " +
                    std::to_string(l.führungskraft);
        if (l.gegensinn) rolle += "   " + common::drucktext(494);
        a.Print(l.vor + (l.text ? common::drucktext(l.text) : std::string()) + l.nach + rolle);
        // "Katzen an Seite 1" or "2" on a line of its own: the label fills the line.
        if (l.katzen != 0) {
            a.setCurrentX(0);
            a.Print(common::drucktext(l.katzen == 1 ? 15 : 17));
        }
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
