/*
 * Drives the connection page of the single-girder window: it lays the controls out for the
 * connection type, section type and edition, fills them from a file and writes them back. Control
 * runs from anschlussstart, which finds qtyp and ktanschluss, through typlayout to a default
 * variant and then to anschlussdatenlesen and seitefüllen. When the program picks an option it
 * does so with signals blocked and then calls the Click handler itself, so the handlers hold the
 * real layout logic. They also clear what they lay out, so an option's handler has to run before
 * its values are filled in. The window's z.change marks unsaved edits, and z.noentry keeps some
 * program-made choices from setting it.
 */
#include "solo/pages/Anschlussseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <system_error>

#include "common/Eingabe.h"
#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "core/PathName.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/anschluss/Anschlussdaten.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/files/Anschlussdatei.h"
#include "project/pages/Anschlusseingaben.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Zelleneditor.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Kranseite.h"
#include "solo/report/Anschlussskizzen.h"
#include "solo/report/kapitel/Anschlussausgabe.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using project::qs;
using project::st;

namespace {

// An option chosen by the program; the caller runs what its Click does.
void wählen(QRadioButton* option) {
    // The blocker silences this one button until the function returns; a sibling in the exclusive
    // group that loses its check still emits its own signals.
    const QSignalBlocker still(option);
    option->setChecked(true);
}

void zeigen(std::initializer_list<QWidget*> steuerelemente, bool sichtbar) {
    for (QWidget* w : steuerelemente) w->setVisible(sichtbar);
}

}  // namespace

Anschlussseite::Anschlussseite(EProjekt& fenster)
    : Anschlussseitenbasis(fenster, {.rahmenbreite = 13335,
                                     .rahmenhöhe = 8600,
                                     .eineSpalteLinks = 2450,
                                     .eineSpalteOben = 1150,
                                     .geschweißtBreite = 13100,
                                     .geschweißtHöhe = 3700,
                                     .mundmaterialverborgen = true,
                                     .listentasteändert = true,
                                     .blmstandardbreite = true,
                                     .lochgitterbisskizze = false,
                                     .verlassenbeendeteingabe = false,
                                     .leerenganz = true,
                                     .regeln = project::einträgerregeln}),
      f_(fenster) {
    // Registration runs while the page is being constructed, so the window must already be able to
    // give its Kranseite and that page's cell editor.
    gitteranmelden();
}

Anschlussseite::~Anschlussseite() = default;

// The window's cell editor takes the three grids: numbers only, in every one of them.
void Anschlussseite::gitteranmelden() {
    project::Zelleneditor& editor = f_.kranseite().zelleneditor();
    // The callbacks capture this page, so the editor must not call them once the page is gone.
    const auto geändert = [this](int, const std::string&) { f_.z.change = true; };
    editor.gitteranmelden(Flexgrid6, 6, {.zahlenab = 0, .angenommen = geändert});
    editor.gitteranmelden(Flexgrid8, 8, {.zahlenab = 0, .angenommen = geändert});
    // This grid also feeds a calculation, so rechnevorspannung runs after an accepted value and
    // again on leaving; the flag handed to verlassen stays as it came.
    editor.gitteranmelden(Flexgrid7, 7,
                          {.zahlenab = 0,
                           .angenommen =
                               [this, geändert](int spalte, const std::string& text) {
                                   geändert(spalte, text);
                                   rechnevorspannung();
                               },
                           .verlassen = [this](bool&) { rechnevorspannung(); }});
}

// ------------------------------------------------------------------------------- state

Anschlussfenster Anschlussseite::fenster() const {
    const auto& z = f_.z;
    // qtyp and ktanschluss come from the page's members, the rest from the window. Results that a
    // called function puts into this object reach the page only when copied back, as
    // anschlussstart does.
    Anschlussfenster w;
    w.pathakt = z.pathakt;
    w.db = {f_.pathdbkt, f_.pathdbHprofKt, f_.pathdbhkt};
    w.krantyp = z.krantyp;
    w.v2025 = z.V2025;
    w.printersprache = z.printersprache;
    w.oberflächensprache = z.oberflächensprache;
    w.qtyp = qtyp;
    w.ktanschluss = ktanschluss;
    w.dateien = laufdateien(nullptr, z.pathakt, f_.seitendatenbank(), z.krantyp);
    return w;
}

