#include "project/pages/Tragwerksseite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/compute/Ermuedungsrechnung.h"
#include "project/files/Katzwege.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenhilfen.h"
#include "rules/Ermuedung.h"
#include "rules/Nahtbilder.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// The weld lists left of the pictures hold the longest weld-detail names of every language.
constexpr int bildlinks = 4450, bildoben = 2400;
constexpr const char* rahmen = "Frame_Ermüdung";
// The question before an sc value is typed while a stress history is stored.
constexpr int16_t meldungScAusGeschichte = 167;

// A table value as the page shows it: a blank before a value not below 0 (" 71", " 1.15").
QString zahltext(float wert) {
    std::string t = core::numberTextSingle(wert);
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    return qs(wert < 0 ? t : " " + t);
}

// The category moved along the series: " 63"; one not in the series stays as it is: "70".
QString verschiebekerbfall(float delta, int schritte) {
    const auto& reihe = rules::kerbfallreihe();
    if (std::find(reihe.begin() + 1, reihe.end(), delta) == reihe.end())
        return qs(core::numberTextSingle(delta));
    return zahltext(core::textzuzahl(rules::kerbfallverschieben(delta, schritte)));
}

bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

void löschen(const fs::path& datei) {
    std::error_code fehler;
    fs::remove(datei, fehler);
}

}  // namespace

void klassezeigen(QComboBox* liste, const std::string& klasse) {
    const QSignalBlocker still(liste);
    // No class for a box without a value.
    if (klasse.empty()) return liste->setCurrentIndex(-1);
    const int i = liste->findText(qs(klasse));
    if (i >= 0) liste->setCurrentIndex(i);
}

Tragwerksseite::Tragwerksseite(platform::Form& fenster, Hauptfenster& haupt,
                               Tragwerksvariante variante)
    : f_(fenster), haupt_(haupt), z_(haupt.zustand()), v_(std::move(variante)) {
    steuerelementeanlegen();
    for (int i = 1; i <= 3; ++i)
        eingaben_.eintragen(SmWert[i], smregel, st(Ermüdungslabel1(i + 1)->text()));
    ereignisseverbinden();
    Spannungsverlaufvariante v = v_.spannungsverlauf;
    v.kopfzeigen = [this](const std::string& bearbeiter, const std::string& datum) {
        v_.namebearbeiter->setText(qs(bearbeiter));
        v_.Datum->setText(qs(common::datumanzeige(datum)));
    };
    spannungsverlauf_ = std::make_unique<Spannungsverlaufseite>(f_, haupt_, v);
}

Tragwerksseite::~Tragwerksseite() = default;

QLabel* Tragwerksseite::Ermüdungslabel1(int i) const {
    return f_.control<QLabel>("Ermüdungslabel1", i);
}
QLabel* Tragwerksseite::DeltasigmaLabel(int i) const {
    return f_.control<QLabel>("DeltasigmaLabel", i);
}

