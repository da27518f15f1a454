#include "duo/Raederseite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Module2.h"
#include "core/NumberFormat.h"
#include "duo/Ermuedungsseite.h"
#include "duo/Fuehrungsrollen.h"
#include "duo/Katzradauftrag.h"
#include "duo/Krandaten.h"
#include "duo/Krandatenseite.h"
#include "duo/Kranradlauf.h"
#include "platform/Twips.h"
#include "project/Basisdatei.h"
#include "project/Katzwege.h"
#include "project/Seitenhilfen.h"
#include "project/Spannungsverlaufseite.h"
#include "rules/Ermuedung.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {

constexpr const char* rahmen = "Frame_Kranradermüdung";
constexpr const char* kranrahmen = "Frame_Kranradermüdung1";
constexpr const char* katzrahmen = "Frame_Katzradermüdung";
constexpr const char* frollen = "Frame_Frollen";

bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

}  // namespace

Raederseite::Raederseite(ZProjekt& fenster) : f_(fenster), z_(fenster.z) {
    steuerelementeanlegen();
    ereignisseverbinden();
}

QLabel* Raederseite::Ermüdungslabel1(int i) const {
    return f_.control<QLabel>("Ermüdungslabel1", i);
}

void Raederseite::zeile(int i, int smlabel, int slabel, QWidget* container, int oben) {
    const std::string c = st(container->objectName());
    f_.addControl({ControlKind::Label, "Sm_label", c, "sc =", 1850, oben + 30, 600, 270, smlabel});
    SmWert[i] = static_cast<QLineEdit*>(
        f_.addControl({ControlKind::TextBox, "SmWert", c, "0.008", 2500, oben, 1000, 315, i}));
    SmWert[i]->setAlignment(Qt::AlignRight);
    f_.addControl(
        {ControlKind::Label, "S_label", c, "Klasse:", 3650, oben + 30, 1000, 270, slabel});
    SCombo[i] = static_cast<QComboBox*>(
        f_.addControl({ControlKind::DropDownList, "SCombo", c, "", 4700, oben, 900, 315, i}));
    for (int k = 0; k <= 9; ++k) SCombo[i]->addItem(QStringLiteral("Sc%1").arg(k), 0);
    SCombo[i]->setCurrentIndex(0);
}

