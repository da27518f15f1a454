#include "duo/pages/Radschienenfenster.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include "common/Fragefenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Feldfolge.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Traegerdatei.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/files/Girderpfad.h"
#include "project/files/Kopftraegerleser.h"
#include "project/pages/Radeingaben.h"
#include "project/pages/Radlisten.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Radskizzen.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;
using platform::ControlKind;
using project::härte;
using project::optionsetzen;
using project::qs;
using project::st;

namespace {

// A value the page needs is empty or 0.
constexpr int16_t meldungWertefehlen = 343;

bool vorhanden(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string zahltext(float v) { return core::numberTextSingle(v); }

// The double girder's field numbers: guide rollers 8 to 12 and 22, 26, 27, the trolley rail
// 13, 17, 18 and 21, trolley sets from 20 and their hardness 14 to 16.
const project::Radlayout& zweiträgerlayout() {
    static const project::Radlayout l = [] {
        project::Radlayout r{"Zprojekt", 46, 0, 2, 4, {0, 21, 20, 30, 40}, 12, "Label10", {}, {}};
        r.felder = project::führungsrollenfelder({9, 10, 22, 11, 26, 27, 12}, "W  =", "rk  =");
        r.felder.push_back({21, "bh =", "Frame_Katzräder", 9000, 1440, "[mm]"});
        r.felder.push_back({17, "r3 =", "Frame_Katzräder", 9000, 1920, "[mm]"});
        r.felder.push_back({18, "rk  =", "Frame_Katzräder", 9000, 2400, "[mm]"});
        for (int k = 0; k < 3; ++k)
            project::katzsatzfelder(r.felder, k, 20 + 10 * k, "W  =", "B  =");
        r.listen = project::radlisten({13, 14, 15, 16});
        return r;
    }();
    return l;
}

}  // namespace

// ------------------------------------------------------------------------------- defaults

Katzvorgaben katzvorgabenlesen(const fs::path& pathakt, const fs::path& pathtext,
                               const Datenbankordner& db, core::Krantyp krantyp,
                               const project::Katzenwahl& katzen) {
    Katzvorgaben k;
    k.anzahl = katzen.anzahlkatzen;
    for (int i = 0; i < 3; ++i) k.name[i] = katzen.katzname[i];
    if (k.anzahl == 0) return k;
    if (core::mitObenlaufkatze(krantyp)) {
        const fs::path girder = project::girderpfad(pathakt);
        if (!vorhanden(girder)) {
            k.v = 50;
        } else {
            bool liste = true;
            if (const auto s = trägerschienelesen(girder)) {
                k.v = s->wert;
                if (s->art == Trägerschiene::Art::liste) k.w = s->wert;
                liste = s->art != Trägerschiene::Art::maße;
            }
            // A negative value names an A-rail of the rail list.
            if (liste && k.v < 0) {
                k.v = -k.v;
                project::Schienenwerte a;
                k.schieneausliste = true;
                if (project::leseASchiene(pathtext, "A" + zahltext(k.v), a)) {
                    k.r3 = a[1];
                    k.rk = a[2];
                }
            }
        }
    }
    if (core::mitHängekatze(krantyp)) k.w = 0;
    for (int i = 0; i < k.anzahl && i < 3; ++i) {
        const auto satz =
            database::katzfelderlesen(db.katzordner(krantyp) / k.name[i], katzenart(krantyp));
        if (!satz) continue;
        // The diameter only when every number from the arrangement to it reads.
        const std::size_t durchmesser = satz->plätze.maße[database::spalteD];
        core::Feldnahme f;
        for (std::size_t platz = satz->plätze.anordnung; platz <= durchmesser; ++platz)
            f.zahl(satz->feld(platz));
        if (f.gut()) k.durchmesser[i] = f.zahl(satz->feld(durchmesser));
    }
    return k;
}

// ------------------------------------------------------------------------------- window

Form4::Form4(project::Hauptfenster& haupt, const Datenbankordner& ordner)
    : project::Radfenster(haupt, zweiträgerlayout()), db(ordner) {}

void Form4::öffnen(int16_t tab) {
    if (tab == 12)
        radschienestart();
    else
        katzradstart();
    if (rufendeform.zustand().tastenindex != tab) return;  // the start went elsewhere
    show();
    change = false;
    Frame_RadSchiene->setVisible(tab == 12);
    Frame_Katzräder->setVisible(tab == 13);
    if (tab == 13) Frame_Führungsrollen->hide();
    seitenknopf(tab);
}

// The sketch box as the output object, cleared.
void Form4::zeichenziel(platform::PictureBox* bild) {
    picturename = bild;
    testansicht = true;
    common::bildzielsetzen(*this);
    common::ausgabe().Cls();
}

// ------------------------------------------------------------------------------- crane wheel

Radvorgaben Form4::Dsglesen0(const std::string& ktname) {
    Radvorgaben v;
    if (const auto kd = krandatenladen(krandatenpfad(pathakt))) {
        v.spurspielalt = core::textzuzahl(kd->wert[3]);
        v.führungalt = kd->führung[0] ? 0 : 1;
    }
    if (const auto b = basisdatenlesen(pathakt)) {
        krantyp = b->krantyp;
        v.kopfbreitealt = core::textzuzahl(b->textf[8]);
    } else {
        common::messagemittextausgeben(project::meldungDateifehlt,
                                       basisdatenpfad(pathakt).string());
    }
    const auto [satz, hprofil] = kopfträgersatz(db, kranform(), ktname);
    if (ktname.empty() || !vorhanden(satz)) return v;
    float masse = 0;
    if (core::hängekran(kranform())) {
        if (const auto h = project::hktlesen(satz, 0, v.führungalt, masse)) {
            v.Dradalt = h->Drad;
            v.führungsweite = h->führungsweite;
            v.kopfbreitealt = h->ktrbreite;
        }
    } else if (hprofil) {
        if (const auto h = project::HProfktlesenET(satz, 0, v.führungalt, masse)) {
            v.Dradalt = h->Drad;
            v.führungsweite = h->führungsweite;
        }
    } else if (const auto k = ktlesen4R(satz, kranform(), 0, v.führungalt, masse)) {
        v.Dradalt = k->Drad;
        v.führungsweite = k->führungsweite;
    }
    return v;
}

void Form4::radschienestart() {
    change = false;
    noentry = true;
    const bool hänge = kranradseitefüllen();
    const Kopfträgerwahl kt = sucheKtname(pathakt);
    if (!kt.ok) {
        common::messageausgeben(180);
        noentry = true;
        rufendeform.tastenreihe_Click(2);
        hide();
        unload();
        return;
    }
    const Radvorgaben v = Dsglesen0(kt.ktname);
    führungalt = v.führungalt;
    setzen(0, zahltext(v.Dradalt));
    if (!hänge) setzen(1, zahltext(v.kopfbreitealt));
    noentry = false;
    if (vorhanden(pathakt / "Kranrad")) {
        if (kranradrücklesen()) return;
    } else {
        optionvorgeben(Option1[hänge ? 1 : 0]);
    }
    Frame_Führungsrollen->setVisible(false);
    if (führungalt != 0) {
        if (!hänge) {
            for (int i : {4, 5}) Option1[i]->hide();
            for (int i : {22, 26, 27}) zeige(i, false);
            zeichenziel(Prinzip1);
            project::zeichneFRLinie();
        } else {
            const int16_t t = suchekttypHK(db, kt.ktname).value_or(0);
            zeichenziel(Prinzip1);
            if (t < 2) {
                for (int i : {4, 5}) Option1[i]->hide();
                project::zeichneFRHK(1);
                for (int i : {22, 26, 27}) {
                    zeige(i, false);
                    Abmessung[i]->clear();
                }
            } else {
                for (int i : {4, 5}) Option1[i]->show();
                Option1_Click(4);
                optionsetzen(Option1[4], true);
            }
        }
        Frame_Führungsrollen->show();
    }
    schienenzustandsetzen();
    change = false;
}

bool Form4::kranradrücklesen() {
    const bool hänge = core::hängekran(kranform());
    Kranraddaten d;
    kranradlesen(pathakt / "Kranrad", kranform(), führungalt != 0, d);
    kranradkopfzeigen(d, hänge);
    Frame_Führungsrollen->hide();
    bool gelesen = false;
    if (führungalt != 0 && d.mitFührungsrollen) {
        const Führungsrollendaten& f = d.führung;
        optionsetzen(Option1[4], false);
        optionsetzen(Option1[5], false);
        if (!hänge) {
            for (int i : {4, 5}) Option1[i]->hide();
            zeige(22, false);
            for (int i : {26, 27}) zeige(i, false);
            zeichenziel(Prinzip1);
            project::zeichneFRLinie();
        }
        const std::string* g[] = {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl};
        for (int i = 0; i < 5; ++i) setzen(8 + i, *g[i]);
        werkstoffzeigen(3, f.werkstoffart - 3, 2, f.werkstoffindex, f.werkstoff);
        setzen(8, f.hbw);
        if (hänge) {
            for (int i : {4, 5}) Option1[i]->hide();
            zeige(22, true);
            zeichenziel(Prinzip1);
            if (f.kontakt != 0) {
                setzen(22, f.r3);
                setzen(26, f.rk);
                setzen(27, f.r3w);
                for (int i : {4, 5}) Option1[i]->show();
                Option1_Click(f.kontakt);
                optionsetzen(Option1[f.kontakt], true);
            } else {
                for (int i : {4, 5}) Option1[i]->hide();
                zeige(22, false);
                project::zeichneFRHK(1);
            }
        }
        Frame_Führungsrollen->show();
        gelesen = true;
    }
    schienenzustandsetzen();
    return gelesen;
}

void Form4::schienenzustandsetzen() {
    const auto b = basisdatenlesen(pathakt);
    const bool schmutzig = b && b->schienenbool[1];
    optionsetzen(Option2[schmutzig ? 1 : 0], true);
    optionsetzen(Option2[schmutzig ? 3 : 2], true);
    change = true;
}

void Form4::Option1_Click(int i) {
    if (noentry && i < 4) return;
    const bool hänge =
        core::hängekran(kranform()) ||
        (i == 2 || i == 3 ? kranform() == Krantyp::zweiträgerKopfträgerUnten : false);
    const bool punkt = i == 1 || i == 3 || i == 5;
    auto ziel = [this](platform::PictureBox* p, int breite) {
        if (breite) platform::Control(p).setWidth(breite);
        zeichenziel(p);
    };
    if (i == 2 || i == 3) {
        ziel(Prinzip2, hänge ? 2500 : punkt ? 3500 : 2000);
        if (hänge) {
            for (QWidget* w :
                 {static_cast<QWidget*>(control<QLabel>("Label8")),
                  static_cast<QWidget*>(QuMatCombo[3]), static_cast<QWidget*>(DkCombo[1])})
                w->hide();
            for (int f : {13, 21, 17, 18}) zeige(f, false);
            punkt ? project::zeichnepunktprinzipHK(0) : project::zeichnelinienprinzipHK(0);
            for (int o : {20, 30, 40}) {
                zeige(o + 3, !punkt);
                abmessungslabel[o + 4]->setText("b =");
                zeige(o + 4, true);
                abmessungslabel[o + 5]->setText(punkt ? "rk =" : "r3w =");
                zeige(o + 5, true);
            }
        } else {
            punkt ? project::zeichnepunktprinzip() : project::zeichnelinienprinzip(1);
            for (QWidget* w :
                 {static_cast<QWidget*>(Toleranzlabel1), static_cast<QWidget*>(DkCombo[0]),
                  static_cast<QWidget*>(DkCombo[1])})
                w->setVisible(!punkt);
            zeige(18, punkt);
            for (int o : {20, 30, 40}) {
                zeige(o + 3, !punkt);
                zeige(o + 4, punkt);
                zeige(o + 5, punkt);
            }
        }
        return;
    }
    if (i == 0 || i == 1) ziel(Prinzip, 0);
    if (core::hängekran(kranform())) {
        for (QWidget* w : {static_cast<QWidget*>(ToleranzLabel), static_cast<QWidget*>(DCombo[0]),
                           static_cast<QWidget*>(DCombo[1])})
            w->hide();
        if (i == 0 || i == 1) {
            zeige(5, i == 0);
            platform::Control(Prinzip).setWidth(2500);
            i == 0 ? project::zeichnelinienprinzipHK(führungalt)
                   : project::zeichnepunktprinzipHK(führungalt);
            zeige(4, i == 1);
            abmessungslabel[3]->setText("W =");
            zeige(3, i == 0);
        } else {
            ziel(Prinzip1, 0);
            zeige(11, false);
            zeige(26, i == 5);
            project::zeichneFRHK(i == 4 ? 2 : 3);
        }
        return;
    }
    if (i > 1) return;
    platform::Control(Prinzip).setWidth(i == 0 ? 2000 : 3500);
    i == 0 ? project::zeichnelinienprinzip(führungalt) : project::zeichnepunktprinzip();
    zeige(4, i == 1);
    zeige(5, i == 1);
    abmessungslabel[3]->setText(i == 0 ? "W =" : "B =");
    for (QWidget* w : {static_cast<QWidget*>(ToleranzLabel), static_cast<QWidget*>(DCombo[0]),
                       static_cast<QWidget*>(DCombo[1])})
        w->setVisible(i == 0);
}

// The trolley rail's r3 and rk lead on only under point contact.
std::optional<std::array<int, 5>> Form4::nachbarn(int feld) const {
    if ((feld == 17 || feld == 18) && !Option1[3]->isChecked()) return std::nullopt;
    return project::radnachbarn(feld, krantyp);
}

// ------------------------------------------------------------------------------- trolleys

void Form4::katzradstart() {
    noentry = false;
    combo4000(DkCombo[1]);
    krantyp = rufendeform.zustand().krantyp;
    const bool schiene = core::mitObenlaufkatze(kranform());
    if (schiene) listefüllen(3, 1);
    for (int k = 0; k < 3; ++k) listefüllen(4 + k, 0);
    if (!schiene) {
        for (int f : {13, 17, 18, 21}) zeige(f, false);
        Label10->show();
        control<QLabel>("Label8")->hide();
        QuMatCombo[3]->hide();
    }
    const Katzvorgaben v =
        katzvorgabenlesen(pathakt, pathtext, db, kranform(), rufendeform.suchekatze());
    if (v.anzahl == 0) {
        common::messageausgeben(57);
        tastenreihe_Click(2);
        return;
    }
    setzen(21, zahltext(v.v));
    if (v.schieneausliste) {
        setzen(17, v.r3);
        setzen(18, v.rk);
    }
    for (int k = 0; k < 3; ++k)
        if (katzrahmen(k, v.anzahl, v.name[k])) setzen(20 + 10 * k, zahltext(v.durchmesser[k]));
    change = false;
    if (vorhanden(pathakt / "Katzrad"))
        katzradrücklesen(v.anzahl);
    else
        optionsetzen(Option1[v.w >= 0 ? 2 : 3], true);
    schienenzustandsetzen();
    change = false;
}

void Form4::katzradrücklesen(int16_t anzahl) {
    Katzraddaten d;
    duo::katzradlesen(pathakt / "Katzrad", d);
    bearbeiterzeigen(d.bearbeiter, d.datum);
    QRadioButton* kontakt = Option1[d.kontakt + 2];
    if (kontakt->isChecked()) Option1_Click(d.kontakt + 2);
    optionsetzen(kontakt, true);
    katzradklassenzeigen(d);
    optionsetzen(Option2[d.oberfläche + 2], true);
    project::listewählen(QuMatCombo[3], d.schienenwerkstoffindex, d.schienenwerkstoff);
    setzen(13, d.hbwSchiene);
    setzen(17, d.r3);
    setzen(18, d.rk);
    for (int k = 0; k < anzahl && k < 3; ++k) katzradsatzzeigen(k, d.satz[k]);
}

// ------------------------------------------------------------------------------- accept

bool Form4::kranradprüfen() {
    auto sichtbar = [this](int i) { return Abmessung[i]->isVisibleTo(this); };
    const bool punkt = Option1[1]->isChecked();
    const std::vector<int> pflicht =
        punkt ? std::vector<int>{1, 2, 3, 4, 5, 6, 7} : std::vector<int>{1, 2, 3, 6, 7};
    for (int i : pflicht)
        if (sichtbar(i) && text(i).empty()) {
            common::messageausgeben(meldungWertefehlen);
            return false;
        }
    if (punkt)
        if (const int16_t m = punktkontaktprüfen()) {
            if (m != 2) Abmessung[4]->clear();
            return false;
        }
    if (!führungsrollenangegeben()) return true;
    std::vector<int> rollen = {8, 9, 10, 11, 12};
    if (core::hängekran(kranform())) rollen.insert(rollen.end(), {22, 26, 27});
    for (int i : rollen)
        if (sichtbar(i) && zahl(i) == 0) {
            common::messageausgeben(meldungWertefehlen);
            return false;
        }
    if (core::hängekran(kranform()) && Option1[5]->isChecked()) {
        if (const int16_t m = project::rkprüfung(zahl(26), zahl(10))) {
            common::messageausgeben(m);
            Abmessung[26]->clear();
            return false;
        }
    }
    if (QuMatCombo[2]->currentText().isEmpty()) {
        common::messageausgeben(meldungWertefehlen);
        return false;
    }
    return true;
}

bool Form4::katzradprüfen() {
    const bool punkt = Option1[3]->isChecked();
    auto fehler = [](const std::string& t) {
        common::messagemittextausgeben(2, t);
        return false;
    };
    auto name = [this](int k) { return st(LabelKatzname[k]->text()); };
    std::vector<int> gezeigt;
    for (int k = 0; k < 3; ++k)
        if (!Frame_Katzrad[k]->isHidden()) gezeigt.push_back(k);
    if (core::mitHängekatze(kranform())) {
        for (int k : gezeigt) {
            const int o = 20 + 10 * k;
            if (zahl(14 + k) <= 0) return fehler(name(k) + " (HBW)");
            const float b = zahl(o + 4);
            if (b <= 0) return fehler(name(k) + " (b)");
            if (!punkt) {
                if (zahl(o + 3) <= 0) return fehler(name(k) + " (W)");
                if (zahl(o + 5) <= 0) return fehler(name(k) + " (r3w)");
            } else {
                if (zahl(o + 5) <= 0) return fehler(name(k) + " (rk)");
                if (const int16_t m = project::rkprüfung(zahl(o + 5), b)) {
                    common::messageausgeben(m);
                    return false;
                }
            }
        }
        return true;
    }
    if (zahl(13) <= 0) return fehler("(HBW)");
    if (zahl(17) <= 0) return fehler("(r3)");
    if (punkt) {
        if (zahl(18) <= 0) return fehler("(rk)");
        const float b = zahl(21) - 2 * zahl(17);
        if (const int16_t m = project::rkprüfung(zahl(18), b)) {
            common::messageausgeben(m);
            if (m == 241) Abmessung[18]->clear();
            return false;
        }
    }
    for (int k : gezeigt) {
        const int o = 20 + 10 * k;
        if (zahl(14 + k) <= 0) return fehler(name(k) + " (HBW)");
        if (!punkt) {
            if (zahl(o + 3) <= 0) return fehler(name(k) + " (W)");
        } else {
            if (zahl(o + 4) <= 0) return fehler(name(k) + " (B)");
            if (zahl(o + 5) <= 0) return fehler(name(k) + " (r3w)");
        }
    }
    return true;
}

bool Form4::kranradschreiben() {
    Kranraddaten d;
    kranradkopfnehmen(d);
    d.mitFührungsrollen = führungsrollenangegeben();
    Führungsrollendaten& f = d.führung;
    std::string* g[] = {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl};
    for (int i = 0; i < 5; ++i) *g[i] = text(8 + i);
    for (int a = 0; a < 3; ++a)
        if (WstOption[3 + a]->isChecked()) f.werkstoffart = static_cast<int16_t>(3 + a);
    f.werkstoffindex = werkstoffindex(2, f.werkstoffart - 3);
    f.werkstoff = st(QuMatCombo[2]->currentText());
    if (Option1[4]->isVisibleTo(this) && Option1[4]->isChecked()) f.kontakt = 4;
    if (Option1[5]->isVisibleTo(this) && Option1[5]->isChecked()) f.kontakt = 5;
    f.r3 = text(22);
    f.rk = text(26);
    f.r3w = text(27);
    const fs::path datei = pathakt / "Kranrad";
    if (!duo::kranradschreiben(datei, d, kranform())) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, datei.string());
        return false;
    }
    return true;
}

bool Form4::katzradschreiben() {
    Katzraddaten d;
    katzradkopfnehmen(d, 0);
    d.oberfläche = Option2[3]->isChecked() ? 1 : 0;
    d.schienenwerkstoffindex = static_cast<int16_t>(QuMatCombo[3]->currentIndex());
    d.schienenwerkstoff = st(QuMatCombo[3]->currentText());
    d.hbwSchiene = text(13);
    d.r3 = text(17);
    d.rk = text(18);
    for (int k = 0; k < 3; ++k) katzradsatznehmen(k, d.satz[k]);
    const fs::path datei = pathakt / "Katzrad";
    if (!duo::katzradschreiben(datei, d)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, datei.string());
        return false;
    }
    return true;
}

}  // namespace torvel::duo
