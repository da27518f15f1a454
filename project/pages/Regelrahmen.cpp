#include "project/pages/Regelrahmen.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "core/NumberFormat.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "project/files/Regeldateien.h"
#include "project/pages/Anschlusseingaben.h"
#include "project/pages/Hauptfenster.h"
#include "rules/Dateizahlen.h"
#include "rules/Materiallisten.h"
#include "rules/QuRegel.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::project {

Regelprojekt regelprojekt(const Projektzustand& z, const std::filesystem::path& pathdbregeln,
                          const std::filesystem::path& pathdbmaterial, float spannweite) {
    Regelprojekt p;
    p.pathakt = z.pathakt;
    p.pathdbregeln = pathdbregeln;
    p.pathdbmaterial = pathdbmaterial;
    p.pathtext = z.pathtext;
    p.sprache = z.oberflächensprache;
    p.krantyp = z.krantyp;
    p.v2025 = z.V2025;
    p.bearbeiter = z.bearbeiter;
    p.spannweite = spannweite;
    return p;
}

namespace fs = std::filesystem;

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void färben(QWidget* w, unsigned farbe) {
    if (farbe == 0xFFFFFF) {
        platform::resetFieldColour(w);
        return;
    }
    const QColor c(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                   static_cast<int>((farbe >> 16) & 0xFF));
    platform::setFieldColour(w, c);
}

// The sketch box as the drawing routines' output object.
struct Regelrahmen::Zeichner : common::Druckfenster {
    void druckertaste() override {}
};

Regelrahmen::Regelrahmen(platform::Form& fenster, Regelprojekt projekt, bool* änderung)
    : change(änderung ? *änderung : eigeneänderung_),
      f_(fenster),
      p_(std::move(projekt)),
      zeichner_(std::make_unique<Zeichner>()) {}

Regelrahmen::~Regelrahmen() = default;

QLineEdit* Regelrahmen::box(const std::string& name, int index) const {
    return f_.control<QLineEdit>(name, index);
}

QListWidget* Regelrahmen::liste(const std::string& name, int index) const {
    return f_.control<QListWidget>(name, index);
}

std::string Regelrahmen::text(const std::string& name, int index) const {
    const platform::Control c(f_.findControl(name, index));
    return c.hasCaption() ? c.caption() : c.text();
}

void Regelrahmen::setzetext(const std::string& name, int index, const std::string& t) {
    platform::Control c(f_.findControl(name, index));
    if (c.hasCaption()) {
        c.setCaption(t);
    } else {
        c.setText(t);
    }
}

bool Regelrahmen::angehakt(const std::string& name) const {
    return qobject_cast<QCheckBox*>(f_.findControl(name))->isChecked();
}

void Regelrahmen::anhaken(const std::string& name, bool an) {
    auto* c = qobject_cast<QCheckBox*>(f_.findControl(name));
    const QSignalBlocker sperre(c);
    c->setChecked(an);
}

void Regelrahmen::kombisetzen(const std::string& name, int index, const std::string& t) {
    auto* l = f_.control<QComboBox>(name, index);
    const QSignalBlocker sperre(l);
    l->setCurrentIndex(l->findText(qs(t)));
    l->setEditText(qs(t));
}

void Regelrahmen::anzeigen(std::initializer_list<std::pair<const char*, int>> namen, bool an) {
    for (auto [name, index] : namen) f_.findControl(name, index)->setVisible(an);
}

void Regelrahmen::geändert() {
    if (!einleszustand) change = true;
}

void Regelrahmen::abweisen(QLineEdit* b, int16_t meldung) {
    if (meldung != 0) common::messageausgeben(meldung);
    common::wertzurück(b);
    b->setFocus();
}

void Regelrahmen::fokus(QWidget* ziel) {
    // A hidden or disabled input cannot take the focus; the call is then without effect.
    if (ziel && ziel->isVisibleTo(ziel->window()) && ziel->isEnabled()) ziel->setFocus();
}