void Raederseite::steuerelementeanlegen() {
    const std::string r = rahmen, kr = kranrahmen, ka = katzrahmen;
    f_.addControls({
        {ControlKind::Frame, r, "", "", 0, 800, 13400, 8400},
        {ControlKind::Label, "Ermüdungslabel1", r, "Ermüdungsdaten", 120, 250, 3000, 300, 14},
        {ControlKind::Label, "Ermüdungslabel1", r, "SCparameter", 120, 650, 1500, 300, 13},
        {ControlKind::CommandButton, "KranradErmüdungsCommand", r, "Rechne", 1720, 600, 1200, 360},
        {ControlKind::Frame, kr, r, "", 120, 1100, 6300, 2500},
        {ControlKind::Label, "Label12", kr, "Kranrad", 120, 330, 1700, 270},
        {ControlKind::Label, "Label11", kr, "Kranradzahl", 120, 730, 1700, 270},
        {ControlKind::TextBox, "ADKrRad", kr, "1", 2500, 700, 1000, 315, 1},
        {ControlKind::Label, "Label13", kr, "Schiene", 120, 1130, 1700, 270},
        {ControlKind::Label, "Label9", kr, "Bahnanteil", 120, 1530, 1700, 270},
        {ControlKind::TextBox, "ADKrRad", kr, "100", 2500, 1500, 1000, 315, 2},
        {ControlKind::Label, "Label10", kr, "%", 3600, 1530, 300, 270},
        {ControlKind::BorderlessFrame, frollen, kr, "", 0, 1870, 6200, 400},
        {ControlKind::Label, "Label14", frollen, "Führungsrollen", 120, 60, 1700, 270},
        {ControlKind::Frame, ka, r, "", 6700, 1100, 6300, 2500},
        {ControlKind::Label, "Label7", ka, "KSchiene", 120, 330, 1700, 270},
        {ControlKind::Label, "Label8", ka, "KRad", 120, 730, 1700, 270},
        {ControlKind::TextBox, "ADKrRad", ka, "1", 2500, 700, 1000, 315, 3},
    });
    Frame_Kranradermüdung = f_.findControl(r);
    Frame_Kranradermüdung1 = f_.findControl(kr);
    Frame_Frollen = f_.findControl(frollen);
    Frame_Katzradermüdung = f_.findControl(ka);
    zeile(4, 4, 4, Frame_Kranradermüdung1, 300);
    zeile(5, 3, 2, Frame_Kranradermüdung1, 1100);
    zeile(6, 6, 5, Frame_Frollen, 30);
    zeile(7, 5, 6, Frame_Katzradermüdung, 300);
    for (int i = 8; i <= 10; ++i) {
        const int oben = 1100 + (i - 8) * 400;
        LabelKR[i] = static_cast<QLabel*>(f_.addControl(
            {ControlKind::Label, "LabelKR", ka, "Katze T", 120, oben + 30, 1700, 270, i}));
        zeile(i, i, i, Frame_Katzradermüdung, oben);
    }
    KranradErmüdungsCommand = f_.control<QPushButton>("KranradErmüdungsCommand");
    for (int i = 1; i <= 3; ++i) {
        ADKrRad[i] = f_.control<QLineEdit>("ADKrRad", i);
        ADKrRad[i]->setAlignment(Qt::AlignRight);
    }
    QFont titel = Ermüdungslabel1(14)->font();
    titel.setBold(true);
    titel.setPointSizeF(10);
    Ermüdungslabel1(14)->setFont(titel);
    Frame_Kranradermüdung->hide();
    Frame_Kranradermüdung1->hide();
    Frame_Katzradermüdung->hide();
}

void Raederseite::ereignisseverbinden() {
    f_.connectEvents(KranradErmüdungsCommand,
                     {.click = [this] { KranradErmüdungsCommand_Click(); }});
    for (int i = 1; i <= 3; ++i)
        f_.connectEvents(ADKrRad[i],
                         {.gotFocus = [this, i] { ADKrRad_GotFocus(i); },
                          .lostFocus = [this, i] { ADKrRad_LostFocus(i); },
                          .keyPress = [this, i](int& taste) { ADKrRad_KeyPress(i, taste); }});
    for (int i = 4; i <= 10; ++i) {
        f_.connectEvents(SmWert[i], {.gotFocus = [this, i] { SmWert_GotFocus(i); },
                                     .lostFocus = [this, i] { SmWert_LostFocus(i); },
                                     .keyPress =
                                         [](int& taste) {
                                             if (taste == 13) taste = 0;
                                         }});
        f_.connectEvents(SCombo[i], {.click = [this, i] { SCombo_Click(i); },
                                     .gotFocus = [this, i] { SCombo_GotFocus(i); }});
    }
}

void Raederseite::fokus(QWidget* w) {
    if (w && w->isVisible()) w->setFocus();
}

// ------------------------------------------------------------------------------- entry

void Raederseite::rücklesen() {
    const project::Radsmclesung l = project::Radsmcrücklesen(z_.pathakt);
    if (l.ok) {
        f_.namebearbeiter->setText(qs(l.bearbeiter));
        f_.Datum->setText(qs(l.datum));
        for (int i = 1; i <= 7; ++i) {
            SmWert[i + 3]->setText(qs(core::numberTextSingle(l.smc[i])));
            SmWert_LostFocus(i + 3);
        }
    }
    for (int i = 1; i <= 3; ++i) ADKrRad[i]->setText(qs(core::numberTextSingle(l.ADKrRadwert[i])));
}

