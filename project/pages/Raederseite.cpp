/*
 * Runs the page of sc values for crane wheel, rail, guide rollers and trolley wheels: it loads
 * them from the project folder, checks and rescales them as the user types, and writes them back.
 * Rows 4 to 10 pair a value field SmWert with a class list SCombo, and the three ADKrRad fields
 * hold counts that the values are scaled by. The controls must be found before ereignisseverbinden
 * registers them, and both must be done before räderstart fills them. Field rules, class choice
 * and stress history come from the fatigue page ermüdung_, while z_ carries the change mark and
 * the noentry lock.
 */
#include "project/pages/Raederseite.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>

#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "project/files/Katzwege.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "project/pages/Tragwerksseite.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes an unreachable path count as missing instead of throwing; a folder
// of that name does not count as a file either.
bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

}  // namespace

Raederseite::Raederseite(platform::Form& fenster, Hauptfenster& haupt, Tragwerksseite& ermüdung,
                         Räderfenster teile, Räderverhalten verhalten)
    : f_(fenster),
      haupt_(haupt),
      z_(haupt.zustand()),
      ermüdung_(ermüdung),
      teile_(std::move(teile)),
      v_(verhalten) {
    // The fatigue page calls back through this hook to have the wheels recalculated. The lambda
    // holds this, which is why the destructor clears the hook: a later call would otherwise reach
    // a destroyed object.
    ermüdung_.räderrechnen = [this] {
        rechnekranrad();
        rechnekatzrad();
        hinweiszeigen();
    };
}

Raederseite::~Raederseite() { ermüdung_.räderrechnen = nullptr; }

QLabel* Raederseite::Ermüdungslabel1(int i) const {
    return f_.control<QLabel>("Ermüdungslabel1", i);
}

void Raederseite::steuerelementefinden() {
    Frame_Kranradermüdung = f_.findControl(räderrahmen);
    Frame_Kranradermüdung1 = f_.findControl(kranradrahmen);
    Frame_Frollen = f_.findControl(führungsrollenrahmen);
    Frame_Katzradermüdung = f_.findControl(katzradrahmen);
    KranradErmüdungsCommand = f_.control<QPushButton>("KranradErmüdungsCommand");
    Spannungsverlaufhinweis = f_.control<QLabel>("Spannungsverlaufhinweis");
    Spannungsverlaufhinweis->setWordWrap(true);
    Spannungsverlaufhinweis->hide();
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

// The field's text decides the first class: an empty field leaves the list without a choice, any
// other text starts it at Sc0. SmWert[i] therefore has to be found before the list is set.
void Raederseite::zeilefinden(int i) {
    SmWert[i] = f_.control<QLineEdit>("SmWert", i);
    SmWert[i]->setAlignment(Qt::AlignRight);
    SCombo[i] = f_.control<QComboBox>("SCombo", i);
    for (int k = 0; k <= 9; ++k) SCombo[i]->addItem(QStringLiteral("Sc%1").arg(k), 0);
    SCombo[i]->setCurrentIndex(SmWert[i]->text().isEmpty() ? -1 : 0);
}

std::string Raederseite::zeilenname(int i) const {
    static constexpr const char* beschriftungen[] = {"Label12", "Label13", "Label14", "Label7"};
    // Rows 4 to 7 take their names from fixed labels, row 4 from Label12 and row 7 from Label7.
    // Rows 8 to 10 use LabelKR, so row 9 gets a 2 appended unless its caption already ends with
    // it.
    if (i <= 7) return st(f_.control<QLabel>(beschriftungen[i - 4])->text());
    // The trolley rows are numbered when the page first shows them.
    const std::string text = st(LabelKR[i]->text()), nummer = std::to_string(i - 7);
    return text.ends_with(nummer) ? text : text + nummer;
}

void Raederseite::ereignisseverbinden() {
    for (int i = 4; i <= 10; ++i)
        eingaben_.eintragen(SmWert[i], Tragwerksseite::smregel, zeilenname(i));
    // The check ignores the number handed to it and reads the box's text again, since
    // adkrradprüfen works on text. It gets a local copy, so nothing it does to that text reaches
    // the box.
    for (int i = 1; i <= 3; ++i)
        eingaben_.eintragen(ADKrRad[i], [this, i](float) -> int16_t {
            std::string text = st(ADKrRad[i]->text());
            return static_cast<int16_t>(adkrradprüfen(i, text));
        });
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
                                             // Enter is swallowed by setting the key to 0; it
                                             // neither moves the focus nor accepts the value here.
                                             if (taste == 13) taste = 0;
                                         }});
        f_.connectEvents(SCombo[i], {.click = [this, i] { SCombo_Click(i); },
                                     .gotFocus = [this, i] { SCombo_GotFocus(i); }});
    }
}

