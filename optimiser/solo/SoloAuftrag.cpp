/*
 * Fills one Auftragswertesatz from the order's records, which are read strictly in sequence, so
 * the order of the calls is the file's layout. Counts and switches read early decide how many
 * later records are expected: the trolley count sizes the loops and tables, and the crane type
 * decides whether cantilever records follow. One Gruppenleser is passed through the helpers, and
 * range errors are reported through it under a group name. A few values are not read but derived
 * on the way, from fields filled by earlier records.
 */
#include "optimiser/solo/SoloAuftrag.h"

#include <cmath>

#include "core/Krantyp.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::solo {

namespace {

bool endlich(float v) { return std::isfinite(v); }

}  // namespace

namespace auftragsteile {

void katzen(Gruppenleser& g, Auftragswertesatz& a) {
    g.lies("Katzenzahl", a.katzenzahl);
    // Must come before the loop, since the trolley fields hold only MAXKATZEN entries.
    if (a.katzenzahl < 1 || a.katzenzahl > MAXKATZEN) g.fehler("Katzenzahl");
    // The fields without an index, such as katzfeld1, fil and pruefstatisch, are overwritten by
    // each trolley's record, so the last trolley's values remain.
    for (int k = 1; k <= a.katzenzahl; ++k)
        g.lies("Katzwerte", a.katzfeld1, a.katzfeld2, a.fi2(k), a.fi2c(k), a.katzfeld5(k),
               a.katzfeld6(k), a.lastzuschlag1(k), a.lastzuschlag2(k), a.fil, a.pruefstatisch,
               a.pruefdynamisch, a.katzfeld12(k));
}

void massenUndPuffer(Gruppenleser& g, Auftragswertesatz& a) {
    g.lies("Massen und Antriebe", a.kranmasse, a.lastmasse, a.pufferabzugsmasse,
           a.auftragsbeschleunigung1, a.auftragsbeschleunigung2, a.antriebskraft1, a.antriebskraft2,
           a.antriebskraft3, a.fi5kran, a.pklassenfaktor, a.gamman);
    g.lies("Puffer", a.starrefuehrung, a.pufferkonstante, a.pufferkennwert, a.fi7, a.stossenergie);
    // The power-law buffer has a finite force only for c > 0 and 0 < xi <= 1.
    if (!(a.pufferkonstante > 0) || !(a.pufferkennwert > 0) || a.pufferkennwert > 1)
        g.fehler("Pufferkennlinie");
}

// One table of n trolleys, one value a record, row by row: columns 1, 2..n+1, n+2,
// n+3..2n+2.
void tabelle(Gruppenleser& g, int n, Schnitttabelle& t) {
    // With n = 2 this takes 7 rows of 6 columns, 42 records; with n = 3 it takes 56. Columns 9 to
    // 11 are never touched here.
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 2 * n + 2; ++c) g.lies("Schnittgrößen", t(r, c));
}

void durchbiegung(Gruppenleser& g, Auftragswertesatz& a) {
    g.lies("Durchbiegung", a.biegezusatzlast, a.biegeeinzellast, a.biegelast);
}

void ersatzmassen(Gruppenleser& g, Auftragswertesatz& a) {
    const float gr = ERDBESCHLEUNIGUNG;
    // Needs the final span and the three values from durchbiegung. A huge span overflows the cube
    // to infinity, which turns the quotients into a finite 0, so the cube is tested as well; a
    // tiny span underflows it to 0 and shows up in the quotients.
    a.spannweite3 = a.spannweite * a.spannweite * a.spannweite;
    a.masseeinzellast = (a.biegeeinzellast * 48.0f) / (a.spannweite3 * gr);
    a.masselast = (a.biegelast * 48.0f) / (a.spannweite3 * gr);
    a.massezusatzlast = a.biegezusatzlast / (a.spannweite3 * gr * 13.020833f) * 1000.0f;
    if (!endlich(a.spannweite3) || !endlich(a.masseeinzellast) || !endlich(a.masselast) ||
        !endlich(a.massezusatzlast))
        g.fehler("Spannweite");
}

void wind(Gruppenleser& g, Auftragswertesatz& a) {
    g.lies("Windfall", a.imfreien);
    // Without wind no force record follows, so the three forces are set to 0 here.
    a.windkraftkran = a.windkrafthoehe = a.windmomentrad = 0;
    if (a.imfreien != 0) {
        for (int r = 1; r <= 7; ++r) g.lies("Wind", a.auftragsschnittgroessen(r, 9));
        g.lies("Windkräfte", a.windkraftkran, a.windkrafthoehe, a.windmomentrad);
    }
}