project::Radseite Raederseite::seite() const {
    project::Radseite s;
    s.bearbeiter = st(f_.namebearbeiter->text());
    s.datum = st(f_.Datum->text());
    for (int i = 4; i <= 10; ++i) {
        s.SmWert[i] = st(SmWert[i]->text());
        s.SCombo[i] = st(SCombo[i]->currentText());
    }
    for (int i = 1; i <= 3; ++i) s.ADKrRad[i] = st(ADKrRad[i]->text());
    return s;
}

void Raederseite::seitezeigen(const project::Radseite& s) {
    z_.noentry = true;
    for (int i = 4; i <= 10; ++i) {
        SmWert[i]->setText(qs(s.SmWert[i]));
        klassezeigen(SCombo[i], s.SCombo[i]);
    }
    for (int i = 1; i <= 3; ++i) ADKrRad[i]->setText(qs(s.ADKrRad[i]));
    z_.noentry = false;
}

std::array<bool, 11> Raederseite::zeilensichtbar() const {
    std::array<bool, 11> sichtbar{};
    for (int i = 4; i <= 10; ++i) sichtbar[i] = SCombo[i]->isVisibleTo(SCombo[i]->parentWidget());
    return sichtbar;
}

bool Raederseite::kranradsmcschreiben() {
    project::Radseite s = seite();
    const bool ok = project::kranradsmcschreiben(z_.pathakt, s, common::heute());
    for (int i = 1; i <= 3; ++i) ADKrRad[i]->setText(qs(s.ADKrRad[i]));
    if (!ok)
        common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                       project::kranradsmcpfad(z_.pathakt).string());
    return ok;
}

void Raederseite::rechnekranrad() {
    project::Basisdaten b;
    project::basisdatenlesen(z_.pathakt / "Basisdaten", b);
    const project::Spannungsverlaufseite& sv = f_.ermüdungsseite().spannungsverlauf();
    Kranradauftrag a;
    a.pathakt = z_.pathakt;
    a.pathtext = z_.pathtext;
    a.db = f_.db;
    a.krantyp = z_.krantyp;
    a.qtyp = f_.qtyp;
    a.span = common::textzuzahl(b.wert[1]);
    for (std::size_t i = 0; i < a.fertig.size() && i < f_.fertigvektor.size(); ++i)
        a.fertig[i] = f_.fertigvektor[i];
    for (std::size_t i = 0; i < a.Basisdatenwert.size(); ++i) a.Basisdatenwert[i] = b.wert[i];
    a.KollektivList3 = b.stufenlast;
    a.KollektivList4 = b.stufenanteil;
    a.wege.einheit = sv.prozent() ? 1 : 0;
    a.wege.überlagert = sv.überlagert();
    a.wege.kombinationen = sv.speicher;
    a.heute = common::heute();
    project::Radseite s = seite();
    const Kranradlauf lauf = duo::rechnekranrad(a, s);
    if (lauf.ausgang == Kranradlauf::Ausgang::meldung21) return common::messageausgeben(21);
    if (lauf.ausgang == Kranradlauf::Ausgang::still) return;
    f_.ktanschluss = lauf.ktanschluss;
    seitezeigen(s);
    for (int m : lauf.meldungen) common::messageausgeben(static_cast<int16_t>(m));
}

