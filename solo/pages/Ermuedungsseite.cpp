/*
 * Feeds the shared structure page with the single girder's data and runs the fatigue chapter of a
 * report. variante wires the page to the project through callbacks, which ask dateien() for the
 * project's files at the time they are called. mitdateien holds one read in dateien_ while an
 * action runs, so callbacks called within it work from the same files; the entry, the opening of
 * the stress history and the report's refresh are wrapped this way. ermüdungsnachweis refreshes
 * the page and writes its weld table before it reads the chapter, since the chapter is built from
 * the project's folder.
 */
#include "solo/pages/Ermuedungsseite.h"

#include <QPushButton>
#include <QWidget>

#include "common/Infofenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "core/Zahltext.h"
#include "project/files/Basisdatei.h"
#include "project/files/Katzsatz.h"
#include "project/pages/Seitenhilfen.h"
#include "solo/compute/ermuedung/Ermuedung.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Krandaten.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/ermuedung/Ermuedungsnachweis.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

bool basislesen(const fs::path& pathakt, project::Basisdaten& b) {
    return project::basisdatenlesen(pathakt / "Basisdaten", b, project::einträgerformat).ok();
}

}  // namespace

std::shared_ptr<const Berichtsdateien> Ermuedungsseite::dateien() const {
    return laufdateien(dateien_, f_.z.pathakt, f_.seitendatenbank(), f_.z.krantyp);
}

template <class Aktion>
auto Ermuedungsseite::mitdateien(const std::shared_ptr<const Berichtsdateien>& lauf,
                                 Aktion aktion) {
    // An outer action already holds the files, so the inner one runs on them and leaves the
    // release to the outer; lauf is not looked at in that case.
    if (dateien_) return aktion();
    dateien_ = laufdateien(lauf, f_.z.pathakt, f_.seitendatenbank(), f_.z.krantyp);
    // The guard empties dateien_ when the action returns or throws. Without it the next action
    // would find the old read and work on files that may have changed on disk since.
    struct Freigabe {
        std::shared_ptr<const Berichtsdateien>& d;
        ~Freigabe() { d.reset(); }
    } freigabe{dateien_};
    return aktion();
}

// Called from the constructor's initialiser list, before the page's base and members exist. seite
// may therefore be captured here but not used until a callback runs.
project::Tragwerksvariante Ermuedungsseite::variante(EProjekt& f, Ermuedungsseite* seite) {
    project::Tragwerksvariante t;
    project::Projektzustand& z = f.z;
    t.bauart = project::Trägerbauart::einträger;
    t.naht23 = true;
    t.katalogneu = true;
    t.meldung63still = true;
    t.fertig = [&f](int i) {
        return static_cast<bool>(f.fertigvektor[static_cast<std::size_t>(i)]);
    };
    t.trägerlesen = [&f, &z, seite] {
        // One pointer serves both readers, so section type and carriage connection come from the
        // same read. The filter filled here is what angeboten judges by.
        const auto dateien = seite->dateien();
        seite->filter.krantyp = z.krantyp;
        seite->filter.qtyp = qtyplesen(z.pathakt, girderquelle(*dateien));
        ktanschlusslesen(*dateien, {f.pathdbkt, f.pathdbHprofKt, f.pathdbhkt}, seite->filter);
    };
    t.angeboten = [seite](int naht) { return nahtangeboten(seite->filter, naht); };
    t.nahtdatenlesen = [seite] { return seite->nahtdatenlesen(); };
    t.rechnetragwerksmwerte = [seite] {
        if (seite->smrechnung) seite->smrechnung(*seite);
    };
    t.tastezeigen = [&f] { f.tastenreihe(42)->show(); };
    // These controls are taken over as they are now, so the window must have created them before
    // it builds the page.
    t.namebearbeiter = f.namebearbeiter;
    t.Datum = f.Datum;
    t.Frame_Übernahme = f.Frame_Übernahme;
    t.Übernehmen = f.Übernehmen;

    project::Spannungsverlaufvariante& v = t.spannungsverlauf;
    v.links = 0;
    v.oben = 800;
    v.meldungprozent = 200;
    v.meldung60still = true;
    v.berichtsfehler = [seite](int16_t m) {
        if (seite->berichtsfehler)
            seite->berichtsfehler(m);
        else
            common::messageausgeben(m);
    };
    v.öffnen = [seite](const std::function<bool()>& öffnung) {
        return seite->mitdateien({}, öffnung);
    };
    v.spannweite = [seite] {
        project::Basisdaten b;
        basisdatenlesen(*seite->dateien(), b);
        return core::textzuzahl(b.wert[1]);
    };
    v.kollektivleer = [seite] {
        project::Basisdaten b;
        basisdatenlesen(*seite->dateien(), b);
        return b.stufenlast.empty();
    };
    v.katzpuffer = [&f, &z, seite] {
        Kranstatik w;
        kranlesenstatikET({z.pathakt, f.pathdbek, f.pathdbwk, z.krantyp},
                          seite->dateien()->kransatz, w);
        const project::Endanschläge e = project::endanschläge(w.pufferstop);
        return std::array<float, 2>{e.links, e.rechts};
    };
    // The lambda returns by value, so the list is copied before the temporary pointer gives up the
    // files.
    v.katzen = [seite] { return seite->dateien()->katzen; };
    v.katzordner = [&f, &z] {
        return z.krantyp == core::Krantyp::einträgerWinkelkatze ? f.pathdbwk : f.pathdbek;
    };
    v.katzmaße = [seite](const fs::path& satz, project::Katzmaße& m) {
        const auto dateien = seite->dateien();
        return katzmaßelesenET(satz, m.laenge, m.bezug, bytequelle(*dateien));
    };
    return t;
}