void Raederseite::fokus(QWidget* w) {
    // Rows and frames can be hidden, so a target that is missing or not on screen is passed over
    // and the focus stays where it is.
    if (w && w->isVisible()) w->setFocus();
}

// ------------------------------------------------------------------------------- entry

void Raederseite::rücklesen() {
    // The file counts its rows from 1 and the page from 4, so smc[1] goes to SmWert[4] and smc[7]
    // to SmWert[10]. Each row then runs through SmWert_LostFocus, the same path a typed value
    // takes.
    const Radsmclesung l = Radsmcrücklesen(z_.pathakt);
    if (l.ok) {
        teile_.namebearbeiter->setText(qs(l.bearbeiter));
        teile_.Datum->setText(qs(common::datumanzeige(l.datum)));
        for (int i = 1; i <= 7; ++i) {
            // A row stored without sc (0) stays without one.
            const bool ohne = !(l.smc[i] > 0);
            SmWert[i + 3]->setText(ohne ? QString() : qs(core::numberTextSingle(l.smc[i])));
            if (ohne) klassezeigen(SCombo[i + 3], "");
            SmWert_LostFocus(i + 3);
        }
    }
    // Stands outside the ok branch: the three counts are shown from the result even when no stored
    // page was read.
    for (int i = 1; i <= 3; ++i) ADKrRad[i]->setText(qs(core::numberTextSingle(l.ADKrRadwert[i])));
}

// Takes the page as plain texts, so that writing and scaling work on a copy and the fields change
// only when the result is set back.
Radseite Raederseite::seite() const {
    Radseite s;
    s.bearbeiter = st(teile_.namebearbeiter->text());
    s.datum = st(teile_.Datum->text());
    for (int i = 4; i <= 10; ++i) {
        s.SmWert[i] = st(SmWert[i]->text());
        s.SCombo[i] = st(SCombo[i]->currentText());
    }
    for (int i = 1; i <= 3; ++i) s.ADKrRad[i] = st(ADKrRad[i]->text());
    return s;
}

void Raederseite::seitezeigen(const Radseite& s) {
    // noentry marks the values as written by the program while the fields are filled. It is false
    // afterwards, also when it was set on entry.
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
    // Asks for visibility relative to the parent, so a row counts as shown even while the whole
    // frame is still hidden. Entries 0 to 3 stay false, as the page has no such rows.
    for (int i = 4; i <= 10; ++i) sichtbar[i] = SCombo[i]->isVisibleTo(SCombo[i]->parentWidget());
    return sichtbar;
}

bool Raederseite::kranradsmcschreiben() {
    Radseite s = seite();
    const bool ok = project::kranradsmcschreiben(z_.pathakt, s, common::heute());
    // s is read again after the write, so the count fields show what the write left in it and not
    // necessarily what was typed.
    for (int i = 1; i <= 3; ++i) ADKrRad[i]->setText(qs(s.ADKrRad[i]));
    // A hidden row left empty shows the row the file kept.
    const bool gesperrt = z_.noentry;
    z_.noentry = true;
    for (int i = 4; i <= 10; ++i)
        if (SmWert[i]->text().isEmpty() && !SmWert[i]->isVisibleTo(Frame_Kranradermüdung)) {
            SmWert[i]->setText(qs(s.SmWert[i]));
            klassezeigen(SCombo[i], s.SCombo[i]);
        }
    z_.noentry = gesperrt;
    if (!ok)
        common::messagemittextausgeben(meldungNichtgeschrieben,
                                       kranradsmcpfad(z_.pathakt).string());
    return ok;
}