void Tragwerksseite::steuerelementeanlegen() {
    const std::string r = rahmen;
    f_.addControls({
        {ControlKind::Frame, r, "", "", 0, 800, 13400, 8400},
        {ControlKind::Label, "Ermüdungslabel1", r, "Ermüdungsdaten", 120, 250, 3000, 300, 0},
        {ControlKind::Label, "Ermüdungslabel1", r, "SMparameter", 120, 650, 1500, 300, 1},
        {ControlKind::CommandButton, "Ermüdungscommand1", r, "Rechne", 1720, 600, 1200, 360},
        {ControlKind::Label, "Ermüdungslabel1", r, "Naht", 120, 2430, 700, 270, 5},
        {ControlKind::DropDownList, "nahtcombo", r, "", 820, 2400, 3500, 315},
        {ControlKind::Label, "Ermüdungslabel1", r, "Nachweisliste", 120, 2900, 2000, 270, 7},
        {ControlKind::ListBox, "Nahtliste", r, "", 120, 3200, 4200, 2900},
        {ControlKind::Label, "Ermüdungslabel1", r, "Zutreffend anklicken", bildlinks, 2030, 3500,
         270, 6},
        {ControlKind::Label, "Ermüdungslabel1", r, "Detail", bildlinks, 6430, 1200, 270, 9},
        {ControlKind::DropDownList, "NahtdetailsCombo", r, "", 5700, 6400, 7500, 315},
        {ControlKind::Label, "Ermüdungslabel1", r, "Anforderungen", bildlinks, 6880, 1200, 270, 10},
        {ControlKind::DropDownList, "NahtbedingungenCombo", r, "", 5700, 6850, 7500, 315},
        {ControlKind::Label, "Ermüdungslabel1", r, "Zugang", 120, 6880, 1100, 270, 11},
        {ControlKind::DropDownList, "tabelle9Combo", r, "", 1250, 6850, 3000, 315, 0},
        {ControlKind::Label, "Ermüdungslabel1", r, "Gefährdung", 120, 7330, 1100, 270, 12},
        {ControlKind::DropDownList, "tabelle9Combo", r, "", 1250, 7300, 3000, 315, 1},
        {ControlKind::Label, "DeltasigmaLabel", r, "g", bildlinks, 7330, 250, 300, 4},
        {ControlKind::Label, "DeltasigmaLabel", r, "mf", bildlinks + 250, 7400, 350, 270, 5},
        {ControlKind::TextBox, "gammamfwert", r, "1.15", bildlinks + 650, 7250, 900, 400},
        {ControlKind::Label, "DeltasigmaLabel", r, "Ds", 6300, 7330, 400, 300, 0},
        {ControlKind::Label, "DeltasigmaLabel", r, "c", 6700, 7400, 200, 270, 1},
        {ControlKind::Label, "DeltasigmaLabel", r, "=", 6900, 7330, 200, 300, 2},
        {ControlKind::TextBox, "Deltasigmawert", r, "", 7100, 7250, 900, 400},
        {ControlKind::Label, "DeltasigmaLabel", r, "[N / mm**2]     m=", 8100, 7330, 2300, 300, 3},
        {ControlKind::TextBox, "mWert", r, "", 10450, 7250, 600, 400},
        {ControlKind::Label, "Ermüdungslabel1", r, "Datenübernahme", bildlinks, 7930, 1200, 270, 8},
        {ControlKind::CommandButton, "Ermüdungscommand2", r, "Übernahme", 5700, 7850, 2300, 400, 0},
        {ControlKind::CommandButton, "Ermüdungscommand2", r, "Löschen", 8200, 7850, 2300, 400, 1},
    });
    static const char* namen[] = {"", "Mitte", "Schienenlast", "Kopf"};
    for (int i = 1; i <= 3; ++i) {
        const int oben = 1100 + (i - 1) * 400;
        f_.addControl(
            {ControlKind::Label, "Ermüdungslabel1", r, namen[i], 120, oben + 30, 1700, 270, i + 1});
        f_.addControl(
            {ControlKind::Label, "Sm_label", r, "sm =", 1850, oben + 30, 600, 270, i - 1});
        SmWert[i] = static_cast<QLineEdit*>(
            f_.addControl({ControlKind::TextBox, "SmWert", r, "0.002", 2500, oben, 1000, 315, i}));
        f_.addControl({ControlKind::Label, "S_label", r, "Klasse S", 3650, oben + 30, 1200, 270,
                       i == 3 ? 3 : i - 1});
        SCombo[i] = static_cast<QComboBox*>(
            f_.addControl({ControlKind::DropDownList, "SCombo", r, "", 4900, oben, 900, 315, i}));
        for (const char* klasse : rules::sklassen()) SCombo[i]->addItem(QString::fromUtf8(klasse));
        SCombo[i]->setCurrentIndex(0);
        SmWert[i]->setAlignment(Qt::AlignRight);
    }
    for (int k = 1; k <= 4; ++k) {
        Nahtbild[k] = static_cast<platform::PictureBox*>(f_.addControl(
            {ControlKind::PictureBox, "Nahtbild", r, "", bildlinks, bildoben, 100, 100, k}));
        Nahtbild[k]->hide();
    }
    Frame_Ermüdung = f_.findControl(r);
    nahtcombo = f_.control<QComboBox>("nahtcombo");
    NahtdetailsCombo = f_.control<QComboBox>("NahtdetailsCombo");
    NahtbedingungenCombo = f_.control<QComboBox>("NahtbedingungenCombo");
    for (int i = 0; i < 2; ++i) {
        tabelle9Combo[i] = f_.control<QComboBox>("tabelle9Combo", i);
        Ermüdungscommand2[i] = f_.control<QPushButton>("Ermüdungscommand2", i);
    }
    Deltasigmawert = f_.control<QLineEdit>("Deltasigmawert");
    mWert = f_.control<QLineEdit>("mWert");
    gammamfwert = f_.control<QLineEdit>("gammamfwert");
    Nahtliste = f_.control<QListWidget>("Nahtliste");
    Ermüdungscommand1 = f_.control<QPushButton>("Ermüdungscommand1");
    for (int i : {6, 9, 10}) Ermüdungslabel1(i)->hide();
    NahtdetailsCombo->hide();
    NahtbedingungenCombo->hide();
    for (int i : {0, 4}) {
        QLabel* label = DeltasigmaLabel(i);
        label->setText(qs(platform::symbolToGreek(st(label->text()))));
    }
    for (QLineEdit* feld : {gammamfwert, Deltasigmawert, mWert}) {
        feld->setReadOnly(true);
        QFont schrift = feld->font();
        schrift.setBold(true);
        schrift.setPointSizeF(12);
        feld->setFont(schrift);
    }
    QFont titel = Ermüdungslabel1(0)->font();
    titel.setBold(true);
    titel.setPointSizeF(10);
    Ermüdungslabel1(0)->setFont(titel);
    Frame_Ermüdung->hide();
}