void Raederseite::räderstart() {
    const fs::path& p = z_.pathakt;
    const bool kranrad = vorhanden(p / "Kranrad"), katzrad = vorhanden(p / "Katzrad");
    if (!kranrad && !katzrad) {
        common::messageausgeben(245);
        f_.tastedown->hide();
        f_.tastenreihe(41)->hide();
        f_.tastenreihe(42)->hide();
        return;
    }
    if (kranrad) Frame_Kranradermüdung1->show();
    Frame_Frollen->hide();
    QLabel* sc = Ermüdungslabel1(13);
    KranradErmüdungsCommand->move(sc->x() + sc->width() + platform::twipsToPixels(100),
                                  KranradErmüdungsCommand->y());
    if (const auto wege = project::leseKatzwege(p / "katzwege"))
        if (!wege->kombinationen[0][0].empty())
            f_.ermüdungsseite().spannungsverlauf().spannungsverlaufstart(1);
    rücklesen();
    const auto kd = krandatenladen(krandatenpfad(p));
    if (kd && !kd->führung[0] && prüfeführungsrollen(p, z_.krantyp)) Frame_Frollen->show();
    rechnekranrad();
    rechnekatzrad();
    if (katzrad) {
        int anzahl = 0;
        if (kd)
            for (const auto& k : kd->katze) anzahl += k.name != "0" && !k.name.empty();
        if (!LabelKR[8]->text().contains('1'))
            for (int i = 8; i <= 10; ++i)
                LabelKR[i]->setText(LabelKR[i]->text() + QString::number(i - 7));
        for (int r = 1; r <= 3; ++r) {
            const bool sichtbar = r <= anzahl;
            LabelKR[r + 7]->setVisible(sichtbar);
            f_.control<QLabel>("Sm_label", r + 7)->setVisible(sichtbar);
            SmWert[r + 7]->setVisible(sichtbar);
            f_.control<QLabel>("S_label", r + 7)->setVisible(sichtbar);
            SCombo[r + 7]->setVisible(sichtbar);
        }
        Frame_Katzradermüdung->show();
    }
    Frame_Kranradermüdung->show();
    f_.Frame_Übernahme->show();
    f_.Frame_Übernahme->raise();
    kranradsmcschreiben();
    z_.change = false;
    fokus(KranradErmüdungsCommand);
    Krandatenseite& kran = f_.krandatenseite();
    if (!kran.Krankatzlabel[0]->text().contains('1'))
        for (int k = 0; k < 3; ++k) {
            kran.Krankatzlabel[k]->setText(kran.Krankatzlabel[k]->text() + QString::number(k + 1));
            kran.KranKatzCombo[k]->raise();
        }
}

bool Raederseite::verlassen() {
    if (z_.change) {
        common::messageausgeben(9);
        fokus(f_.Übernehmen);
        return false;
    }
    Frame_Kranradermüdung->hide();
    f_.ermüdungsseite().spannungsverlauf().verbergen();
    f_.Frame_Übernahme->hide();
    z_.mausclick = false;
    z_.einleszustand = false;
    f_.tastenreihe(41)->show();
    return true;
}

bool Raederseite::übernehmen() {
    project::Spannungsverlaufseite& sv = f_.ermüdungsseite().spannungsverlauf();
    if (sv.sichtbar()) {
        sv.SpannungsverlaufCommand_Click();
        if (!sv.spannungsverlaufok || !sv.katzwegeschreiben()) return false;
        rechnekranrad();
        rechnekatzrad();
        z_.change = true;
        sv.verbergen();
        fokus(KranradErmüdungsCommand);
        return false;
    }
    if (!kranradsmcschreiben()) return false;
    Frame_Kranradermüdung->hide();
    f_.tastenreihe(41)->show();
    return true;
}

bool Raederseite::teilverwerfen() {
    project::Spannungsverlaufseite& sv = f_.ermüdungsseite().spannungsverlauf();
    if (!sv.sichtbar()) return false;
    sv.verbergen();
    return true;
}

void Raederseite::verwerfen() {
    räderstart();
    f_.tastenreihe(41)->show();
    Frame_Kranradermüdung->hide();
}

void Raederseite::KranradErmüdungsCommand_Click() {
    f_.ermüdungsseite().spannungsverlauf().spannungsverlaufstart(0);
}

// ------------------------------------------------------------------------------- calculation

bool Raederseite::stressgeschichtegeladen() const {
    const auto& speicher = f_.ermüdungsseite().spannungsverlauf().speicher;
    return std::any_of(speicher.begin(), speicher.end(), [](const project::Fahrtliste& l) {
        return !l[0].empty() && !l[0].front().empty();
    });
}