// ------------------------------------------------------------------------------- entry

void Anschlussseite::datenbanklistefüllen() {
    const QSignalBlocker still(Anschlusscombo);
    Anschlusscombo->clear();
    // The comparison is exact and case-sensitive, so a repeated name is listed once, while two
    // names differing only in case both appear.
    for (const std::string& name : anschlussauswahl(f_.pathdbanschl, ktanschluss, f_.z.krantyp))
        if (Anschlusscombo->findText(qs(name)) < 0) Anschlusscombo->addItem(qs(name));
    // Qt makes the first item added to an empty combo current; this undoes it, so no entry looks
    // chosen before the user picks one.
    Anschlusscombo->setCurrentIndex(-1);
}

void Anschlussseite::anschlussstart() {
    auto& z = f_.z;
    listenfüllen();
    for (QRadioButton* o : {AnschlussOption1[1], AnschlussOption1[2], AnschlussOption1[3],
                            AnschlussOption1[4], Schraubenoption[0], Schraubenoption[1]}) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // switched off for the moment of clearing.
        const QSignalBlocker still(o);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // The section type and the end carriage's connection type are found again on every entry.
    Anschlussfenster w = fenster();
    w.qtyp = {};
    // Both early exits leave the members qtyp and ktanschluss at their earlier values and do not
    // show the page; without an end carriage the window is sent on to button 2 instead.
    switch (anschlusszugang(w, true)) {
        case Anschlusszugang::ohneträger:
            return;
        case Anschlusszugang::ohnekopfträger:
            f_.tastenreihe_Click(2);
            return;
        case Anschlusszugang::offen:
            break;
    }
    // typlayout, the database list and the sketches read these two members, so they must be set
    // before any of the calls below.
    qtyp = w.qtyp;
    ktanschluss = w.ktanschluss;
    typlayout();
    f_.kranseite().zelleneditor().rufframe = Frame_Anschluss;
    datenbanklistefüllen();
    beschriftungenplatzieren();
    bilderplatzieren();
    Frame_Anschluss->show();
    Frame_Anschluss->raise();
    // Variant 2 is the layout that stays when no file can be read. noentry keeps its handler from
    // marking a change, but with ktanschluss 1 the nested direction handler marks one all the
    // same, hence the reset of change at the end.
    z.noentry = true;
    wählen(AnschlussOption1[2]);
    AnschlussOption1_Click(2);
    z.noentry = false;
    anschlussdatenlesen(2);
    f_.Frame_Übernahme->show();
    f_.Frame_Übernahme->raise();
    f_.Ansichtstaste->show();
    z.change = false;
}

// What the end carriage's connection type, the section type and the edition show.
void Anschlussseite::typlayout() {
    const bool eins = ktanschluss == 1;
    const bool hängekran = f_.z.krantyp == core::Krantyp::einträgerHängekran;
    zeigen({anschlussnahtlabel, Anschlusslabel[2], Anschlusslabel[3], Anschlussdaten[2],
            Anschlussdaten[3], AnschlussdatenCheck[1], AnschlussOption1[3], InfoCommand8,
            Frame_Schraubenreihen},
           !eins);
    AnschlussOption1[4]->show();
    Frame_Schraubenrichtung->setVisible(eins);
    AnschlussdatenCheck[0]->setVisible(eins && !hängekran);
    Anschlusslabel[9]->setText(eins ? "Y-" : "Z-");
    // Type 1 has no HS column, so the later ones stand one place further left: counted from 0, M
    // is column 1 instead of 2. seitefüllen fills the cells by position and relies on this order.
    Flexgrid7->setFormatString(eins ? "BL|M|dh|dw|L2|Lk|Tc|" : "BL|HS|M|dh|dw|L2|Lk|Tc|");
    // Girders of section types 100 to 200 have no web connection weld.
    const bool ohnesteg = ohnesteganschluss(qtyp);
    zeigen({Anschlusslabel[7], Anschlussdaten[7]}, !eins && !ohnesteg);
    // Clearing keeps a value entered for an earlier girder from lingering in the hidden field;
    // dateiinhalt sets steganschlussleer by the same test.
    if (ohnesteg) Anschlussdaten[7]->clear();
    // The 2025 edition asks for the weld material instead of the full-penetration checks.
    const bool material = !eins && f_.z.V2025;
    zeigen({Anschlussdaten[8], Anschlusslabel[10], Anschlusslabel[11], Anschlusslabel[12]},
           material);
    // With type 1 neither this group nor the weld material shows, so the two conditions are not
    // simply opposites.
    zeigen({AnschlussdatenCheck[2], AnschlussdatenCheck[3]}, !eins && !f_.z.V2025);
    ansichtskizze(1);
}