void Tragwerksseite::ereignisseverbinden() {
    for (int i = 1; i <= 3; ++i) {
        f_.connectEvents(SmWert[i],
                         {.gotFocus = [this, i] { SmWert_GotFocus(i); },
                          .lostFocus = [this, i] { SmWert_LostFocus(i); },
                          .keyPress =
                              [](int& taste) {
                                  if (taste == 13) taste = 0;
                              },
                          .keyUp = [this, i](int& taste, int) { SmWert_KeyUp(i, taste); }});
        f_.connectEvents(SCombo[i], {.click = [this, i] { SCombo_Click(i); },
                                     .gotFocus = [this, i] { SCombo_GotFocus(i); },
                                     .keyUp = [this, i](int&, int) { SCombo_KeyUp(i); }});
    }
    const auto merken = [this](QComboBox* liste) {
        return [this, liste] { textsave = st(liste->currentText()); };
    };
    const auto zurück = [this](QComboBox* liste) {
        return [this, liste](int&, int) {
            const QSignalBlocker still(liste);
            liste->setCurrentIndex(liste->findText(qs(textsave)));
        };
    };
    const auto geändert = [this](QComboBox* liste) {
        return [this, liste] {
            if (st(liste->currentText()) != textsave) z_.change = true;
        };
    };
    f_.connectEvents(nahtcombo, {.click = [this] { nahtcombo_Click(); },
                                 .gotFocus = merken(nahtcombo),
                                 .lostFocus = geändert(nahtcombo),
                                 .keyUp = zurück(nahtcombo)});
    f_.connectEvents(NahtdetailsCombo, {.click = [this] { NahtdetailsCombo_Click(); },
                                        .gotFocus = merken(NahtdetailsCombo),
                                        .lostFocus = geändert(NahtdetailsCombo),
                                        .keyUp = zurück(NahtdetailsCombo)});
    f_.connectEvents(NahtbedingungenCombo, {.click = [this] { NahtbedingungenCombo_Click(); },
                                            .gotFocus = merken(NahtbedingungenCombo),
                                            .lostFocus = geändert(NahtbedingungenCombo),
                                            .keyUp = zurück(NahtbedingungenCombo)});
    for (int i = 0; i < 2; ++i) {
        QComboBox* liste = tabelle9Combo[i];
        f_.connectEvents(liste, {.click = [this, i] { tabelle9Combo_Click(i); },
                                 .gotFocus = merken(liste),
                                 .lostFocus = geändert(liste),
                                 .keyUp = zurück(liste)});
        f_.connectEvents(Ermüdungscommand2[i],
                         {.click = [this, i] { Ermüdungscommand2_Click(i); }});
    }
    for (int k = 1; k <= 4; ++k)
        f_.connectEvents(Nahtbild[k], {.click = [this, k] { Nahtbild_Click(k); }});
    f_.connectEvents(Nahtliste, {.click = [this] { Nahtliste_Click(); }});
    f_.connectEvents(Ermüdungscommand1, {.click = [this] { Ermüdungscommand1_Click(); }});
    // γmf follows from the access and hazard lists: a key typed into it is said, once a visit.
    f_.connectEvents(gammamfwert, {.gotFocus = [this] { gammamfgesagt_ = false; },
                                   .keyPress =
                                       [this](int& taste) {
                                           if (taste < 32 || gammamfgesagt_) return;
                                           gammamfgesagt_ = true;
                                           meldung(meldungGammamfgewählt);
                                       }});
}

void Tragwerksseite::fokus(QWidget* w) {
    if (w && w->isVisible()) w->setFocus();
}

void Tragwerksseite::meldung(int16_t n) { common::messageausgeben(n); }

fs::path Tragwerksseite::combodatei() const {
    return z_.pathtext / ("Combo." + z_.oberflächensprache);
}

bool Tragwerksseite::combodateivorhanden() {
    const fs::path datei = combodatei();
    if (vorhanden(datei)) return true;
    platform::dialogs().msgBox("File " + datei.string() + " fehlt/missing!", platform::vbCritical);
    return false;
}

