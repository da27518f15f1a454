/*
 * Fits the shared structure page to the double girder and computes its sm values. variante gives
 * the base class a set of callbacks that run later and read window and project files at that
 * moment. rechnetragwerksmwerte gathers base data and stress history, has the inputs built and
 * computed, and passes the result to smwerteübernehmen, which fills the boxes or shows a message.
 */
#include "duo/pages/Ermuedungsseite.h"

#include <QPushButton>
#include <algorithm>
#include <memory>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "duo/files/Krandaten.h"
#include "duo/pages/Kranform.h"
#include "project/compute/Ermuedungsrechnung.h"
#include "project/files/Girderpfad.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::duo {

// Runs while the base class is still being constructed, when f_ and z_ are not yet set; that is
// why it works on its parameter.
project::Tragwerksvariante Ermuedungsseite::variante(ZProjekt& fenster) {
    project::Tragwerksvariante t;
    project::Projektzustand& z = fenster.z;
    t.fertig = [&fenster](int i) { return static_cast<bool>(fenster.fertigvektor[i]); };
    // trägerlesen writes the connection type and angeboten reads it, both long after this function
    // has returned, hence the shared ownership. Until trägerlesen has run it is 0.
    auto anschluss = std::make_shared<int16_t>(0);
    t.trägerlesen = [&fenster, &z, anschluss] {
        fenster.qtyp = qtypbestimmen(kranform(z), trägercode(project::girderpfad(z.pathakt)),
                                     trägercode(project::girderpfad(z.pathakt, "Girder2")))
                           .wert();
        // The window's ktanschluss is the starting value; the database is asked only when a head
        // girder name was found.
        const Kopfträgerwahl kt = sucheKtname(z.pathakt);
        *anschluss = fenster.ktanschluss;
        if (kt.ok) sucheKtAtyp(fenster.db, kranform(z), kt.ktname, *anschluss);
    };
    t.angeboten = [&fenster, &z, anschluss](int naht) {
        return nahtangeboten(kranform(z), fenster.qtyp, *anschluss, naht);
    };
    t.nahtdatenlesen = [&fenster] { return fenster.ermüdungsnahtdatenlesen(); };
    t.rechnetragwerksmwerte = [this] { rechnetragwerksmwerte(); };
    t.tastezeigen = [&fenster] { fenster.tastenreihe(42)->show(); };
    t.namebearbeiter = fenster.namebearbeiter;
    t.Datum = fenster.Datum;
    t.Frame_Übernahme = fenster.Frame_Übernahme;
    t.Übernehmen = fenster.Übernehmen;
    project::Spannungsverlaufvariante& v = t.spannungsverlauf;
    v.links = 0;
    v.oben = 800;
    // Reads the file anew on every call, so changed base data take effect without rebuilding the
    // page.
    const auto basis = [&z] {
        project::Basisdaten b;
        project::basisdatenlesen(z.pathakt / "Basisdaten", b);
        return b;
    };
    v.spannweite = [&z, basis] { return core::textzuzahl(basis().wert[1]); };
    v.kollektivleer = [basis] { return basis().stufenlast.empty(); };
    v.katzpuffer = [&fenster, &z] {
        std::array<float, 2> P{0, 0};
        const Krandatenlesung kd = krandatenlesen(z.pathakt, fenster.db.katzordner(kranform(z)));
        // One text holds both values: "3.5" gives 3 and 5, while "4" without a point gives 4
        // twice.
        const std::size_t punkt = kd.p1p2.find('.');
        if (punkt == std::string::npos) {
            P[0] = P[1] = core::textzuzahl(kd.p1p2);
        } else {
            P[0] = core::textzuzahl(kd.p1p2.substr(0, punkt));
            P[1] = core::textzuzahl(kd.p1p2.substr(punkt + 1));
        }
        return P;
    };
    v.katzordner = [&fenster, &z] { return fenster.db.katzordner(kranform(z)); };
    return t;
}

Ermuedungsseite::Ermuedungsseite(ZProjekt& fenster)
    : project::Tragwerksseite(fenster, fenster, variante(fenster)), f_(fenster), z_(fenster.z) {}

// Index 1, the span, is left out here because the caller takes it separately.
Basiswerte basiswerte(const project::Basisdaten& b) {
    Basiswerte w;
    w.tragfähigkeit = core::textzuzahl(b.wert[0]);
    w.arbeitsspiele = core::textzuzahl(b.wert[2]);
    w.kQ = core::textzuzahl(b.wert[3]);
    w.kranweg = core::textzuzahl(b.wert[4]);
    // The digit is the second character, so "P5" gives 5; a shorter text gives 0.
    w.P = b.Ptext.size() > 1 ? static_cast<int>(core::textzuzahl(b.Ptext.substr(1, 1))) : 0;
    // Stops at the shorter list, so a load without its share is not taken.
    for (std::size_t j = 0; j < b.stufenlast.size() && j < b.stufenanteil.size(); ++j)
        w.kollektiv.emplace_back(core::textzuzahl(b.stufenlast[j]),
                                 core::textzuzahl(b.stufenanteil[j]));
    return w;
}

void Ermuedungsseite::rechnetragwerksmwerte() {
    project::Basisdaten b;
    if (!project::basisdatenlesen(z_.pathakt / "Basisdaten", b).ok()) {
        common::messagemittextausgeben(project::meldungDateifehlt,
                                       (z_.pathakt / "Basisdaten").string());
        return;
    }
    Tragwerksauftrag a;
    a.pathakt = z_.pathakt;
    a.pathtext = z_.pathtext;
    a.krantyp = kranform(z_);
    a.span = core::textzuzahl(b.wert[1]);
    a.basis = basiswerte(b);
    // Stored in the project state before the checks below, so it changes even when nothing is
    // computed.
    z_.tragfähigkeit = a.basis.tragfähigkeit;
    a.überlagert = spannungsverlauf().überlagert();
    a.prozent = spannungsverlauf().prozent();
    a.fahrten = spannungsverlauf().fahrten();
    a.heute = common::heute();
    // Without a single entered travel it ends silently and the boxes keep their values.
    if (std::all_of(a.fahrten.begin(), a.fahrten.end(), [](const auto& f) { return f.empty(); }))
        return;
    const Tragwerkslesung l = tragwerkseingaben(a, f_.db);
    if (!l.eingaben) return meldung(l.meldung);
    // The namespace is needed: the bare name would find this method itself.
    smwerteübernehmen(project::rechnetragwerksmwerte(*l.eingaben));
}

// An error leaves all boxes untouched, and nichtszurechnen does so without a message.
void Ermuedungsseite::smwerteübernehmen(const project::Ermuedungsergebnis& e) {
    switch (e.fehler) {
        case project::Ermuedungsfehler::nichtszurechnen:
            return;
        case project::Ermuedungsfehler::kranfahrgeschwindigkeit:
            return meldung(300);
        case project::Ermuedungsfehler::stützweite:
            return meldung(301);
        case project::Ermuedungsfehler::keiner:
            break;
    }
    // Collected over the loop so that message 302 appears once. If only the second value is
    // missing, boxes 1 and 3 are still set.
    bool bezugfehlt = false;
    for (int i = 1; i <= 3; ++i) {
        if (e.sm[i - 1])
            smsetzen(i, *e.sm[i - 1]);
        else
            bezugfehlt = true;
    }
    if (bezugfehlt) meldung(302);
}

}  // namespace torvel::duo
