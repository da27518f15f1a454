/*
 * Decides whether a report run may start, estimates its length for the progress bar and prints the
 * chapters whose procedures are set. The steps share the state z_: dateien() reads the project's
 * files on first use and leaves them there for the chapter procedures. Constructor and destructor
 * both empty that record, so files read for one run are not carried into the next.
 */
#include "solo/report/Berichtsablauf.h"

#include <memory>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Querschnittscode.h"
#include "project/files/Girderpfad.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/report/Berichtsdatenbank.h"

namespace torvel::solo {

// An empty selection is reported ahead of missing crane data. Only boxes 7, 8 and 9 depend on
// status[2]; with other chapters alone the flag is not looked at.
Laufsperre laufsperre(const std::array<bool, 16>& box, const std::array<bool, 11>& status) {
    if (!project::kapitelgewählt(box)) return Laufsperre::keinKapitel;
    if ((box[7] || box[8] || box[9]) && !status[2]) return Laufsperre::keineKrandaten;
    return Laufsperre::keine;
}

// Boxes 0 to 12 and 14 count one page each, and box 8 adds its extra pages. Boxes 1 and 8 for a
// suspension crane with nurmax off give 2 + 25 + 6 + 10 = 43.
int fortschrittsgewicht(const Berichtsauswahl& w, core::Krantyp krantyp) {
    int n = 0;
    for (size_t i = 0; i <= 12; ++i)
        if (w.box[i]) ++n;
    if (w.box[14]) ++n;
    if (w.box[8]) {
        n += 25;
        if (krantyp == core::Krantyp::einträgerHängekran) n += 6;
        if (!w.nurmax) n += 10;
    }
    // Never below 1, so the result can be used as a divisor even when no counted box is set.
    return n > 0 ? n : 1;
}

bool geschweisstesblatt(core::Querschnittscode qtyp) { return !statik::gewalzterträger(qtyp); }

Berichtsablauf::Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster,
                               const Berichtsauswahl& w, const Kapitelprozeduren& p)
    : Kapitelschritte(z, fenster, w, "EProjektPrinttxt", p), w_(w) {
    z_.dateien.reset();
}

Berichtsablauf::~Berichtsablauf() { z_.dateien.reset(); }

// The reference points into z_.dateien and is valid only until that pointer is reset or replaced.
const Berichtsdateien& Berichtsablauf::dateien() {
    if (!z_.dateien)
        z_.dateien = std::make_shared<const Berichtsdateien>(
            berichtsdateienlesen(z_.projekt.pathakt, berichtsdatenbank(z_), z_.krantyp));
    return *z_.dateien;
}

void Berichtsablauf::deckblatt() {
    if (p_.deckblatt)
        deckblattdrucken([&] {
            // Called for its effect on z_: the chapter procedure receives only the state, so the
            // files must be in it beforehand. The other steps that ignore the return value do the
            // same.
            dateien();
            p_.deckblatt(z_, ersteller_);
        });
}

void Berichtsablauf::auftragsdaten() {
    if (p_.basisdatenausgabe)
        kapitel(1, [&] {
            dateien();
            p_.basisdatenausgabe(z_);
        });
}

void Berichtsablauf::krandaten() {
    if (p_.krandatenausgabeET)
        kapitel(2, [&] {
            dateien();
            p_.krandatenausgabeET(z_);
        });
}

void Berichtsablauf::kopfträgerdaten() {
    // Cleared first, so that each early return below leaves the chapter marked as not printed.
    z_.kapitelgedruckt[3] = 0;
    const Kopfträgerwahl kt = dateien().kopfträger;
    if (!kt.ok) return;
    const auto& blatt =
        z_.krantyp == core::Krantyp::einträgerHängekran ? p_.HKTDatenausgabe : p_.KT1Datenausgabe;
    if (!blatt) return;
    kapitel(3, [&] {
        datenbanktexte();
        blatt(z_, kt.ktname, kt.fall3, kt.radstand);
        eigenetexte();
    });
}

void Berichtsablauf::querschnitte() {
    if (!z_.statusvektor[5]) {
        z_.kapitelgedruckt[5] = 0;
        return;
    }
    // The code is read in the output run and kept for the printer run.
    if (!z_.kapitelgedruckt[5]) {
        const auto bytes = girderquelle(dateien())(project::girderpfad(z_.projekt.pathakt));
        const auto typ = bytes ? girdercode(*bytes) : std::nullopt;
        // Reached both when the girder file yields no bytes and when they hold no section code.
        // The mark is cleared before the throw, so the chapter does not count as printed.
        if (!typ) {
            z_.kapitelgedruckt[5] = 0;
            throw std::runtime_error("Girder");
        }
        z_.trägerqtyp = *typ;
    }
    const bool geschweisst = geschweisstesblatt(z_.trägerqtyp);
    // Tested before prolog, so a sheet without a procedure leaves no chapter heading behind.
    if (geschweisst ? !p_.trägerergebnis0 : !p_.trägerergebnishprofil) return;
    prolog(5, 5, common::drucktext(161));
    if (geschweisst) {
        if (p_.querschnittsstart) p_.querschnittsstart(z_, 1);
        p_.trägerergebnis0(z_, 2);
    } else {
        p_.trägerergebnishprofil(z_, 0);
    }
    start_ = false;
}

void Berichtsablauf::katzdaten() {
    const project::Katzenwahl k = dateien().katzen;
    if (k.anzahlkatzen <= 0) return;
    // Without a trolley procedure an empty function is passed. A lambda around the unset procedure
    // would look callable and throw when called.
    katzenkapitel(k.anzahlkatzen, {k.katzname[0], k.katzname[1], k.katzname[2]},
                  p_.ekatzdatenausgabe ? std::function<void(int16_t, const std::string&)>(
                                             [&](int16_t i, const std::string& name) {
                                                 p_.ekatzdatenausgabe(z_, name, i, k.Richtung[i]);
                                             })
                                       : nullptr);
}

// Connection done and its file there; a missing file is reported when melden is set or the
// connection is done.
bool Berichtsablauf::anschlussfertig(bool melden) {
    if (anschlussvorhanden()) return true;
    if (melden || z_.statusvektor[4])
        common::messagemittextausgeben(project::meldungUnvollständig,
                                       "  " + project::kapiteltitel(4));
    return false;
}

void Berichtsablauf::statik() {
    // The connection is checked first, so a missing file is reported even if no static procedure
    // is set.
    if (!anschlussfertig(true) || !p_.StatikNachweis) return;
    kapitel(8, [&] {
        dateien();
        // versatz_ goes in by reference; what the chapter adds to it is what deltasumme() returns
        // afterwards.
        p_.StatikNachweis(z_, versatz_, w_.nurmax, w_.ktwahl);
    });
}

void Berichtsablauf::ermüdung() {
    // With false, a missing connection file is named only if status flag 4 marks the connection as
    // done.
    if (!anschlussfertig(false) || !p_.ermüdungsnachweis) return;
    kapitel(9, [&] {
        dateien();
        p_.ermüdungsnachweis(z_);
    });
}

int16_t Berichtsablauf::katzenanzahl() { return dateien().katzen.anzahlkatzen; }

}  // namespace torvel::solo