void Raederseite::räderstart() {
    const fs::path& p = z_.pathakt;
    const bool kranrad = vorhanden(p / "Kranrad"), katzrad = vorhanden(p / "Katzrad");
    // Without Kranrad the page ends here if the program insists on that file or if Katzrad is
    // missing too. With Katzrad alone and meldungohnekranrad false it goes on, and the crane wheel
    // frame is not shown.
    if (!kranrad && (v_.meldungohnekranrad || !katzrad)) {
        common::messageausgeben(v_.meldungohneräder);
        teile_.tastedown->hide();
        teile_.taste(41)->hide();
        teile_.taste(42)->hide();
        return;
    }
    if (kranrad) Frame_Kranradermüdung1->show();
    Frame_Frollen->hide();
    QLabel* sc = Ermüdungslabel1(13);
    KranradErmüdungsCommand->move(sc->x() + sc->width() + platform::twipsToPixels(100),
                                  KranradErmüdungsCommand->y());
    // A short file counts as missing; an empty first list as no stress history.
    bool geschichte = false;
    if (const auto wege = leseKatzwege(p / "katzwege"))
        if (!wege->kombinationen[0][0].empty()) {
            ermüdung_.spannungsverlauf().spannungsverlaufstart(1);
            geschichte = true;
        }
    // The stored values must be in the fields before the calculations and before
    // kranradsmcschreiben below, which saves whatever the fields then hold.
    rücklesen();
    const Räderkran kran = kranlesen();
    if (kran.führungsrollen) Frame_Frollen->show();
    if (geschichte || !v_.spektrennurmitgeschichte) {
        rechnekranrad();
        rechnekatzrad();
    }
    if (katzrad) {
        // The captions are numbered only once: a further start finds the 1 in row 8 and leaves
        // them alone, otherwise the numbers would pile up to 11, 22 and 33.
        if (!LabelKR[8]->text().contains('1'))
            for (int i = 8; i <= 10; ++i)
                LabelKR[i]->setText(LabelKR[i]->text() + QString::number(i - 7));
        // Trolley r sits in row r + 7. With two trolleys rows 8 and 9 are shown and row 10 is
        // hidden, label, value and class list alike.
        for (int r = 1; r <= 3; ++r) {
            const bool sichtbar = r <= kran.katzen;
            LabelKR[r + 7]->setVisible(sichtbar);
            f_.control<QLabel>("Sm_label", r + 7)->setVisible(sichtbar);
            SmWert[r + 7]->setVisible(sichtbar);
            f_.control<QLabel>("S_label", r + 7)->setVisible(sichtbar);
            SCombo[r + 7]->setVisible(sichtbar);
        }
        Frame_Katzradermüdung->show();
    } else if (v_.katzblockverbergen) {
        Frame_Katzradermüdung->hide();
    }
    hinweiszeigen();
    Frame_Kranradermüdung->show();
    teile_.Frame_Übernahme->show();
    teile_.Frame_Übernahme->raise();
    kranradsmcschreiben();
    // Cleared only after loading, calculating and writing, so that verlassen does not stop the
    // user over values the page set itself.
    z_.change = false;
    fokus(KranradErmüdungsCommand);
    nachstart();
}

bool Raederseite::verlassen() {
    // An unsaved change keeps the page open: the message is shown, the focus goes to the accept
    // button and false tells the caller to stay.
    if (z_.change) {
        common::messageausgeben(9);
        fokus(teile_.Übernehmen);
        return false;
    }
    Frame_Kranradermüdung->hide();
    ermüdung_.spannungsverlauf().verbergen();
    teile_.Frame_Übernahme->hide();
    z_.mausclick = false;
    z_.einleszustand = false;
    teile_.taste(41)->show();
    return true;
}

bool Raederseite::übernehmen() {
    Spannungsverlaufseite& sv = ermüdung_.spannungsverlauf();
    // While the stress history is open, accept applies to it alone. The result is false even when
    // the history was taken, because the wheels page stays open and needs an accept of its own.
    if (sv.sichtbar()) {
        if (!ermüdung_.stressgeschichteübernehmen()) return false;
        fokus(KranradErmüdungsCommand);
        return false;
    }
    // From here the order is refused entries, then completeness, then the file. The page is hidden
    // and true returned only when all three succeed.
    if (QLineEdit* abgewiesen = eingaben_.abgewiesen()) {
        färben(abgewiesen, Eingabefarbe::gelb);
        return false;
    }
    // The rows named by the captions the page shows, not those it was built with.
    for (int i = 4; i <= 10; ++i) eingaben_.benennen(SmWert[i], zeilenname(i));
    if (!Tragwerksseite::smvollständig(eingaben_)) return false;
    if (!kranradsmcschreiben()) return false;
    Frame_Kranradermüdung->hide();
    teile_.taste(41)->show();
    return true;
}