// ------------------------------------------------------------------------------- sketches

void Anschlussseite::ansichtskizze(int16_t r) {
    ansichtzeichnen(f_, *Picture3, ktanschluss, r, f_.z.oberflächensprache, qtyp.wert());
}

void Anschlussseite::schnittskizze(int16_t v, bool gew) {
    schnittzeichnen(f_, *Picture4, v, gew ? 1 : 0);
}

// ------------------------------------------------------------------------------- leave, clear

// ------------------------------------------------------------------------------- accept, view

void Anschlussseite::befundmelden(const project::Anschlussbefund& b) {
    // Only two messages have a form of their own here, the rest go to the base class. For 31, a
    // limit of 12 becomes " 12" while -3 stays "-3".
    switch (b.meldung) {
        case 21:
            common::msgbx(*this, common::messagetextlesen(21), 2);
            break;
        case 31:
            // The limit as the general number format writes it: a blank before a positive one.
            common::messagemittextausgeben(31, (b.zusatz.starts_with('-') ? "" : " ") + b.zusatz);
            break;
        default:
            Anschlussseitenbasis::befundmelden(b);
    }
}

bool Anschlussseite::übernehmen() {
    // The cell editor has to finish first; if it refuses, the short circuit keeps the base class
    // from accepting anything.
    return f_.kranseite().zelleneditor().beenden() && Anschlussseitenbasis::übernehmen();
}

void Anschlussseite::ansicht() {
    // The view is drawn after writing KtAnschluss0, so the saved KtAnschluss stays untouched and
    // the page keeps its entries. A later successful save removes that temporary file.
    if (!prüfen() || !anschlussschreiben(1)) return;
    common::ausgabestart(4200, f_.testansicht, f_);
    Anschlussfenster w = fenster();
    AnschlussAusgabe(1, w);
    common::ausgabeende(f_.testansicht);
}

// ------------------------------------------------------------------------------- grids

// The columns of the variant after "Tc", every column of the standard width.
void Anschlussseite::maßkopfsetzen(int16_t v) {
    const auto art =
        ktanschluss == 1 ? database::Anschlussart::verbund : database::Anschlussart::seitlich;
    // This function hides the base class's function of the same name, so the call must name the
    // class.
    Anschlussseitenbasis::maßkopfsetzen(database::maßköpfe(art, false, v));
}

// ------------------------------------------------------------------------------- options

void Anschlussseite::AnschlussOption1_Click(int i) {
    auto& z = f_.z;
    // Callers that choose a variant for the program raise noentry first, so that only the user's
    // click counts as an edit.
    if (!z.noentry) z.change = true;
    const bool mutter = i == 1 || i == 2;
    Frame_Anschluss->show();
    zeigen({Frame_Mutter, Verschraubungslabel}, mutter);
    // The thread option counts only for variants 1 and 2; for 3 and 4 gew is false whatever the
    // option holds.
    const bool gew = mutter && gewinde();
    Frame_KTAgeschweißt->hide();
    // Variant 4 hides these controls, so they are shown again on each change before the variant
    // decides.
    zeigen({Anschlusscombo, Anschlusslabel[4], Anschlusslabel[5], Anschlussdaten[4],
            Anschlussdaten[5], AnschlussdatenCheck[4], Picture3, Picture4},
           true);
    if (ktanschluss == 1) {
        Frame_Schraubenrichtung->show();
        // For type 1 every change of variant falls back to direction 1, so a stored direction 2
        // has to be set after this handler has run.
        wählen(Schraubenrichtungsoption[1]);
        Schraubenrichtungsoption_Click(1);
    } else {
        ansichtskizze(0);
    }
    schnittskizze(static_cast<int16_t>(i), gew);
    if (i == 4) {
        Frame_KTAgeschweißt->show();
        Frame_KTAgeschweißt->raise();
        zeigen({Anschlusscombo, Anschlusslabel[4], Anschlusslabel[5], Anschlussdaten[4],
                Anschlussdaten[5], Frame_Schraubenrichtung, AnschlussdatenCheck[4], Picture3,
                Picture4},
               false);
        // Variant 4 stops here: the grids, the hole option and the column headers keep what the
        // previous variant left.
        return;
    }
    // Row 1 holds the values. Since it is emptied here, anything read from a file must be entered
    // after this handler.
    for (int c = 0; c < Flexgrid6->Cols(); ++c) Flexgrid6->setTextMatrix(1, c, "");
    for (int c = 0; c < Flexgrid7->Cols(); ++c) Flexgrid7->setTextMatrix(1, c, "");
    Flexgrid6->hide();
    Anschlussdaten[0]->clear();
    wählen(Schraubenoption[0]);
    Schraubenoption_Click(0);
    maßkopfsetzen(static_cast<int16_t>(i));
    // maßkopfsetzen gives every column the standard width, so Tc can be hidden only after it.
    if (gew) tcverbergen(true);
}

