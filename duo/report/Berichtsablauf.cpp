#include "duo/report/Berichtsablauf.h"

#include <exception>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "duo/report/Auftragsdaten.h"
#include "duo/report/Deckblatt.h"
#include "duo/report/Endanschlag.h"
#include "duo/report/ermuedung/Ermuedungsnachweis.h"
#include "duo/report/kapitel/Anschlussausgabe.h"
#include "duo/report/kapitel/Antriebsdatenausgabe.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Katzdatenausgabe.h"
#include "duo/report/kapitel/Kopftraegerdaten.h"
#include "duo/report/kapitel/Krandatenleser.h"
#include "duo/report/kapitel/Querschnittsdaten.h"
#include "duo/report/kapitel/Traeger2.h"
#include "duo/report/kranbahn/KranbahnlastenEC.h"
#include "duo/report/statik/Statikausgabe.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {
constexpr int16_t meldungUnvollständig = 21;
constexpr int16_t textAnschluss = 174;
}  // namespace

Kapitelprozeduren kapitelprozeduren() {
    Kapitelprozeduren p;
    p.deckblatt = duo::deckblatt;
    p.basisdatenausgabe = duo::basisdatenausgabe;
    p.krandatenausgabe = bericht::krandatenausgabe;
    p.AnschlussAusgabe = bericht::AnschlussAusgabe;
    p.zeichnekranausgabe = bericht::zeichnekranausgabe;
    p.funktionalität = bericht::funktionalität;
    p.transportgewichte = bericht::transportgewichte;
    p.Kranbahnlasten = duo::Kranbahnlasten;
    p.krandatenwertelesen = [](Berichtszustand& z, std::string& name, bool& ok, int16_t& fall3,
                               float& r, float& r1) {
        int16_t dateiflag = 1;
        bericht::krandatenwertelesen(z.projekt.pathakt, name, dateiflag, fall3, r, r1);
        ok = dateiflag != 0;
    };
    p.KT1Datenausgabe = bericht::KT1Datenausgabe;
    p.KranbahnlastenEC = [](Berichtszustand& z, int16_t, int16_t fall1, int16_t katzen,
                            Kranbahnwerte& w) { kranbahn::KranbahnlastenEC(z, fall1, katzen, w); };
    p.trägerergebnisausgabe = bericht::trägerergebnisausgabe;
    p.träger2schreiben = bericht::träger2schreiben;
    p.ermüdungsnachweis = ermuedung::ermüdungsnachweis;
    p.katzenanzahllesen = [](Berichtszustand& z, Katzenslots& k) {
        std::array<int16_t, 3> minusY{};
        bericht::katzenanzahllesen(z.projekt.pathakt, k.anzahl, k.name, minusY);
        for (size_t i = 0; i < minusY.size(); ++i) k.minusY[i] = minusY[i] != 0;
    };
    p.HKTDatenausgabe = bericht::HKTDatenausgabe;
    p.koppelausgabe = bericht::koppelausgabe;
    p.endstabausgabe = bericht::endstabausgabe;
    p.katzdatenausgabe = bericht::katzdatenausgabe;
    p.Antriebsdatenausgabe = [](Berichtszustand& z) { bericht::Antriebsdatenausgabe(z); };
    p.prüfepufferanschlag = prüfepufferanschlag;
    p.statikausgabe = statik::statikausgabe;
    return p;
}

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

Berichtsablauf::Berichtsablauf(Berichtszustand& z, common::Druckfenster& fenster,
                               const Berichtsauswahl& w, const Kapitelprozeduren& p)
    : Kapitellauf(z, fenster, w.startseite, "ZProjektPrinttxt"), z_(z), w_(w), p_(p) {}

void Berichtsablauf::vorbereiten() {
    tabellen_ = rahmen::Rahmentabellen{};
    z_.fehlerliste.clear();
    z_.fehlervermerkt = false;
    z_.verlassen = -1;
    block_ = false;
    if (w_.box[8] || w_.box[9]) {
        std::error_code fehler;
        if (!z_.statusvektor[4] || !fs::exists(z_.projekt.pathakt / "KtAnschluss", fehler)) {
            z_.fehlereintragen(common::messagetextlesen(meldungUnvollständig) + "  " +
                               common::drucktext(textAnschluss));
            block_ = true;
        }
    }
    z_.kapitelgedruckt.fill(0);
    z_.inhaltstitel.fill("");
    kapitelversatz_ = 0;
    start_ = true;
}

void Berichtsablauf::kapiteldrucken() {
    for (const Kapitel& k : kapiteltabelle()) {
        if (z_.verlassen >= 0) return;
        if (!w_.box[static_cast<size_t>(k.box)]) continue;
        if (block_ && k.box >= 8 && k.box <= 12) continue;
        sicherdrucken(k, [&] { (this->*k.drucken)(); });
    }
}

Katzenslots Berichtsablauf::katzenlesen() {
    Katzenslots k;
    if (p_.katzenanzahllesen) p_.katzenanzahllesen(z_, k);
    return k;
}

void Berichtsablauf::deckblatt() {
    if (!p_.deckblatt) return;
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
    if (!p_.krandatenausgabe) return;
    prolog(2, 2, common::drucktext(159));
    p_.krandatenausgabe(z_);
    if (w_.kranplan && p_.zeichnekranausgabe) p_.zeichnekranausgabe(z_);
    start_ = false;
}