void Tragwerksseite::nahtlistenfüllen() {
    if (listengefüllt_) return;
    listengefüllt_ = true;
    const QSignalBlocker a(nahtcombo), b(tabelle9Combo[0]), c(tabelle9Combo[1]);
    // Filled anew, not added to, when the catalogue is read again.
    for (QComboBox* liste : {nahtcombo, tabelle9Combo[0], tabelle9Combo[1]}) liste->clear();
    if (const auto einträge = core::combodateilesen(combodatei()))
        for (const core::Comboeintrag& e : *einträge) {
            QComboBox* ziel = e.liste == 10   ? nahtcombo
                              : e.liste == 11 ? tabelle9Combo[0]
                              : e.liste == 12 ? tabelle9Combo[1]
                                              : nullptr;
            if (ziel) ziel->addItem(qs(e.text), e.nummer);
        }
    nahtcombo->setCurrentIndex(-1);
}

// ------------------------------------------------------------------------------- entry

void Tragwerksseite::starten() { tragwerkstart(0); }

void Tragwerksseite::tragwerkstart(int16_t modus) {
    if (!v_.fertig(5)) {
        if (modus == 0 || v_.meldung63still) meldung(63);
        return;
    }
    if (v_.katalogneu) listengefüllt_ = false;
    nahtlistenfüllen();
    v_.trägerlesen();
    QLabel* sm = Ermüdungslabel1(1);
    Ermüdungscommand1->move(sm->x() + sm->width() + platform::twipsToPixels(100),
                            Ermüdungscommand1->y());

    Nahtliste->clear();
    nahtseiteleeren();
    {
        const QSignalBlocker still(nahtcombo);
        nahtcombo->setCurrentIndex(-1);
    }
    z_.noentry = true;
    tabelle9Combo[0]->setCurrentIndex(0);
    tabelle9Combo[1]->setCurrentIndex(0);
    z_.noentry = false;

    const Nahtdatenladung l = v_.nahtdatenlesen();
    ermüdungsspeicher = l.tabelle;
    for (int i = 1; i <= 3; ++i) {
        SmWert[i]->setText(qs(l.sm[i - 1]));
        klassesetzen(i, core::textzuzahl(l.sm[i - 1]));
    }
    v_.namebearbeiter->setText(qs(common::kommazurück(l.text0)));
    v_.Datum->setText(qs(common::datumanzeige(l.Text1)));

    {
        const QSignalBlocker still(nahtcombo);
        for (int i = nahtcombo->count() - 1; i >= 0; --i)
            if (!v_.angeboten(nahtcombo->itemData(i).toInt())) nahtcombo->removeItem(i);
        nahtcombo->setCurrentIndex(-1);
    }
    for (int g = 1; g <= rules::nahtzeilen; ++g) {
        if (ermüdungsspeicher[g][1] == 0) continue;
        for (int i = 0; i < nahtcombo->count(); ++i)
            if (nahtcombo->itemData(i).toInt() == g) {
                auto* zeile = new QListWidgetItem(nahtcombo->itemText(i), Nahtliste);
                zeile->setData(Qt::UserRole, g);
            }
    }
    spannungsverlauf_->spannungsverlaufstart(1);
    // Every box, "Mitte" too, shows the class of its new value.
    if (v_.fertig(5) && v_.fertig(0) && v_.fertig(1) && v_.fertig(2) && v_.rechnetragwerksmwerte)
        v_.rechnetragwerksmwerte();
    z_.change = false;
    if (modus == 1) return;
    Frame_Ermüdung->show();
    v_.Frame_Übernahme->show();
    v_.Frame_Übernahme->raise();
    change1 = false;
}

bool Tragwerksseite::verlassen() {
    if (z_.change) {
        meldung(9);
        fokus(v_.Übernehmen);
        return false;
    }
    v_.tastezeigen();
    spannungsverlauf_->verbergen();
    Frame_Ermüdung->hide();
    v_.Frame_Übernahme->hide();
    z_.mausclick = false;
    z_.einleszustand = false;
    return true;
}

bool Tragwerksseite::stressgeschichteübernehmen() {
    Spannungsverlaufseite& sv = *spannungsverlauf_;
    sv.SpannungsverlaufCommand_Click();
    if (!sv.spannungsverlaufok || !sv.katzwegeschreiben()) return false;
    if (v_.rechnetragwerksmwerte) v_.rechnetragwerksmwerte();
    if (räderrechnen) räderrechnen();
    z_.change = true;
    sv.verbergen();
    return true;
}

bool Tragwerksseite::übernehmen() {
    Spannungsverlaufseite& sv = *spannungsverlauf_;
    if (sv.sichtbar()) {
        if (!stressgeschichteübernehmen()) return false;
        fokus(Ermüdungscommand1);
        // The fatigue page itself stays open with its changes.
        return false;
    }
    // The stress-history values its boxes take on leaving, checked again before they are written.
    if (QLineEdit* abgewiesen = eingaben_.abgewiesen()) {
        färben(abgewiesen, Eingabefarbe::gelb);
        return false;
    }
    if (!smvollständig(eingaben_)) return false;
    if (!Deltasigmawert->text().isEmpty()) Ermüdungscommand2_Click(0);
    if (!sv.katzwegeschreiben() || !ermüdungsnahtdatenschreiben()) return false;
    Frame_Ermüdung->hide();
    haupt_.seiteabgeschlossen(42);
    return true;
}