void Anschlussseite::Schraubenrichtungsoption_Click(int i) {
    // Unlike the variant handler, this one does not look at noentry, so program callers must reset
    // change themselves.
    f_.z.change = true;
    ansichtskizze(static_cast<int16_t>(i));
    Anschlusslabel[9]->setText(i == 1 ? "Y-" : "X-");
    // The one-column check belongs to direction 1 only, and for suspension cranes it stays hidden
    // there too, as typlayout has it.
    if (i == 2)
        AnschlussdatenCheck[0]->hide();
    else if (f_.z.krantyp != core::Krantyp::einträgerHängekran)
        AnschlussdatenCheck[0]->show();
}

void Anschlussseite::SchraubOption_Click(int i) {
    f_.z.change = true;
    tcverbergen(i == 1);
    const int16_t v = variante();
    // Only variants 1 and 2 have a section sketch that depends on the thread; the others keep
    // theirs.
    if (v == 1 || v == 2) schnittskizze(v, i == 1);
}

// ------------------------------------------------------------------------------- the file

project::KtAnschluss Anschlussseite::dateiinhalt() const {
    // isHidden tells whether this field itself was hidden. isVisible would also be false whenever
    // the page around it is not showing, and the field would then count as absent.
    project::KtAnschluss a = dateigrundinhalt(!Anschlussdaten[1]->isHidden());
    a.steganschlussleer = ohnesteganschluss(qtyp);
    return a;
}

bool Anschlussseite::anschlussschreiben(int16_t ziel) {
    const fs::path datei = f_.z.pathakt / (ziel == 0 ? "KtAnschluss" : "KtAnschluss0");
    if (!project::anschlussschreiben(datei, dateiinhalt())) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, datei.string());
        return false;
    }
    f_.namebearbeiter->setText(qs(f_.z.bearbeiter));
    f_.Datum->setText(qs(common::datumanzeige(heute())));
    // The view stops here, before the fields are emptied, so the user can go on editing the same
    // entries.
    if (ziel != 0) return true;
    leereanschlussdaten();
    std::error_code fehler;
    // With the error code a KtAnschluss0 that does not exist passes silently, which is the normal
    // case when no view was drawn.
    fs::remove(f_.z.pathakt / "KtAnschluss0", fehler);
    return true;
}

void Anschlussseite::anschlussdatenlesen(int16_t modus) {
    auto& z = f_.z;
    wählen(Schraubenoption[0]);
    Schraubenoption_Click(0);
    if (modus == 2) z.noentry = true;
    fs::path datei;
    // Mode 1 reads the database entry chosen in the combo, any other mode the crane's own file.
    if (modus == 1) {
        const std::string name = st(Anschlusscombo->currentText());
        // A name that is more than one path component leaves datei empty, so nothing outside the
        // database folder is read.
        if (core::isSinglePathComponent(name)) datei = f_.pathdbanschl / name;
    } else {
        datei = core::resolveNoCase(z.pathakt / "KtAnschluss");
    }
    std::error_code fehler;
    // A missing file makes this test false without throwing; the page then keeps the defaults set
    // by the handlers.
    if (!datei.empty() && fs::is_regular_file(datei, fehler))
        seitefüllen(project::anschlussdatenlesen(datei), modus);
    z.noentry = false;
    rechnevorspannung();
    z.change = false;
}