void Raederseite::ergebnissetzen(int i, const std::string& text, float sc) {
    z_.noentry = true;
    SmWert[i]->setText(qs(text));
    klassezeigen(SCombo[i], rules::scklassentext(sc));
    z_.noentry = false;
}

void Raederseite::rechnekatzrad() {
    const project::Spannungsverlaufseite& sv = f_.ermüdungsseite().spannungsverlauf();
    const auto fahrten = sv.fahrten();
    switch (katzradvoraussetzung(f_.fertigvektor, z_.pathakt, fahrten)) {
        case Katzradhalt::still:
            return;
        case Katzradhalt::meldung21:
            return common::messageausgeben(21);
        case Katzradhalt::keiner:
            break;
    }
    rücklesen();
    project::Basisdaten b;
    project::basisdatenlesen(z_.pathakt / "Basisdaten", b);
    Katzradauftrag a;
    a.pathakt = z_.pathakt;
    a.pathtext = z_.pathtext;
    a.krantyp = z_.krantyp;
    a.span = common::textzuzahl(b.wert[1]);
    a.basis = basiswerte(b);
    a.prozent = sv.prozent();
    a.fahrten = fahrten;
    a.ADKrRad3 = common::textzuzahl(ADKrRad[3]->text());
    const Katzradlesung l = katzradeingaben(a, f_.db);
    if (!l.eingaben) {
        if (l.meldung) common::messageausgeben(l.meldung);
        return;
    }
    const Katzradergebnis e = duo::rechnekatzrad(*l.eingaben);
    for (int t = 0; t < l.eingaben->anzahlkatzen; ++t)
        ergebnissetzen(t + 8, sctext(e.sc[t]), e.sc[t]);
    ergebnissetzen(7, sctext(e.schiene), e.schiene);
    kranradsmcschreiben();
}

// ------------------------------------------------------------------------------- inputs

void Raederseite::ADKrRad_GotFocus(int i) {
    project::färben(ADKrRad[i], project::Eingabefarbe::fokus);
    textsave = st(ADKrRad[i]->text());
}

void Raederseite::ADKrRad_KeyPress(int i, int& taste) {
    if (taste != 13) return;
    taste = 0;
    if (i == 1) fokus(ADKrRad[2]);
    if (i == 2) fokus(ADKrRad[1]);
}

void Raederseite::ADKrRad_LostFocus(int i) {
    QLineEdit* box = ADKrRad[i];
    std::string text = st(box->text());
    const int fehler = project::adkrradprüfen(i, text);
    if (fehler != 0) {
        box->setText(qs(textsave));
        common::messageausgeben(static_cast<int16_t>(fehler));
        fokus(box);
        return;
    }
    if (stressgeschichtegeladen()) {
        project::Radseite s = seite();
        project::adkrradskalieren(s, i, common::textzuzahl(text), common::textzuzahl(textsave),
                                  zeilensichtbar());
        const QSignalBlocker a(SCombo[4]), b(SCombo[5]);
        for (int k : {4, 5, 8, 9, 10}) {
            SmWert[k]->setText(qs(s.SmWert[k]));
            klassezeigen(SCombo[k], s.SCombo[k]);
        }
    }
    project::färben(box, project::Eingabefarbe::weiß);
}

void Raederseite::SmWert_GotFocus(int i) {
    f_.ermüdungsseite().smfokus(SmWert[i], KranradErmüdungsCommand);
}

void Raederseite::SmWert_LostFocus(int i) {
    f_.ermüdungsseite().smverlassen(SmWert[i], SCombo[i], true);
}

void Raederseite::SCombo_GotFocus(int i) {
    if (!z_.noentry) f_.ermüdungsseite().textsave = st(SCombo[i]->currentText());
}

void Raederseite::SCombo_Click(int i) {
    const QString gewählt = SCombo[i]->currentText();
    f_.ermüdungsseite().klassewahl(SCombo[i], SmWert[i]);
    // A class given up for the stored history comes back; one that stands is a change.
    if (SCombo[i]->currentText() == gewählt) z_.change = true;
}

}  // namespace torvel::duo