void Regelrahmen::meldungen(const std::vector<rules::Meldung>& liste) {
    for (const rules::Meldung& m : liste) {
        if (m.text) {
            common::messagemittextausgeben(m.nummer, *m.text);
        } else {
            common::messageausgeben(m.nummer);
        }
    }
}

rules::Steifenauswahl Regelrahmen::steifenauswahl() const {
    rules::Steifenauswahl auswahl{};
    for (int n = 1; n <= 5; ++n) {
        QListWidget* l = liste("StList", n);
        if (!l->isHidden()) auswahl[n] = static_cast<int>(l->selectedItems().size());
    }
    return auswahl;
}

bool Regelrahmen::regelprüfen(QWidget* selbst) {
    bool cancel = false;
    validate(cancel, selbst);
    return !cancel;
}

void Regelrahmen::validate(bool& cancel, QWidget* selbst) {
    cancel = false;
    const std::string eingabe = platform::Control(selbst).text();
    const auto prüfen = [&](const rules::Prüfung& p) {
        meldungen(p.meldungen);
        if (!p.ok) cancel = true;
    };
    if (eingabe == text("Abhängigkeitsregel")) {
        prüfen(abhängigkeitenprüfen(eingabe));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (eingabe == text("BreitenRegel", i))
            return prüfen(
                rules::prüfebereichsregel(eingabe, rules::Regelart::Breite, regelsprache()));
        if (eingabe == text("Dickenregel", i))
            return prüfen(
                rules::prüfebereichsregel(eingabe, rules::Regelart::Dicke, regelsprache()));
    }
}

void Regelrahmen::keyupop(bool& geändert, int& KeyCode, QWidget* selbst, QWidget* weiter,
                          QWidget* re, QWidget* li, QWidget* auf, QWidget* ab) {
    auto* feld = qobject_cast<QLineEdit*>(selbst);
    QWidget* ziel = nullptr;
    switch (KeyCode) {
        case 13:
            ziel = weiter;
            break;
        case 38:
            ziel = auf;
            break;
        case 40:
            ziel = ab;
            break;
        case 37:
            if (feld && feld->cursorPosition() == 0) ziel = li;
            break;
        case 39:
            if (feld && feld->cursorPosition() >= feld->text().trimmed().size()) ziel = re;
            break;
        default:
            geändert = true;
    }
    const int taste = KeyCode;
    KeyCode = 0;
    if (!ziel || ziel->isHidden()) return;
    if (!regelprüfen(selbst)) return;
    if (platform::Control(ziel).text() != platform::Control(selbst).text()) färben(selbst, weiß);
    ziel->setFocus();
    if (ziel == li || (taste != 37 && ziel == selbst)) {
        if (auto* z = qobject_cast<QLineEdit*>(ziel)) {
            const QString t = z->text();
            int ende = static_cast<int>(t.size());
            while (ende > 0 && t[ende - 1] == ' ') --ende;
            z->setCursorPosition(ende);
        }
    }
}

void Regelrahmen::regelboxverbinden(QLineEdit* b, int art) {
    QLineEdit* abhängig = box("Abhängigkeitsregel");
    // Enter and down walk BU, TU, BO, TO, HS, TS, dependency rules; up walks back.
    std::vector<QLineEdit*> spalte;
    for (int i = 0; i < 3; ++i) {
        spalte.push_back(box("BreitenRegel", i));
        spalte.push_back(box("Dickenregel", i));
    }
    spalte.push_back(abhängig);
    const auto stelle = std::find(spalte.begin(), spalte.end(), b) - spalte.begin();
    QLineEdit* weiter = stelle + 1 < static_cast<long>(spalte.size()) ? spalte[stelle + 1] : b;
    QLineEdit* auf = stelle > 0 ? spalte[stelle - 1] : b;
    f_.connectEvents(
        b,
        {
            .gotFocus = [this, b] { färben(b, gelb); },
            .lostFocus =
                [this, b, art] {
                    const std::string t = b->text().toStdString();
                    // An emptied rule passes its grammar and has nothing to go back to.
                    if (leereregelbleibt && b->text().trimmed().isEmpty()) common::wertannehmen(b);
                    const rules::Prüfung p =
                        art == 0 ? abhängigkeitenprüfen(t)
                                 : rules::prüfebereichsregel(t, static_cast<rules::Regelart>(art),
                                                             regelsprache());
                    meldungen(p.meldungen);
                    if (!p.ok) {
                        return abweisen(b, 0);
                    }
                    färben(b, weiß);
                },
            .keyPress =
                [this, art](int& taste) {
                    if (taste == 13) taste = 0;
                    if (art == 2) geändert();
                },
            .keyUp = [this, b, weiter, auf](
                         int& taste, int) { keyupop(change, taste, b, weiter, b, b, auf, weiter); },
        });
}