bool Tragwerksseite::teilverwerfen() {
    if (!spannungsverlauf_->sichtbar()) return false;
    spannungsverlauf_->verbergen();
    fokus(Ermüdungscommand2[0]);
    return true;
}

void Tragwerksseite::verwerfen() {
    tragwerkstart(0);
    v_.tastezeigen();
    Frame_Ermüdung->hide();
    v_.Frame_Übernahme->hide();
    z_.change = false;
}

bool Tragwerksseite::ermüdungsnahtdatenschreiben() {
    const fs::path datei = rules::nahtdatenpfad(z_.pathakt);
    std::array<std::string, 3> sm;  // an empty box as "0"
    for (int i = 1; i <= 3; ++i) sm[i - 1] = core::kommazupunkt(st(SmWert[i]->text()));
    if (rules::schreibeNahtdaten(datei, z_.bearbeiter, common::heute(), ermüdungsspeicher, sm,
                                 true))
        return true;
    common::messagemittextausgeben(meldungNichtgeschrieben, datei.string());
    return false;
}

void Tragwerksseite::Ermüdungscommand1_Click() {
    if (!(v_.fertig(2) && v_.fertig(5) && v_.fertig(0) && v_.fertig(1))) return meldung(21);
    spannungsverlauf_->spannungsverlaufstart(0);
}

// ------------------------------------------------------------------------------- sm boxes

void Tragwerksseite::klassesetzen(int i, float wert) {
    // Every wheel row, trolley wheels included, takes the class of the wheel/rail contact.
    klassezeigen(SCombo[i], i >= 4 ? rules::scklassentext(wert) : rules::sklassentext(wert));
}

// A computed value: never refused into another box's text.
void Tragwerksseite::smsetzen(int i, float wert) {
    if (!(wert > 0)) return;
    SmWert[i]->setText(qs(smtext(v_.bauart, wert)));
    klassesetzen(i, wert);
    if (wert > 8) meldung(76);
    z_.change = true;
}

// Asked when a value is set by hand while a stress history is stored; yes deletes it. The
// question says why (the values come from the stress history), not the trolley count's change.
bool Tragwerksseite::geschichtegespeichert() const {
    const auto wege = leseKatzwege(z_.pathakt / "katzwege");
    return wege && mitFahrt(*wege);
}

bool Tragwerksseite::stressgeschichtefrage(QWidget* zurück, bool rad) {
    const std::string frage = common::messagetextlesen(rad ? meldungScAusGeschichte : 162) +
                              "\r\n" + common::messagetextlesen(59);
    if (common::emsgbox(haupt_, frage, 2) != platform::vbYes) return false;
    spannungsverlauf_->listenleeren();
    löschen(z_.pathakt / "katzwege");
    fokus(zurück);
    return true;
}

void Tragwerksseite::SmWert_GotFocus(int i) { smfokus(SmWert[i], Ermüdungscommand1, false); }

void Tragwerksseite::smfokus(QLineEdit* box, QWidget* rechne, bool rad) {
    if (z_.noentry) {
        z_.noentry = false;
        return;
    }
    if (box->property("gelb").toBool()) return;
    färben(box, Eingabefarbe::fokus);
    box->setProperty("gelb", true);
    if (geschichtegespeichert()) {
        z_.noentry = true;
        if (!stressgeschichtefrage(box, rad)) {
            fokus(rechne);
            färben(box, Eingabefarbe::weiß);
            box->setProperty("gelb", false);
        }
    }
    z_.noentry = false;
}

void Tragwerksseite::SmWert_KeyUp(int i, int& keyCode) {
    if ((keyCode == 40 || keyCode == 13) && i < 3) fokus(SmWert[i + 1]);
    if (keyCode == 38 && i > 1) fokus(SmWert[i - 1]);
}

void Tragwerksseite::SmWert_LostFocus(int i) {
    smverlassen(eingaben_, SmWert[i], SCombo[i], false);
}

int16_t Tragwerksseite::smregel(float sm) { return sm > 0 ? 0 : 12; }

// An empty box would be written as 0 or empty, which no stress history has.
bool Tragwerksseite::smvollständig(const common::Eingabeliste& liste) {
    const std::string fehlt = liste.fehlende();
    if (fehlt.empty()) return true;
    common::messagemittextausgeben(meldungFehlend, fehlt);
    liste.erstesfehlendes()->setFocus();
    return false;
}