bool Raederseite::teilverwerfen() {
    Spannungsverlaufseite& sv = ermüdung_.spannungsverlauf();
    // True means that the discard was used up by closing the stress history; with false the wheels
    // page itself is still to be discarded.
    if (!sv.sichtbar()) return false;
    sv.verbergen();
    return true;
}

void Raederseite::verwerfen() {
    // Starting the page again reloads the fields from the files, but it also shows the frame and
    // may hide button 41. Showing the button and hiding the frame therefore have to follow it.
    räderstart();
    teile_.taste(41)->show();
    Frame_Kranradermüdung->hide();
}

void Raederseite::KranradErmüdungsCommand_Click() {
    ermüdung_.spannungsverlauf().spannungsverlaufstart(0);
}

bool Raederseite::stressgeschichtegeladen() const {
    const auto& speicher = ermüdung_.spannungsverlauf().speicher;
    // One run with a non-empty first entry in its first list is enough. The list is tested for
    // being empty before front(), which must not be called on an empty one.
    return std::any_of(speicher.begin(), speicher.end(),
                       [](const Fahrtliste& l) { return !l[0].empty() && !l[0].front().empty(); });
}

void Raederseite::hinweiszeigen() { Spannungsverlaufhinweis->setVisible(!stressgeschichtegeladen()); }

// ------------------------------------------------------------------------------- inputs

void Raederseite::ADKrRad_GotFocus(int i) { färben(ADKrRad[i], Eingabefarbe::fokus); }

void Raederseite::ADKrRad_KeyPress(int i, int& taste) {
    if (taste != 13) return;
    taste = 0;
    // Enter moves back and forth between the first two counts; in the third the key is only
    // swallowed.
    if (i == 1) fokus(ADKrRad[2]);
    if (i == 2) fokus(ADKrRad[1]);
}

void Raederseite::ADKrRad_LostFocus(int i) {
    if (v_.adkrradändert) z_.change = true;
    QLineEdit* box = ADKrRad[i];
    // The box's own value, loaded or last accepted, is what a new one scales the sc values from.
    const float alt = core::textzuzahl(common::eigenerwert(box));
    // An emptied box is no count: refused as its limits refuse one below 1.
    if (box->text().trimmed().isEmpty()) {
        // The message is the one the box's own rule gives for 0. The former value is put back and
        // the focus returns, so no scaling runs with an empty count.
        common::messageausgeben(eingaben_.meldung(box, 0));
        common::wertzurück(box);
        fokus(box);
        return;
    }
    if (!eingaben_.verlassen(box)) return;
    // Scaling happens only with a loaded stress history. Rows 4, 5 and 8 to 10 are set back into
    // the fields, while rows 6 and 7 keep what they show.
    if (stressgeschichtegeladen()) {
        Radseite s = seite();
        adkrradskalieren(s, i, common::textzuzahl(box->text()), alt, zeilensichtbar());
        const QSignalBlocker a(SCombo[4]), b(SCombo[5]);
        for (int k : {4, 5, 8, 9, 10}) {
            SmWert[k]->setText(qs(s.SmWert[k]));
            klassezeigen(SCombo[k], s.SCombo[k]);
        }
    }
    // Reached only with an accepted count; after a refusal the method has already returned and
    // leaves the colour alone.
    färben(box, Eingabefarbe::weiß);
}

void Raederseite::SmWert_GotFocus(int i) { ermüdung_.smfokus(SmWert[i], KranradErmüdungsCommand, true);
}

void Raederseite::SmWert_LostFocus(int i) {
    ermüdung_.smverlassen(eingaben_, SmWert[i], SCombo[i], true);
}

void Raederseite::SCombo_GotFocus(int i) {
    // Remembers the class shown before the user chooses another. Under noentry the remembered
    // class is not overwritten.
    if (!z_.noentry) ermüdung_.textsave = st(SCombo[i]->currentText());
}

void Raederseite::SCombo_Click(int i) {
    const QString gewählt = SCombo[i]->currentText();
    ermüdung_.klassewahl(SCombo[i], SmWert[i], true);
    // A class given up for the stored history comes back; one that stands is a change.
    if (SCombo[i]->currentText() == gewählt) z_.change = true;
}

}  // namespace torvel::project
