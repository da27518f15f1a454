#include "solo/report/Berichtsablauf.h"

#include <stdexcept>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/Checked.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "solo/Krandaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {
constexpr int16_t meldungUnvollständig = 21;
constexpr int16_t textAnschluss = 174;
constexpr int16_t textKatzdaten = 162;
}  // namespace

const std::vector<Kapitel>& kapiteltabelle() {
    using B = Berichtsablauf;
    static const std::array<void (B::*)(), 14> drucken = {
        &B::deckblatt, &B::auftragsdaten, &B::krandaten,      &B::kopfträgerdaten,
        &B::anschluss, &B::querschnitte,  &B::katzdaten,      &B::antriebsdaten,
        &B::statik,    &B::ermüdung,      &B::funktionalität, &B::kranbahn,
        &B::transport, &B::inhalt};
    static const std::vector<Kapitel> tabelle = project::kapiteltabelle(drucken);
    return tabelle;
}

Laufsperre laufsperre(const Berichtsauswahl& w, const std::array<bool, 11>& status) {
    bool gewählt = false;
    for (size_t i = 0; i <= 12; ++i) gewählt = gewählt || w.box[i];
    if (!gewählt) return Laufsperre::keinKapitel;
    if ((w.box[7] || w.box[8] || w.box[9]) && !status[2]) return Laufsperre::keineKrandaten;
    return Laufsperre::keine;
}

int fortschrittsgewicht(const Berichtsauswahl& w, int16_t krantyp) {
    int n = 0;
    for (size_t i = 0; i <= 12; ++i)
        if (w.box[i]) ++n;
    if (w.box[14]) ++n;
    if (w.box[8]) {
        n += 25;
        if (krantyp == 2) n += 6;
        if (!w.nurmax) n += 10;
    }
    return n > 0 ? n : 1;
}

bool geschweisstesblatt(int16_t c) { return c < 100 || c > 200 || (c >= 111 && c <= 119); }

Berichtsablauf::Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster,
                               const Berichtsauswahl& w, const Kapitelprozeduren& p)
    : Kapitellauf(z, fenster, w.startseite, "EProjektPrinttxt"), z_(z), w_(w), p_(p) {}

void Berichtsablauf::vorbereiten() {
    z_.fehlerliste.clear();
    z_.fehlervermerkt = false;
    z_.kapitelgedruckt.fill(0);
    z_.inhaltstitel.fill("");
    z_.inhaltseite.fill(0);
    deltasumme_ = 0;
    start_ = true;
}

void Berichtsablauf::kapiteldrucken() {
    for (const Kapitel& k : kapiteltabelle()) {
        if (!w_.box[static_cast<size_t>(k.box)]) continue;
        sicherdrucken(k, [&] { (this->*k.drucken)(); });
    }
}

void Berichtsablauf::deckblatt() {
    if (!p_.deckblatt) return;
    beginnen();
    z_.kapitelgedruckt[0] = -1;
    p_.deckblatt(z_, w_.ersteller);
    start_ = false;
}

void Berichtsablauf::auftragsdaten() {
    if (!p_.basisdatenausgabe) return;
    prolog(1, 1, common::drucktext(158));
    p_.basisdatenausgabe(z_);
    start_ = false;
}

void Berichtsablauf::krandaten() {
    if (!p_.krandatenausgabeET) return;
    prolog(2, 2, common::drucktext(159));
    p_.krandatenausgabeET(z_);
    start_ = false;
}

void Berichtsablauf::kopfträgerdaten() {
    z_.kapitelgedruckt[3] = 0;
    const Kopfträgerwahl kt = suchektname(z_.projekt.pathakt);
    if (!kt.ok) return;
    const auto& blatt = z_.krantyp == 2 ? p_.HKTDatenausgabe : p_.KT1Datenausgabe;
    if (!blatt) return;
    prolog(3, 3, common::drucktext(160));
    datenbanktexte();
    blatt(z_, kt.ktname, kt.fall3, kt.radstand);
    eigenetexte();
    start_ = false;
}

void Berichtsablauf::anschluss() {
    if (!z_.statusvektor[4] || !p_.AnschlussAusgabe) return;
    prolog(4, 4 + deltasumme_, common::drucktext(textAnschluss));
    p_.AnschlussAusgabe(z_, 2);
    start_ = false;
}

