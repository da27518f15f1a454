/*
 * Gathers the inputs of the trolley-wheel calculation in stages that depend on each other. The
 * total mass grows first from extra mass, end carriages and girders, because the trolley reading
 * and the drive values take it as input. A stage that fails returns at once with no inputs, and
 * only the end-carriage and drive stages also set message 21.
 */
#include "duo/compute/raeder/Katzradauftrag.h"

#include <algorithm>

#include "duo/files/Katzlesen.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Traeger.h"

namespace torvel::duo {

namespace fs = std::filesystem;

Katzradlesung katzradeingaben(const Katzradauftrag& a, const Datenbankordner& db,
                              const Berichtsdateien& dateien) {
    Katzradlesung l;
    const Krandatenlesung& kd = dateien.kran;
    if (!kd.gelesen) return l;
    project::Massensummen summen;
    summen.gesamtmasse = kd.zusatzmasse;
    const Kopfträgerwahl kt = sucheKtname(dateien.kransatz);
    // A negative führung is looked up as 0.
    const auto mKT =
        kopfträgermasse(db, a.krantyp, kt, static_cast<float>(std::max<int16_t>(kd.führung, 0)));
    if (!mKT) {
        l.meldung = 21;
        return l;
    }
    summen.gesamtmasse += *mKT;
    Trägerwerte träger;
    const Trägerauftrag trägerauftrag{a.pathakt, a.pathtext, 1, a.krantyp, a.span, 0, a.heute};
    if (!trägerlesen(trägerauftrag, girderdatei(dateien, trägerdateipfad(trägerauftrag)), träger))
        return l;
    // Weight per length times the span, counted for two girders; dividing by 9.81 turns the weight
    // into mass.
    summen.gesamtmasse += a.span * 2 * (träger.metergewicht + träger.mgwsch) / 9.81f;

    const auto gruppe = katzlesen(db, katzauftrag(kd, a.krantyp, a.span), summen, dateien);
    if (!gruppe) return l;

    Katzradeingaben e;
    e.krantyp = a.krantyp;
    // Capped at 3 because e.katzen has three places, even if the group holds more.
    e.anzahlkatzen = std::min<int>(static_cast<int>(gruppe->katzen.size()), 3);
    e.katzspur = gruppe->katzspur;
    const auto art = katzenart(a.krantyp);
    for (int t = 0; t < e.anzahlkatzen; ++t) {
        const project::Katzwerte& k = gruppe->katzen[t];
        Katzradkatze& z = e.katzen[t];
        z.katzmasse = k.katzmasse;
        z.katzlam = k.katzlam;
        z.lastwert = k.lastwert;
        z.katzL7 = k.katzL7;
        z.KatzL9 = k.KatzL9;
        z.katzLa = k.katzLa;
        z.katzlänge = k.katzlänge;
        z.katzraddm = k.katzraddm;
        z.radort1 = k.radort[1][1];
        z.radort2 = k.radort[2][1];
        // The record's loads as stored: the trolley's direction does not enter here.
        const auto satz =
            project::katzsatz(&dateien.katzdateien, db.katzordner(a.krantyp) / kd.katzname[t], art);
        if (!satz) return l;
        // The record stores the loads flat from index 1, four wheels to a group: wheel 3 of group
        // 2 is radlasten[4 * 1 + 3] = radlasten[7].
        for (int c = 1; c <= 3; ++c)
            for (int w = 1; w <= 4; ++w) z.R[w][c] = satz->radlasten[4 * (c - 1) + w];
    }

    const auto aw = antriebswerte(a.pathakt, a.krantyp, kd.anzahlkatzen, summen);
    if (!aw) {
        l.meldung = 21;
        return l;
    }
    e.vmax = aw->vmax;
    e.vmaxka = aw->vmaxka;
    e.acc = aw->acc;
    e.accka = aw->accka;
    e.span = a.span;
    e.kQ = a.basis.kQ;
    e.tragfähigkeit = a.basis.tragfähigkeit;
    e.kranweg = a.basis.kranweg;
    e.arbeitsspiele = a.basis.arbeitsspiele;
    e.kollektiv = a.basis.kollektiv;
    e.prozent = a.prozent;
    e.fahrten = a.fahrten;
    e.ADKrRad3 = a.ADKrRad3;
    // Set only here, so filled inputs mean that every stage above succeeded.
    l.eingaben = std::move(e);
    return l;
}

}  // namespace torvel::duo