void Berichtsablauf::kopfträgerdaten() {
    z_.kapitelgedruckt[3] = 0;
    if (!p_.krandatenwertelesen) return;
    std::string name;
    bool ok = true;
    int16_t fall3 = 0;
    float r = 0, r1 = 0;
    p_.krandatenwertelesen(z_, name, ok, fall3, r, r1);
    if (!ok) return;
    prolog(3, 3, common::drucktext(160));
    datenbanktexte();
    if (!name.empty()) {
        if ((z_.krantyp == 1 || z_.krantyp == 4) && p_.KT1Datenausgabe)
            p_.KT1Datenausgabe(z_, 1, name, fall3, r);
        else if (z_.krantyp == 2 && p_.KT1Datenausgabe)
            p_.KT1Datenausgabe(z_, 1, name, fall3, r1);
        else if (z_.krantyp == 3 && p_.HKTDatenausgabe)
            p_.HKTDatenausgabe(z_, name, fall3, r);
    }
    eigenetexte();
    if (z_.statusvektor[7] && z_.krantyp == 2 && p_.koppelausgabe) {
        float y = 0;
        common::seitenumbruch(0, y);
        p_.koppelausgabe(z_);
    }
    start_ = false;
}

void Berichtsablauf::anschluss() {
    if (!z_.statusvektor[4] || !p_.AnschlussAusgabe) return;
    prolog(4, 4 + kapitelversatz_, common::drucktext(174));
    p_.AnschlussAusgabe(z_, 2);
    start_ = false;
}

void Berichtsablauf::querschnitte() {
    if (z_.statusvektor[5] && p_.trägerergebnisausgabe) {
        const std::string titel = common::drucktext(161);
        prolog(5, 5, titel);
        p_.trägerergebnisausgabe(z_, 1);
        start_ = false;
        if (!z_.statusvektor[6] && p_.träger2schreiben) p_.träger2schreiben(z_);
        // The contents keep the chapter's first page.
        prolog(5, 5, titel, true);
        p_.trägerergebnisausgabe(z_, 2);
    } else {
        z_.kapitelgedruckt[5] = 0;
    }
    if (z_.krantyp == 3 && p_.endstabausgabe) {
        start_ = false;
        if (z_.statusvektor[7]) {
            float y = 0;
            common::seitenumbruch(0, y);
            p_.endstabausgabe(z_);
        }
    }
}

void Berichtsablauf::katzdaten() {
    const Katzenslots k = katzenlesen();
    if (k.anzahl <= 0 || !p_.katzdatenausgabe) return;
    for (int16_t i = 0; i < k.anzahl && i < 3; ++i) {
        const std::string& name = k.name[static_cast<size_t>(i)];
        if (name == "0") continue;
        if (i >= 1 && name == k.name[0]) continue;
        if (i == 2 && name == k.name[1]) continue;
        eigenetexte();
        prolog(6, 6 + i, common::drucktext(162) + " " + name);
        datenbanktexte();
        p_.katzdatenausgabe(z_, 1, name, i, k.minusY[static_cast<size_t>(i)], z_.krantyp);
        start_ = false;
    }
    kapitelversatz_ = static_cast<int16_t>(k.anzahl - 1);
    eigenetexte();
}

void Berichtsablauf::antriebsdaten() {
    if (!p_.Antriebsdatenausgabe) return;
    prolog(7, 7 + kapitelversatz_, common::drucktext(163));
    p_.Antriebsdatenausgabe(z_);
    start_ = false;
}

void Berichtsablauf::statik() {
    if (!p_.statikausgabe) return;
    prolog(8, 8 + kapitelversatz_, common::drucktext(164));
    p_.statikausgabe(z_, kapitelversatz_, tabellen_);
    start_ = false;
}

void Berichtsablauf::ermüdung() {
    if (!p_.ermüdungsnachweis) return;
    prolog(9, 9 + kapitelversatz_, common::drucktext(201));
    p_.ermüdungsnachweis(z_, w_.box[8] ? 1 : 0, tabellen_);
    start_ = false;
}

void Berichtsablauf::funktionalität() {
    if (!p_.funktionalität) return;
    prolog(10, 10 + kapitelversatz_, common::drucktext(218));
    p_.funktionalität(z_);
    start_ = false;
}

void Berichtsablauf::kranbahn() {
    if (!p_.Kranbahnlasten) return;
    const Katzenslots k = katzenlesen();
    prolog(11, 11 + kapitelversatz_, common::drucktext(165));
    bool ok = false;
    if (w_.option1 == 0 || w_.option1 == 2) {
        p_.Kranbahnlasten(z_, ok, 0, kranbahn_);
        if (w_.option1 == 2) {
            float y = 0;
            common::seitenumbruch(0, y);
        }
    }
    if (w_.option1 == 1) p_.Kranbahnlasten(z_, ok, 2, kranbahn_);
    for (int16_t träger = 0; träger <= 1; ++träger)
        if ((w_.option1 == 1 || w_.option1 == 2) && ok && p_.KranbahnlastenEC)
            p_.KranbahnlastenEC(z_, 0, träger, k.anzahl, kranbahn_);
    start_ = false;
}

void Berichtsablauf::transport() {
    if (!p_.transportgewichte) return;
    prolog(12, 12 + kapitelversatz_, common::drucktext(470));
    p_.transportgewichte(z_);
    start_ = false;
}

void Berichtsablauf::inhalt() { inhaltdrucken(); }

}  // namespace torvel::duo