void Regelrahmen::regelboxenverbinden() {
    for (int i = 0; i < 3; ++i) {
        regelboxverbinden(box("BreitenRegel", i), 1);
        regelboxverbinden(box("Dickenregel", i), 2);
    }
    regelboxverbinden(box("Abhängigkeitsregel"), 0);
}

void Regelrahmen::steifenverbinden() {
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* b = box("STwert", i);
        // St1 and St2 sit above St3 and St4.
        const common::Zahlregel regel = [this, i](float wert) -> int16_t {
            if (!(wert > 1)) return 4;
            if (i <= 2 && !box("STwert", i + 2)->isHidden() &&
                !(rules::dateizahl(text("STwert", i + 2)) < wert))
                return 136;
            if (i >= 3 && !(wert < rules::dateizahl(text("STwert", i - 2)))) return 136;
            return 0;
        };
        eingaben_.eintragen(b, regel);
        f_.connectEvents(b, {
                                .gotFocus = [this, b] { färben(b, gelb); },
                                .lostFocus =
                                    [this, b] {
                                        if (b->text().isEmpty()) return abweisen(b, 4);
                                        const std::string vorher = common::eigenerwert(b);
                                        if (!eingaben_.verlassen(b)) return;
                                        if (b->text().toStdString() != vorher) geändert();
                                        färben(b, weiß);
                                    },
                                .keyPress =
                                    [](int& taste) {
                                        if (taste == 13) taste = 0;
                                        if (taste == ',') taste = '.';
                                    },
                                .keyUp =
                                    [this](int& taste, int) {
                                        if (weitertaste(taste)) fokus(box("Abhängigkeitsregel"));
                                    },
                            });
    }
    for (int n = 1; n <= 5; ++n) {
        f_.connectEvents(liste("StList", n), {.click = [this, n] {
                             geändert();
                             if (noentry_) return;
                             noentry_ = true;
                             nummeriereauswahl(n);
                             noentry_ = false;
                         }});
    }
    for (int k = 0; k <= 4; ++k)
        f_.connectEvents(liste("WstListe", k), {.click = [this] { geändert(); }});
}

void Regelrahmen::qualitätverbinden() {
    auto* ugr = f_.control<QComboBox>("ComboUGR");
    for (const char* q : {"Z35/Z25 (EN10164)", "Z15 (EN10164)", "S2 /E3 (EN 10160)", "----"})
        ugr->addItem(q);
    f_.connectEvents(ugr, {.click = [this] {
                         static const char* faktoren[] = {"1.0", "1.16", "1.34", "1.5"};
                         const int i = f_.control<QComboBox>("ComboUGR")->currentIndex();
                         if (i >= 0 && i <= 3) setzetext("Gammassug", -1, faktoren[i]);
                         geändert();
                     }});
}

void Regelrahmen::nahtverbinden(int letzte, unsigned farbe, QWidget* weiter, int16_t meldung) {
    for (int i = 0; i <= letzte; ++i) {
        QLineEdit* b = box("AMassG", i);
        // A throat of 1 mm or less stays for its user to mend.
        eingaben_.nachbesserneintragen(
            b, [meldung](float wert) -> int16_t { return wert > mindestnaht ? 0 : meldung; });
        f_.connectEvents(b, {
                                .change = [this] { geändert(); },
                                .gotFocus = [this, b, farbe] { färben(b, farbe); },
                                .lostFocus =
                                    [this, b] {
                                        if (eingaben_.verlassen(b)) färben(b, weiß);
                                    },
                                .keyPress =
                                    [](int& taste) {
                                        if (taste == 13) taste = 0;
                                    },
                                .keyUp =
                                    [this, weiter](int& taste, int) {
                                        change = true;
                                        if (weitertaste(taste)) fokus(weiter);
                                    },
                            });
    }
}