void ermuedung(Gruppenleser& g, Auftragswertesatz& a, int maxdetails) {
    g.lies("Ermüdungsradlast", a.ermuedungsradlast);
    g.lies("Massenmomentfaktor", a.massenmomentfaktor);
    g.lies("Ermüdungsmomente", a.ermmy1, a.ermmz1, a.ermmy2, a.ermmz2);
    g.lies("Nahtdetailzahl", a.nahtdetailzahl);
    // The limit comes from the caller because the array has room for 23 details while this layout
    // admits 22. Zero is valid and reads no further record.
    if (a.nahtdetailzahl < 0 || a.nahtdetailzahl > maxdetails) g.fehler("Nahtdetailzahl");
    for (int i = 1; i <= a.nahtdetailzahl; ++i)
        g.lies("Grenzschwingbreite", a.grenzschwingbreite(i));
}

void schluss(Gruppenleser& g, Auftragswertesatz& a) {
    g.lies("Nahtoption", a.nahtoption);
    g.lies("Bearbeiter", a.bearbeiter);
    a.bearbeiter = textFeld(a.bearbeiter, 50);
    g.lies("Datum", a.datum);
}

}  // namespace auftragsteile

void AUFTRAGSWERTELESEN(core::ListInput& auftrag, Auftragswertesatz& a) {
    using namespace auftragsteile;
    Gruppenleser g(auftrag, Fehlercode::AUFTRAGSDATEI, "auftragswerte0");

    g.lies("Spannweite", a.spannweite);
    a.krantyp = core::Krantyp::einträgerUntergurtkatze;
    // A negative first value is no span but a marker that crane type and cantilever records
    // follow. For example, -1 and then a stuetzweite of 12 give a spannweite of 12; a first value
    // of 12 is the span itself and keeps the default crane type.
    if (a.spannweite < 0) {
        int32_t nummer = 0;
        g.lies("Krantyp", nummer);
        a.krantyp = core::einträgerkrantyp(nummer);
        g.lies("Kragarme", a.kragarm1, a.kragarm2, a.stuetzweite, a.kragarmabzug, a.seitenmasse,
               a.massenexzentrizitaet, a.kragarm1ohnerad, a.kragarm2ohnerad);
        a.spannweite = a.stuetzweite;
    }
    // Tests the span from either layout. The negated comparison also rejects NaN, which "<= 0"
    // would let through.
    if (!(a.spannweite > 0)) g.fehler("Spannweite");
    g.lies("Querkraftort", a.querkraftort);
    katzen(g, a);

    g.lies("Radlasten", a.radkatze, a.radrandabstand, a.radlastzuschlag1, a.radfi2c,
           a.radlastzuschlag2);
    if (a.radkatze < 1 || a.radkatze > a.katzenzahl) g.fehler("Radkatze");
    g.lies("Radlastwerte", a.radlastkatze, a.radlastlast, a.momentkatze, a.momentlast);
    for (int k = 1; k <= a.katzenzahl; ++k) g.lies("Radränder", a.radrand(k));
    massenUndPuffer(g, a);

    const int n = a.katzenzahl;
    tabelle(g, n, a.auftragsschnittgroessen);

    if (core::hängekran(a.krantyp)) {
        g.lies("Kragarmdaten", a.kragarmdaten);
        // Each switch has its own record, and a table follows only where its switch is 1; any
        // other value means the next record is read straight away.
        if (a.kragarmdaten == 1) {
            g.lies("Kragarm 1", a.kragarm1daten);
            if (a.kragarm1daten == 1) tabelle(g, n, a.kragarmschnittgroessen[0]);
            g.lies("Kragarm 2", a.kragarm2daten);
            if (a.kragarm2daten == 1) tabelle(g, n, a.kragarmschnittgroessen[1]);
        }
    }

    durchbiegung(g, a);
    a.biegekragarm = 0;
    a.massekragarm = 0;
    if (core::hängekran(a.krantyp))
        g.lies("Kragarmdurchbiegung", a.biegekragarm, a.massekragarm, a.massekragarmfaktor);
    // Reads nothing; it has to follow durchbiegung, whose values it divides by the cubed span.
    ersatzmassen(g, a);

    wind(g, a);
    // Column 10 lies outside what tabelle fills, so it has its own seven records after the wind
    // data.
    if (core::hängekran(a.krantyp))
        for (int r = 1; r <= 7; ++r) g.lies("Kragarmlasten", a.auftragsschnittgroessen(r, 10));

    ermuedung(g, a, MAXNAHTDETAILS);
    schluss(g, a);
}

void leseAuftrag(const std::string& ordner, Auftragswertesatz& a) {
    core::ListInput auftrag =
        oeffneEingabe(FILENAME(ordner, 0, "auftragswerte"), Fehlercode::AUFTRAGSDATEI);
    AUFTRAGSWERTELESEN(auftrag, a);
}

}  // namespace torvel::optimiser::solo