Ermuedungsseite::Ermuedungsseite(EProjekt& fenster)
    : project::Tragwerksseite(fenster, fenster, variante(fenster, this)), f_(fenster) {
    smrechnung = [](Ermuedungsseite& s) { s.tragwerksmwerterechnen(); };
}

void Ermuedungsseite::starten() {
    mitdateien({}, [this] { Tragwerksseite::starten(); });
}

void Ermuedungsseite::tragwerksmwerterechnen() {
    const project::Projektzustand& z = f_.z;
    Tragwerksauftrag a;
    a.pathakt = z.pathakt;
    a.pathtext = z.pathtext;
    a.db = Datenbankpfade(z.pathdb);
    a.krantyp = z.krantyp;
    a.fertig = f_.fertigvektor;
    a.fahrten = spannungsverlauf().fahrten();
    a.prozent = spannungsverlauf().prozent();
    a.überlagert = spannungsverlauf().überlagert();
    a.heute = common::heute();
    a.dateien = dateien();
    const Tragwerkslauf lauf = rechnetragwerksmwerte(a);
    if (lauf.werte.meldung != 0) {
        common::msgbx(*this, common::messagetextlesen(lauf.werte.meldung), 2);
        return;
    }
    // Nothing computed and no message: the boxes keep what they show.
    if (!lauf.werte.gerechnet) return;
    for (int i = 0; i < 3; ++i) smsetzen(i + 1, lauf.werte.sm[static_cast<std::size_t>(i)]);
}

void Ermuedungsseite::ermüdungstart() {
    f_.Frame_Übernahme->hide();
    project::Projektzustand& z = f_.z;
    project::Basisdaten b;
    // On a failed read risikowert keeps its last value, 1.0 before the first success, and the
    // limit below is still tested against it.
    if (!basislesen(z.pathakt, b)) {
        common::messagemittextausgeben(project::meldungDateifehlt,
                                       (z.pathakt / "Basisdaten").string());
    } else {
        risikowert = core::textzuzahl(b.wert[7]);
    }
    if (risikowert >= 1.2f) meldung(177);
    z.change = false;
}

void Ermuedungsseite::berichtsstart(project::Berichtslauf& lauf) {
    // The hook refers to lauf, so it is taken off again before this method returns and lauf can
    // go.
    berichtsfehler = [&lauf](int16_t m) { lauf.fehlereintragen(common::messagetextlesen(m)); };
    tragwerkstart(1);
    berichtsfehler = nullptr;
}

void Ermuedungsseite::ermüdungsnachweis(Berichtszustand& b) {
    const project::Projektzustand& z = f_.z;
    ermuedung::Ermüdungsauftrag a;
    a.fertig = f_.fertigvektor;
    // Entry 3 is not asked for. A vector too short for an entry counts as not done: with five
    // entries, index 5 fails and message 15 ends the chapter.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u})
        if (i >= a.fertig.size() || !a.fertig[i]) return common::messageausgeben(15);
    mitdateien(b.dateien, [this, &b] { berichtsstart(b); });
    if (!ermüdungsnahtdatenschreiben()) return;
    a.pathakt = z.pathakt;
    a.pathtext = z.pathtext;
    a.regelordner = f_.pathdbregeln;
    a.materialordner = f_.pathdbmaterial;
    a.db = Datenbankpfade(z.pathdb);
    a.krantyp = z.krantyp;
    a.v2025 = z.V2025;
    a.risikowert = f_.risikofaktor;  // read again at the report start
    a.heute = common::heute();
    a.dateien = laufdateien(b.dateien, a.pathakt, a.db, a.krantyp);
    a.listentext = common::combotextlesen;
    ermuedung::Ermüdungskapitel k;
    const ermuedung::Ermüdungsdatenstand s = ermuedung::ermüdungskapitellesen(a, k);
    // Tested before the message number, so a silent state ends the chapter without a box even when
    // a number is set.
    if (s.still) return;
    if (s.meldung != 0) return common::msgbx(*this, common::messagetextlesen(s.meldung), 2);
    ermuedung::ermüdungskapitel(b, k);
}

project::Nahtdatenladung Ermuedungsseite::nahtdatenlesen() {
    project::Projektzustand& z = f_.z;
    project::Nahtdatenladung l = project::nahtdatenladen(z.pathakt, f_.pathdbregeln, true);
    // Without a copy to write, the loaded table goes back as it is. If writing fails, it is still
    // returned, with the name and date it was loaded with.
    if (!l.projektkopieschreiben) return l;
    const fs::path kopie = rules::nahtdatenpfad(z.pathakt);
    if (!rules::schreibeNahtdaten(kopie, z.bearbeiter, common::heute(), l.tabelle, l.sm, true)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, kopie.string());
        return l;
    }
    // The page names who wrote the project's copy: the person, today.
    l.text0 = z.bearbeiter;
    l.Text1 = common::heute();
    return l;
}

}  // namespace torvel::solo