void Regelrahmen::festwertboxverbinden(QLineEdit* b, Festwertregeln r) {
    const common::Zahlregel regel = [r](float wert) -> int16_t {
        return wert > 0 || r.nullerlaubt() ? 0 : 12;
    };
    eingaben_.eintragen(b, regel);
    f_.connectEvents(b, {
                            .change = [this] { geändert(); },
                            .gotFocus = [this, b] { färben(b, gelb); },
                            .lostFocus =
                                [this, b, r] {
                                    if (!eingaben_.verlassen(b)) return;
                                    if (r.nachprüfen && !r.nachprüfen()) {
                                        b->setFocus();
                                        return;
                                    }
                                    färben(b, weiß);
                                },
                            .keyPress =
                                [r](int& taste) {
                                    if (taste == 13) taste = 0;
                                    if (taste == ',') taste = '.';
                                    if (r.taste) r.taste(taste);
                                },
                            .keyUp = [r](int& taste, int) { r.keyup(taste); },
                        });
}

void Regelrahmen::syntaxanlegen(const std::string& ts, int zeile) {
    const std::string beispiele[] = {
        "Syntaxbeispiel",    "BU: 300-500(50),600,700",          "TU: 12-20,30",
        "Abhängig",          "If (BU=>400) then " + ts + "=>8",  "TO=>TU-5",
        "AS=BU-100-2*" + ts, "Op.: =,=>,  +, -, *,  if ( ) then"};
    for (int i = 0; i < 8; ++i)
        f_.addControl({platform::ControlKind::Label, "Syntaxregeln", "Syntaxframe", beispiele[i],
                       120, 180 + i * zeile, 3260, std::min(zeile, 285), i});
}

void Regelrahmen::listenfüllen(const std::vector<std::string>& schienen) {
    for (const std::string& t : schienen) f_.control<QComboBox>("ASchieneOP")->addItem(qs(t));
    f_.control<QComboBox>("Combo1", 4)->addItem(QString());
    for (const std::string& t : hprofilserien) f_.control<QComboBox>("Combo1", 4)->addItem(qs(t));
    f_.control<QComboBox>("Combo1", 5)->addItem(QString());
    for (const std::string& t : hprofilgrößen) f_.control<QComboBox>("Combo1", 5)->addItem(qs(t));
    for (int k = 0; k <= 4; ++k)
        liste("WstListe", k)->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int k = 1; k <= 5; ++k)
        liste("StList", k)->setSelectionMode(QAbstractItemView::MultiSelection);
}

void Regelrahmen::nummeriereauswahl(int n) {
    QListWidget* l = liste("StList", n);
    int laufend = 0;
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* e = l->item(i);
        const std::string name = rules::steifenprofil(e->text().toStdString());
        e->setText(qs(e->isSelected() ? name + "  (" + std::to_string(++laufend) + ")" : name));
    }
    l->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void Regelrahmen::listenabwählen(int letzte) {
    for (int n = 1; n <= 5; ++n) {
        liste("StList", n)->clearSelection();
        nummeriereauswahl(n);
    }
    for (int k = 0; k <= letzte; ++k) liste("WstListe", k)->clearSelection();
}

void Regelrahmen::listewählen(const std::string& name, int index,
                              const std::vector<std::string>& namen) {
    QListWidget* l = liste(name, index);
    const bool steifen = name == "StList";
    for (int i = 0; i < l->count(); ++i) {
        std::string t = l->item(i)->text().toStdString();
        if (steifen) t = rules::steifenprofil(t);
        l->item(i)->setSelected(std::find(namen.begin(), namen.end(), t) != namen.end());
    }
    if (steifen) nummeriereauswahl(index);
}