void Tragwerksseite::smverlassen(const common::Eingabeliste& liste, QLineEdit* box,
                                 QComboBox* klasse, bool rad) {
    if (z_.noentry) {
        z_.noentry = false;
        return;
    }
    // A refused value: the previous one stands again, with its class and without a second
    // warning.
    if (!liste.verlassen(box)) return;
    const std::string text = st(box->text());
    färben(box, Eingabefarbe::weiß);
    box->setProperty("gelb", false);
    if (text.empty()) return;
    const float v = core::textzuzahl(text);
    klassezeigen(klasse, rad ? rules::scklassentext(v) : rules::sklassentext(v));
    if (v > 8) meldung(76);
    z_.change = true;
}

void Tragwerksseite::SCombo_GotFocus(int i) {
    if (z_.noentry) return;
    change1 = false;
    textsave = st(SCombo[i]->currentText());
}

void Tragwerksseite::SCombo_KeyUp(int i) { klassezeigen(SCombo[i], textsave); }

void Tragwerksseite::SCombo_Click(int i) { klassewahl(SCombo[i], SmWert[i], false); }

void Tragwerksseite::klassewahl(QComboBox* klasse, QLineEdit* box, bool rad) {
    if (geschichtegespeichert()) {
        if (!stressgeschichtefrage(nullptr, rad)) {
            // The declined class goes back without a second question.
            klassezeigen(klasse, textsave);
            return;
        }
        z_.change = true;
    }
    textsave = st(klasse->currentText());
    box->setText(qs(rules::smtext(textsave)));
}

void Tragwerksseite::tabelle9Combo_Click(int) {
    if (z_.noentry || tabelle9Combo[0]->currentIndex() < 0 || tabelle9Combo[1]->currentIndex() < 0)
        return;
    const std::optional<float> g =
        rules::gammamf(tabelle9Combo[0]->currentIndex(), tabelle9Combo[1]->currentIndex());
    if (!g) {
        meldung(2);
        z_.noentry = true;
        tabelle9Combo[0]->setCurrentIndex(0);
        tabelle9Combo[1]->setCurrentIndex(0);
        gammamfwert->setText(QStringLiteral("1.15"));
        z_.noentry = false;
        return;
    }
    gammamfwert->setText(qs(rules::gammamftext(*g)));
    z_.change = true;
    change1 = true;
}

// ------------------------------------------------------------------------------- weld details

void Tragwerksseite::nahtseiteleeren() {
    for (int k = 1; k <= 4; ++k) {
        Nahtbild[k]->hide();
        Nahtbild[k]->setEnabled(false);
        gerahmt_[k] = false;
    }
    for (QComboBox* liste : {NahtdetailsCombo, NahtbedingungenCombo}) {
        const QSignalBlocker still(liste);
        liste->clear();
        liste->hide();
    }
    for (int i : {6, 9, 10}) Ermüdungslabel1(i)->hide();
    Deltasigmawert->clear();
}

void Tragwerksseite::nahtbildzeigen(int k, int code) {
    platform::PictureBox* bild = Nahtbild[k];
    const rules::Bildgröße größe = rules::nahtbildgröße(code);
    // The first picture stands where the table put it, moved along with the weld list beside it.
    int links = platform::pixelsToTwips(Nahtbild[1]->x());
    if (k > 1)
        links = platform::pixelsToTwips(Nahtbild[k - 1]->x() + Nahtbild[k - 1]->width()) + 100;
    bild->setGeometry(platform::twipsToPixels(links), platform::twipsToPixels(bildoben),
                      platform::twipsToPixels(größe.breite), platform::twipsToPixels(größe.höhe));
    bildcodes_[k] = code;
    bild->setProperty("Tag", code);
    rules::zeichnenahtbild(bild->output(), code);
    if (gerahmt_[k]) {
        platform::DrawingOutput& a = bild->output();
        a.setFillStyle(platform::vbFSTransparent);
        a.Box(0, 0, a.PageWidth() - 0.3, a.PageHeight() - 0.3);
    }
    bild->update();
    bild->show();
}

void Tragwerksseite::ladenahtdetails(const std::vector<int>& bilder, int detailliste,
                                     int bedingungsliste) {
    for (std::size_t k = 0; k < bilder.size() && k < 4; ++k) {
        Nahtbild[k + 1]->setEnabled(bilder.size() > 1);
        nahtbildzeigen(static_cast<int>(k) + 1, bilder[k]);
    }
    if (detailliste == 0) return;
    const QSignalBlocker a(NahtdetailsCombo), b(NahtbedingungenCombo);
    NahtdetailsCombo->clear();
    NahtbedingungenCombo->clear();
    if (const auto einträge = core::combodateilesen(combodatei()))
        for (const core::Comboeintrag& e : *einträge) {
            if (e.liste == detailliste) NahtdetailsCombo->addItem(qs(e.text), e.nummer);
            if (e.liste == bedingungsliste) NahtbedingungenCombo->addItem(qs(e.text), e.nummer);
        }
    NahtdetailsCombo->setCurrentIndex(-1);
    NahtbedingungenCombo->setCurrentIndex(-1);
    NahtdetailsCombo->show();
    Ermüdungslabel1(9)->show();
    Ermüdungslabel1(10)->hide();
    if (NahtbedingungenCombo->count() > 0) {
        NahtbedingungenCombo->show();
        Ermüdungslabel1(10)->show();
    }
}

