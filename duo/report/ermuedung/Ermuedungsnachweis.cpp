#include "duo/report/ermuedung/Ermuedungsnachweis.h"

#include "common/Form2.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "duo/report/ermuedung/Ermuedungskopf.h"
#include "duo/report/ermuedung/Traegernaehte.h"
#include "duo/report/rahmen/Rahmenberechnung.h"
#include "duo/report/statik/Kranradstatik.h"
#include "duo/report/statik/Rahmeneingaben.h"
#include "platform/Drawing.h"

namespace torvel::duo::ermuedung {

namespace {

constexpr int16_t tabBrücke = 5;

void melden(Berichtszustand& z, const Ermüdungsende& e) {
    if (e.still) return;
    if (e.liste) {
        z.fehlereintragen(e.text);
        return;
    }
    if (e.text.empty())
        common::messageausgeben(e.meldung);
    else
        common::messagemittextausgeben(e.meldung, e.text);
    if (e.zurück) z.verlassen = tabBrücke;
}

// The chapter's own frame analysis, always under roof; a failure shows its message.
bool rahmenanalyse(Berichtszustand& z, Ermüdungsdaten& d, rahmen::Rahmentabellen& t) {
    statik::Statikdaten s = d.s;
    s.kt.ktrbreite = d.ktrbreite;
    rahmen::Rahmenargumente a = statik::rahmeneingaben(s, true);
    rahmen::Rahmenumgebung u;
    u.projekt.pathakt = z.projekt.pathakt;
    u.projekt.endstabEingegeben = z.statusvektor[7];
    u.löser.pathben = z.projekt.pathben;
    u.löser.path00 = z.projekt.path00;
    const rahmen::Rahmenlauf lauf = rahmen::rahmenberechnung(a, t, u);
    if (lauf.rechnungok) return true;
    const rahmen::Rahmenfehler& f = lauf.fehler;
    if (f.meldung != 0)
        common::messageausgeben(static_cast<int16_t>(f.meldung));
    else if (!f.text.empty() && z.infofenster)
        common::msgbx(*z.infofenster, f.text, 2);
    return false;
}

void kapitelanfang(const Ermüdungsdaten& d) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(0);
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-18);
    float y = 0;
    spannungsverlaufausgabe(y, d.swert, d.wege, d.nahtdatenvorhanden);
}

}  // namespace

void ermüdungsnachweis(Berichtszustand& z, int16_t statikgewählt, rahmen::Rahmentabellen& t) {
    Ermüdungsdaten d;
    if (const Ermüdungsende e = ermüdungsdatenlesen(z, d)) return melden(z, e);
    if (statikgewählt == 0) d.rahmenok = rahmenanalyse(z, d, t);

    statik::Kranradstatikeingaben kr = statik::kranradeingaben(d.s, t, 1);
    statik::Kranradstatik(z, kr);
    if (!d.rahmenok) return;
    kapitelanfang(d);

    Trägernahtstand stand;
    if (d.nahtdatenvorhanden) {
        trägernähte(z, d, t, stand);
        // The girder-to-end-carriage connection follows here.
    }
    // The wheels follow here.
}

}  // namespace torvel::duo::ermuedung