void Regelrahmen::listenlesen(std::array<std::vector<Listeneintrag>, 6>& stlist,
                              std::array<bool, 6>& stsichtbar,
                              std::array<std::vector<Listeneintrag>, 5>& wstliste) const {
    for (int n = 1; n <= 5; ++n) {
        QListWidget* l = liste("StList", n);
        stsichtbar[n] = !l->isHidden();
        for (int i = 0; i < l->count(); ++i)
            stlist[n].push_back({l->item(i)->text().toStdString(), l->item(i)->isSelected(),
                                 l->item(i)->data(Qt::UserRole).toInt()});
    }
    for (int k = 0; k <= 4; ++k) {
        QListWidget* l = liste("WstListe", k);
        for (int i = 0; i < l->count(); ++i)
            wstliste[k].push_back({l->item(i)->text().toStdString(), l->item(i)->isSelected()});
    }
}

std::vector<std::string> Regelrahmen::gewähltetexte(const std::string& name, int index) const {
    std::vector<std::string> texte;
    QListWidget* l = liste(name, index);
    for (int i = 0; i < l->count(); ++i) {
        if (!l->item(i)->isSelected()) continue;
        const std::string t = l->item(i)->text().toStdString();
        texte.push_back(name == "StList" ? rules::steifenprofil(t) : t);
    }
    return texte;
}

void Regelrahmen::regellistenladen() {
    if (listengeladen_) return;
    std::string meldetext;
    if (const auto bleche =
            database::leseBlechdickendaten(p_.pathdbmaterial / "Blechdickendaten")) {
        for (const std::string& name : rules::werkstoffnamen(*bleche))
            for (int k = 0; k <= 4; ++k) liste("WstListe", k)->addItem(qs(name));
    }
    if (liste("WstListe", 0)->count() == 0) meldetext = common::messagetextlesen(5);
    if (const auto steifen = database::leseSteifendaten(p_.pathdbmaterial / "Steifendaten")) {
        const std::vector<std::string> einträge = rules::steifeneinträge(*steifen);
        for (std::size_t s = 0; s < einträge.size(); ++s) {
            const int kosten =
                core::roundTo<int>(rules::dateizahl(steifen->steifen[s].kosten)).value_or(0);
            for (int n = 1; n <= 5; ++n) {
                auto* e = new QListWidgetItem(qs(einträge[s]), liste("StList", n));
                e->setData(Qt::UserRole, kosten);
            }
        }
    } else {
        meldetext += "\r\n" + common::messagetextlesen(steifendatenmeldung());
    }
    if (!meldetext.empty()) platform::dialogs().msgBox(meldetext, 0, "");
    listengeladen_ = true;
}

void Regelrahmen::skizze(const std::function<void()>& zeichnen) {
    zeichner_->picturename = f_.control<platform::PictureBox>("Prinzip1");
    zeichner_->picturename->show();
    zeichner_->testansicht = true;
    common::bildzielsetzen(*zeichner_);
    platform::DrawingOutput& a = common::ausgabe();
    a.Cls();
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    zeichnen();
    zeichner_->picturename->update();
}

bool Regelrahmen::werteimrahmen() {
    QLineEdit* abgewiesen = eingaben_.abgewiesen();
    if (abgewiesen) färben(abgewiesen, gelb);
    return !abgewiesen;
}

bool Regelrahmen::offen() const { return !f_.findControl(rahmen)->isHidden(); }

Beschriftung Regelrahmen::beschriftung() const {
    return [this](std::string_view label) {
        const std::string name(label);
        const auto auf = name.find('(');
        if (auf == std::string::npos) return text(name);
        return text(name.substr(0, auf), std::stoi(name.substr(auf + 1)));
    };
}