void Tragwerksseite::nahtcombo_Click() {
    if (z_.noentry) return;
    if (change1) {
        meldung(56);
        fokus(Ermüdungscommand2[0]);
        const int vorher = nahtcombo->findText(qs(textsave));
        if (vorher >= 0) {
            const QSignalBlocker still(nahtcombo);
            nahtcombo->setCurrentIndex(vorher);
            return;
        }
    }
    const bool changevorher = z_.change;
    Ermüdungslabel1(6)->hide();
    Nahtliste->clearSelection();
    if (!combodateivorhanden()) return;
    z_.noentry = true;
    textsave = st(nahtcombo->currentText());
    const int g = nahtcombo->currentData().toInt();
    nahtseiteleeren();
    DeltasigmaLabel(0)->setText(qs(platform::symbolToGreek("Ds")));
    mWert->setText(QStringLiteral(" 3"));
    const rules::Nahtkatalogeintrag katalog = rules::nahtkatalog(g, {true, z_.V2025, v_.naht23});
    if (katalog.bilder.size() > 1) {
        Ermüdungslabel1(6)->show();
        ladenahtdetails(katalog.bilder, 0, 0);
    } else if (!katalog.bilder.empty() || katalog.detailliste != 0) {
        nahtbildindex = katalog.bilder.empty() ? 0 : katalog.bilder.front();
        if (!katalog.bilder.empty()) gerahmt_[1] = true;
        ladenahtdetails(katalog.bilder, katalog.detailliste, katalog.bedingungsliste);
    }
    mWert->setText(zahltext(static_cast<float>(katalog.m)));
    if (katalog.schub) DeltasigmaLabel(0)->setText(qs(platform::symbolToGreek("Dt")));

    if (g >= 1 && g <= rules::nahtzeilen && ermüdungsspeicher[g][1] != 0) {
        const auto& zeile = ermüdungsspeicher[g];
        // A stored code beyond any whole number names no picture and no item (-1).
        const auto code = [&](int i) { return core::truncateTo<int>(zeile[i]).value_or(-1); };
        for (int k = 1; k <= 4; ++k)
            if (!Nahtbild[k]->isHidden() && bildcodes_[k] == code(6)) {
                Nahtbild_Click(k);
                break;
            }
        {
            const QSignalBlocker still(NahtdetailsCombo);
            NahtdetailsCombo->setCurrentIndex(NahtdetailsCombo->findData(code(7)));
        }
        if (!NahtbedingungenCombo->isHidden()) {
            const QSignalBlocker still(NahtbedingungenCombo);
            NahtbedingungenCombo->setCurrentIndex(NahtbedingungenCombo->findData(code(8)));
        }
        tabelle9Combo[0]->setCurrentIndex(core::roundAwayTo<int>(zeile[4]).value_or(-1));
        tabelle9Combo[1]->setCurrentIndex(core::roundAwayTo<int>(zeile[5]).value_or(-1));
        gammamfwert->setText(zahltext(zeile[3]));
        Deltasigmawert->setText(zahltext(zeile[1]));
        mWert->setText(zahltext(zeile[2]));
    }
    change1 = false;
    z_.change = changevorher;
    z_.noentry = false;
    fokus(Ermüdungscommand2[0]);
}

void Tragwerksseite::Nahtbild_Click(int k) {
    if (!combodateivorhanden()) return;
    nahtbildindex = bildcodes_[k];
    ladenahtdetails({}, nahtbildindex, nahtbildindex + 1);
    if (NahtbedingungenCombo->count() == 0) NahtbedingungenCombo->hide();
    for (int i = 1; i <= 4; ++i) {
        const bool rahmen = i == k;
        if (gerahmt_[i] == rahmen) continue;
        gerahmt_[i] = rahmen;
        if (!Nahtbild[i]->isHidden()) nahtbildzeigen(i, bildcodes_[i]);
    }
    Deltasigmawert->clear();
    z_.change = true;
    change1 = true;
}