// Fills the page as far as the file could be read.
void Anschlussseite::seitefüllen(const project::Anschlusslesung& l, int16_t modus) {
    using database::Lesestand;
    auto& z = f_.z;
    const project::KtAnschluss& a = l.datei;
    const database::Anschlusssatz& satz = a.satz;
    // The reading levels are checked step by step from here on. Each early return keeps what has
    // been filled so far and leaves the later controls at the state the handlers gave them.
    if (!kopffüllen(l, modus == 1)) return;
    const int16_t v = satz.code.variante;
    // v serves as an index into AnschlussOption1, whose variants run from 1 to 4, so a code out of
    // range ends the filling before any option is touched.
    if (v < 1 || v > 4 || satz.code.richtung < 0 || satz.code.richtung > 2) return;
    // The thread option must be set before the variant's handler runs, because that handler reads
    // it for the sketch and the Tc column.
    wählen(SchraubOption[satz.code.gewinde ? 1 : 0]);
    wählen(AnschlussOption1[v]);
    AnschlussOption1_Click(v);
    const auto schluss = [&] {
        // The web weld is emptied when the file marks it as not applicable. The weld material is
        // optional, and a file without it leaves the field as it stands.
        Anschlussdaten[7]->setText(a.steganschlussleer ? QString() : qs(a.steganschluss));
        if (a.nahtmaterial) Anschlussdaten[8]->setText(qs(*a.nahtmaterial));
    };
    if (v == 4) {
        if (l.stand >= project::Anschlussstand::nähte) nähtefüllen(a);
        if (l.stand >= project::Anschlussstand::flags) {
            AnschlussdatenCheck[1]->setChecked(a.nahtnw != 0);
            schluss();
        }
        return;
    }
    z.noentry = false;
    // A direction above 0 makes the connection type 1, whatever was found on entry; 0 leaves the
    // type alone.
    if (satz.code.richtung > 0) ktanschluss = 1;
    if (satz.code.richtung == 2) {
        Schraubenrichtungsoption_Click(2);
        wählen(Schraubenrichtungsoption[2]);
    }
    z.change = true;
    if (l.satzstand < Lesestand::anzahl) return;
    const int m = static_cast<int>(satz.löcher2.size());
    // The second hole list decides the option: three entries choose option 1 and put "3" into the
    // count field, an empty list chooses option 0 and writes no count.
    Schraubenoption_Click(m > 0 ? 1 : 0);
    z.noentry = true;
    wählen(Schraubenoption[m > 0 ? 1 : 0]);
    if (m > 0) Anschlussdaten[1]->setText(QString::number(m));
    löcherfüllen(a);
    if (l.satzstand < Lesestand::flag) return;
    if (ktanschluss == 1 && satz.code.richtung == 1)
        AnschlussdatenCheck[0]->setChecked(satz.nureineSpalte != 0);
    if (l.satzstand < Lesestand::vollständig) return;
    // Surplus values are dropped and missing ones leave blank cells: ten values for eight columns
    // fill eight, five values fill the first five.
    const int k = std::min(static_cast<int>(satz.maße.size()), Flexgrid7->Cols());
    for (int c = 0; c < k; ++c)
        Flexgrid7->setTextMatrix(1, c, satz.maße[static_cast<std::size_t>(c)]);
    // A database entry ends with the dimensions; the list choices, welds and remaining flags are
    // taken only from the crane's own file.
    if (modus != 2 || l.stand < project::Anschlussstand::listen) return;
    for (std::size_t i = 0; i < 5; ++i) {
        QComboBox* liste = AnschlussCombo1[i];
        const QSignalBlocker still(liste);
        // The entry is found by its stored data, not its position; a value the list does not know
        // leaves the present choice.
        if (const int j = liste->findData(a.listen[i]); j >= 0) liste->setCurrentIndex(j);
    }
    if (!nahtundvorspannungfüllen(l)) return;
    AnschlussdatenCheck[4]->setChecked(a.gleit != 0);
    AnschlussdatenCheck[1]->setChecked(a.nahtnw != 0);
    schluss();
}

}  // namespace torvel::solo