bool Regelrahmen::ergebniszeigen(const Regeldateiergebnis& e) {
    meldungen(e.meldungen);
    if (e.ok) return true;
    if (!e.fokus.empty()) {
        const auto auf = e.fokus.find('(');
        QWidget* ziel =
            auf == std::string::npos
                ? f_.findControl(e.fokus)
                : f_.findControl(e.fokus.substr(0, auf), std::stoi(e.fokus.substr(auf + 1)));
        if (ziel) ziel->setFocus();
    }
    return false;
}

void Regelrahmen::verwerfen() {
    std::error_code fehler;
    fs::remove(regelwertepfad(p_.pathopt(), qtyp.wert()), fehler);
    change = false;
    schließen();
}

void Regelrahmen::schließen() {
    for (const char* name : {rahmen, "Regelspeichercommand", "Regellöschencommand"})
        f_.findControl(name)->hide();
    auto* l = f_.control<QComboBox>("Querschnitt_Regeln");
    const QSignalBlocker sperre(l);
    l->setCurrentIndex(-1);
}

std::vector<platform::ControlSpec> Regelrahmen::regelzeilen(const std::string& ts) const {
    using platform::ControlKind;
    constexpr int bh = 315, lh = 285;
    const std::string r = rahmen;
    std::vector<platform::ControlSpec> zeilen;
    const char* namen[] = {"BU:", "TU:", "BO:", "TO:", "HS:"};
    for (int i = 0; i < 6; ++i) {
        const bool dicke = i % 2 == 1;
        const int oben = 60 + i * 360;
        zeilen.push_back({ControlKind::Label, dicke ? "Dickenlabel" : "BreitenLabel", r,
                          i == 5 ? ts : namen[i], 120, oben + 40, 500, lh, i / 2});
        zeilen.push_back({ControlKind::TextBox, dicke ? "Dickenregel" : "BreitenRegel", r, "", 650,
                          oben, 2850, bh, i / 2});
    }
    return zeilen;
}

std::vector<platform::ControlSpec> Regelrahmen::steifenspalten(int von, int bis, int oben,
                                                               int listenhöhe) const {
    using platform::ControlKind;
    constexpr int bh = 315, lh = 285;
    const std::string r = rahmen;
    const std::string höhe[] = {"", "66", "66", "50", "50"};
    std::vector<platform::ControlSpec> spalten;
    for (int i = von; i <= bis; ++i) {
        const int links = 120 + (i - 1) * 1930;
        if (i == 5) {
            spalten.push_back({ControlKind::Label, "Steifenlabel", r, "St5: 50%BO", links,
                               oben + 40, 1830, lh, 5});
        } else {
            spalten.push_back({ControlKind::Label, "Steifenlabel", r,
                               "St" + std::to_string(i) + " HB= [%]", links, oben + 40, 1300, lh,
                               i});
            spalten.push_back({ControlKind::TextBox, "STwert", r, höhe[static_cast<std::size_t>(i)],
                               links + 1330, oben, 500, bh, i});
        }
        spalten.push_back(
            {ControlKind::ListBox, "StList", r, "", links, oben + 360, 1830, listenhöhe, i});
    }
    return spalten;
}

std::vector<platform::ControlSpec> Regelrahmen::werkstoffspalten(
    const char* label, const std::array<int, 5>& nummern, const std::array<std::string, 5>& texte,
    int oben, int listenhöhe) const {
    using platform::ControlKind;
    constexpr int lh = 285;
    const std::string r = rahmen;
    std::vector<platform::ControlSpec> spalten;
    for (int k = 0; k < 5; ++k) {
        const int links = 120 + k * 1950;
        const auto i = static_cast<std::size_t>(k);
        spalten.push_back(
            {ControlKind::Label, label, r, texte[i], links, oben, 1800, lh, nummern[i]});
        spalten.push_back(
            {ControlKind::ListBox, "WstListe", r, "", links, oben + 280, 1850, listenhöhe, k});
    }
    return spalten;
}

void Regelrahmen::anlegen(const std::vector<platform::ControlSpec>& tabelle) {
    for (const platform::ControlSpec& spec : tabelle) f_.addControl(spec);
}