void Tragwerksseite::NahtdetailsCombo_Click() {
    if (z_.noentry) return;
    const std::string eintrag = st(NahtdetailsCombo->currentText());
    if (eintrag != textsave) z_.change = true;
    textsave = eintrag;
    const float delta = rules::detailwert(eintrag);
    Deltasigmawert->setText(zahltext(delta));
    int schritte = 0;
    if (!NahtbedingungenCombo->isHidden()) {
        if (NahtbedingungenCombo->currentIndex() < 0) {
            const QSignalBlocker still(NahtbedingungenCombo);
            NahtbedingungenCombo->setCurrentIndex(0);
        }
        schritte = rules::bedingungsverschiebung(st(NahtbedingungenCombo->currentText()));
    }
    if (schritte == 0) return;
    z_.change = true;
    change1 = true;
    Deltasigmawert->setText(verschiebekerbfall(delta, schritte));
}

void Tragwerksseite::NahtbedingungenCombo_Click() {
    const std::string eintrag = st(NahtbedingungenCombo->currentText());
    if (eintrag != textsave) z_.change = true;
    textsave = st(NahtdetailsCombo->currentText());
    const float delta = rules::detailwert(st(NahtdetailsCombo->currentText()));
    z_.change = true;
    change1 = true;
    Deltasigmawert->setText(verschiebekerbfall(delta, rules::bedingungsverschiebung(eintrag)));
}

void Tragwerksseite::Ermüdungscommand2_Click(int index) {
    if (nahtcombo->currentIndex() < 0) {
        fokus(nahtcombo);
        meldung(64);
        return;
    }
    if (index == 0 &&
        (NahtdetailsCombo->currentText().isEmpty() ||
         (!NahtbedingungenCombo->isHidden() && NahtbedingungenCombo->currentText().isEmpty()))) {
        meldung(65);
        return;
    }
    change1 = false;
    const int g = nahtcombo->currentData().toInt();
    if (g < 1 || g > rules::nahtzeilen) return;
    auto& zeile = ermüdungsspeicher[g];
    const auto eintragvon = [this](int naht) -> QListWidgetItem* {
        for (int i = 0; i < Nahtliste->count(); ++i)
            if (Nahtliste->item(i)->data(Qt::UserRole).toInt() == naht) return Nahtliste->item(i);
        return nullptr;
    };
    const auto zahl = [](const QLineEdit* feld) { return common::textzuzahl(feld->text()); };
    if (index == 0) {
        if (!Deltasigmawert->text().isEmpty() && z_.change) {
            if (!eintragvon(g)) {
                auto* neu = new QListWidgetItem(nahtcombo->currentText(), Nahtliste);
                neu->setData(Qt::UserRole, g);
            }
            zeile[1] = zahl(Deltasigmawert);
            zeile[2] = zahl(mWert);
            zeile[3] = zahl(gammamfwert);
            zeile[4] = static_cast<float>(tabelle9Combo[0]->currentIndex());
            zeile[5] = static_cast<float>(tabelle9Combo[1]->currentIndex());
            zeile[6] = static_cast<float>(nahtbildindex);
            zeile[7] = static_cast<float>(NahtdetailsCombo->currentData().toInt());
            zeile[8] = NahtbedingungenCombo->isHidden()
                           ? 0.0f
                           : static_cast<float>(NahtbedingungenCombo->currentData().toInt());
        }
    } else if (zahl(Deltasigmawert) == zeile[1] && zahl(mWert) == zeile[2] &&
               zahl(gammamfwert) == zeile[3]) {
        z_.noentry = true;
        tabelle9Combo[0]->setCurrentIndex(0);
        tabelle9Combo[1]->setCurrentIndex(0);
        z_.noentry = false;
        gammamfwert->setText(QStringLiteral("1.15"));
        if (Nahtliste->count() > 0) {
            for (int c = 1; c <= 4; ++c) zeile[c] = 0;
            // The list keeps no current entry, so a click on any entry brings it back.
            z_.noentry = true;
            delete eintragvon(g);
            Nahtliste->setCurrentRow(-1);
            z_.noentry = false;
        }
    }
    nahtseiteleeren();
    const QSignalBlocker still(nahtcombo);
    nahtcombo->setCurrentIndex(-1);
}

void Tragwerksseite::Nahtliste_Click() {
    if (z_.noentry) return;
    if (change1) {
        meldung(56);
        z_.noentry = true;
        Nahtliste->setCurrentRow(-1);
        Nahtliste->clearSelection();
        z_.noentry = false;
        fokus(Ermüdungscommand2[0]);
        return;
    }
    const QListWidgetItem* eintrag = Nahtliste->currentItem();
    const int g = eintrag ? eintrag->data(Qt::UserRole).toInt() : 0;
    const int stelle = nahtcombo->findData(g);
    if (stelle >= 0) nahtcombo->setCurrentIndex(stelle);
}

}  // namespace torvel::project