void Berichtsablauf::querschnitte() {
    if (!z_.statusvektor[5]) {
        z_.kapitelgedruckt[5] = 0;
        return;
    }
    // The code is read in the output run and kept for the printer run.
    if (!z_.kapitelgedruckt[5]) {
        core::SeqReader leser(z_.projekt.pathakt / "Girder");
        std::string code;
        const auto typ = leser.isOpen() && leser.readField(code)
                             ? core::truncateTo<int16_t>(core::textzuzahl(code))
                             : std::nullopt;
        if (!typ) {
            z_.kapitelgedruckt[5] = 0;
            throw std::runtime_error("Girder");
        }
        z_.trägerqtyp = *typ;
    }
    const bool geschweisst = geschweisstesblatt(z_.trägerqtyp);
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
    const project::Katzenwahl k = suchekatze(z_.projekt.pathakt);
    if (k.anzahlkatzen <= 0) return;
    if (p_.ekatzdatenausgabe) {
        for (int16_t i = 0; i < k.anzahlkatzen && i < 3; ++i) {
            const std::string& name = k.katzname[i];
            if (name == "0") continue;
            if (i >= 1 && name == k.katzname[0]) continue;
            if (i == 2 && name == k.katzname[1]) continue;
            eigenetexte();
            prolog(6, 6 + i, common::drucktext(textKatzdaten) + " " + name);
            datenbanktexte();
            p_.ekatzdatenausgabe(z_, name, i, k.Richtung[i]);
            start_ = false;
        }
    }
    deltasumme_ = static_cast<int16_t>(k.anzahlkatzen - 1);
    eigenetexte();
}

void Berichtsablauf::antriebsdaten() {
    if (!p_.Antriebsdatenausgabe) return;
    prolog(7, 7 + deltasumme_, common::drucktext(163));
    p_.Antriebsdatenausgabe(z_);
    start_ = false;
}

// Connection done and its file there; a missing file is reported when melden is set or the
// connection is done.
bool Berichtsablauf::anschlussfertig(bool melden) {
    std::error_code fehler;
    const bool datei = fs::exists(z_.projekt.pathakt / "KtAnschluss", fehler);
    if (z_.statusvektor[4] && datei) return true;
    if (melden || z_.statusvektor[4])
        common::messagemittextausgeben(meldungUnvollständig,
                                       "  " + common::drucktext(textAnschluss));
    return false;
}

void Berichtsablauf::statik() {
    if (!anschlussfertig(true) || !p_.StatikNachweis) return;
    prolog(8, 8 + deltasumme_, common::drucktext(164));
    p_.StatikNachweis(z_, deltasumme_, w_.nurmax, w_.ktwahl);
    start_ = false;
}

void Berichtsablauf::ermüdung() {
    if (!anschlussfertig(false) || !p_.ermüdungsnachweis) return;
    prolog(9, 9 + deltasumme_, common::drucktext(201));
    p_.ermüdungsnachweis(z_);
    start_ = false;
}

void Berichtsablauf::funktionalität() {
    if (!p_.funktionalität) return;
    prolog(10, 10 + deltasumme_, common::drucktext(218));
    p_.funktionalität(z_);
    start_ = false;
}

void Berichtsablauf::kranbahn() {
    if (!p_.Kranbahnlasten) return;
    const project::Katzenwahl k = suchekatze(z_.projekt.pathakt);
    prolog(11, 11 + deltasumme_, common::drucktext(165));
    bool ok = false;
    const bool en15011 = w_.option1 == 0 || w_.option1 == 2;
    const bool en1991 = w_.option1 == 1 || w_.option1 == 2;
    if (en15011) {
        p_.Kranbahnlasten(z_, ok, 0, kranbahn_);
        if (en1991) {
            float y = 0;
            common::seitenumbruch(0, y);
        }
    } else {
        p_.Kranbahnlasten(z_, ok, 2, kranbahn_);
    }
    if (en1991 && ok && p_.KranbahnlastenEC) {
        p_.KranbahnlastenEC(z_, 0, 0, k.anzahlkatzen, kranbahn_);
        p_.KranbahnlastenEC(z_, 0, 1, k.anzahlkatzen, kranbahn_);
    }
    start_ = false;
}

void Berichtsablauf::transport() {
    if (!p_.transportgewichte) return;
    prolog(12, 12 + deltasumme_, common::drucktext(470));
    p_.transportgewichte(z_);
    start_ = false;
}

void Berichtsablauf::inhalt() { inhaltdrucken(); }

}  // namespace torvel::solo