void Regelrahmen::formöffnen(int16_t code, int letzteliste, bool syntaxverbergen,
                             const std::function<void()>& aufbauen) {
    change = false;
    einleszustand = true;
    if (syntaxverbergen) f_.findControl("Syntaxframe")->hide();
    listenabwählen(letzteliste);
    qtyp = code;
    f_.findControl(rahmen)->show();
    aufbauen();
    for (const char* b : {"Regelspeichercommand", "Regellöschencommand"}) f_.findControl(b)->show();
    if (syntaxverbergen) f_.findControl("Syntaxframe")->show();
    // The form's captions and rules came after the window was shown.
    platform::fitTexts(&f_);
    einleszustand = false;
    change = false;
}

fs::path Regelrahmen::regelquelle() const {
    const fs::path eigene = rules::quregelpfad(p_.pathakt, qtyp);
    std::error_code fehler;
    return fs::exists(eigene, fehler) ? eigene : rules::quregelpfad(p_.pathdbregeln, qtyp);
}

void Regelrahmen::regelnsetzen(const rules::Regelsatz& satz) {
    for (int i = 0; i < 3; ++i) {
        setzetext("BreitenRegel", i, satz.breitenregel[static_cast<std::size_t>(i)]);
        setzetext("Dickenregel", i, satz.dickenregel[static_cast<std::size_t>(i)]);
    }
    setzetext("Abhängigkeitsregel", -1, satz.abhängigkeitsregel);
}

void Regelrahmen::listensetzen(const rules::Regelsatz& satz, int letzte, bool allehöhen) {
    for (int k = 0; k <= letzte; ++k)
        listewählen("WstListe", k, satz.werkstoffe[static_cast<std::size_t>(k)]);
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n);
        listewählen("StList", n, satz.steifenprofile[i]);
        if (n <= 4 && (allehöhen || n == 1 || n == 3)) setzetext("STwert", n, satz.steifenhöhe[i]);
    }
}

std::string Regelrahmen::schienentag(const rules::Regelsatz& satz) const {
    if (!satz.schienentag.empty() || satz.schiene == "A-Sch") return satz.schienentag;
    Schienenwerte werte{};
    leseASchiene(p_.pathtext, satz.schiene, werte);
    return werte[6];
}

std::optional<Schienenwerte> Regelrahmen::gewählteschiene() const {
    const std::string name = text("ASchieneOP");
    if (name == "A-Sch") return std::nullopt;
    Schienenwerte werte{};
    leseASchiene(p_.pathtext, name, werte);
    return werte;
}

void Regelrahmen::schienenlisteverbinden(std::function<void()> gewählt,
                                         std::function<void()> geändert) {
    f_.connectEvents(f_.control<QComboBox>("ASchieneOP"),
                     {
                         .click = std::move(gewählt),
                         .gotFocus = [this] { textsave_ = text("ASchieneOP"); },
                         .lostFocus =
                             [this, geändert = std::move(geändert)] {
                                 if (text("ASchieneOP") != textsave_) geändert();
                             },
                         // Only the list's entries: typing is undone.
                         .keyUp = [this](int&, int) { kombisetzen("ASchieneOP", -1, textsave_); },
                     });
}

void Regelrahmen::schieneübernehmen(const std::string& festwert, int hoch, int breit) {
    const std::optional<Schienenwerte> schiene = gewählteschiene();
    if (!schiene) {
        f_.findControl("ASchieneOP")->hide();
        setzetext(festwert, hoch, "");
        setzetext(festwert, breit, "");
        return;
    }
    setzetext(festwert, breit, (*schiene)[0]);
    setzetext(festwert, hoch, core::numberTextSingle(schienenwert(*schiene, 3)));
    schienentag_ = (*schiene)[6];
    if (core::vorHProfilband(qtyp))
        setzetext(festwert, 4, core::numberTextSingle(schienenwert(*schiene, 5) / 2));
}

Regelumgebung Regelrahmen::regelumgebung() const {
    return {p_.pathopt(), p_.pathdbmaterial, p_.pathtext, p_.spannweite};
}

}  // namespace torvel::project
