/*
 * Runs the entry page for the joint between a main girder and its end carriage, from loading to
 * printing. anschlussstart first settles the section code and f_.ktanschluss, because the database
 * list, layout, sketches and grid heads depend on them, and then loads the stored file. Loading
 * goes through the option handlers before it writes the cells, since those handlers clear the
 * grids and set their heads. z_.change marks unsaved entries, and z_.noentry keeps a variant set
 * by the program from counting as one. The view writes a copy of the page, prints from it and
 * removes it.
 */
#include "duo/pages/Anschlussseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/anschluss/Anschlussdaten.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "duo/compute/ermuedung/Ermuedung.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"
#include "duo/pages/Kranform.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/compute/Anschlussschrauben.h"
#include "project/files/Anschlussdatei.h"
#include "project/pages/Anschlusseingaben.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Zelleneditor.h"
#include "project/report/Anschlussblatt.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using project::qs;
using project::st;

namespace {

// The error_code overload keeps a failing query from throwing. A folder or a path that cannot be
// queried counts as missing.
bool vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

// A project file whose name may differ in letter case.
fs::path projektdatei(const fs::path& ordner, const std::string& name) {
    // Without a match the plain path comes back, so a caller still has to ask vorhanden() whether
    // the file is there.
    return core::findNoCase(ordner, name).value_or(ordner / name);
}

}  // namespace

// f_ and z_ are references, so the window must outlive the page. The grids are registered in the
// body, after both are bound, because the callbacks use them through this.
Anschlussseite::Anschlussseite(ZProjekt& fenster)
    : Anschlussseitenbasis(fenster, {}), f_(fenster), z_(fenster.z) {
    gitteranmelden();
}

Anschlussseite::~Anschlussseite() = default;

// The window's cell editor takes the three grids.
void Anschlussseite::gitteranmelden() {
    project::Zelleneditor& editor = f_.zelleneditor();
    const auto geändert = [this](int, const std::string&) { z_.change = true; };
    // Both bolt rows hold coordinates.
    editor.gitteranmelden(Flexgrid6, 6, {.zahlenab = 0, .angenommen = geändert});
    editor.gitteranmelden(Flexgrid8, 8, {.zahlenab = 0, .angenommen = geändert});
    // The limit callback yields 12 for a negative number and 0 otherwise: -5 gives 12, 16 gives 0.
    // The bolt size gets two further checks, after Enter and on leaving, because its stress area
    // must be known before the preload can be computed.
    editor.gitteranmelden(
        Flexgrid7, 7,
        {.zahlenab = 0,
         .grenzen = [](int, float wert) -> int16_t { return wert < 0 ? 12 : 0; },
         .angenommen =
             [this](int, const std::string&) {
                 z_.change = true;
                 rechnevorspannung();
             },
         .nachEnter =
             [this] {
                 // After Enter the cursor already stands one column to the right, hence m + 1:
                 // with "M" in column 2 the check runs at column 3. An unknown size moves the
                 // cursor back and opens the cell again; an empty cell passes.
                 const int m = größenspalte();
                 if (m < 0 || Flexgrid7->Col() != m + 1 || Flexgrid7->TextMatrix(1, m).empty())
                     return;
                 if (größebekannt()) return;
                 meldung(49);
                 Flexgrid7->setCol(m);
                 f_.zelleneditor().Flexgrid_Click(7);
             },
         .verlassen =
             [this](bool& cancel) {
                 // On leaving, the cursor is still in the size column, so it is compared with m
                 // itself. A known size renews the preload, an unknown one sets cancel.
                 const int m = größenspalte();
                 if (m < 0 || Flexgrid7->Col() != m ||
                     f_.zelleneditor().textfeld()->text().isEmpty())
                     return;
                 if (größebekannt()) return rechnevorspannung();
                 meldung(49);
                 cancel = true;
             }});
}

void Anschlussseite::meldung(int16_t n) { common::messageausgeben(n); }

// ------------------------------------------------------------------------------- state

int Anschlussseite::größenspalte() const {
    // The column is searched by its heading because it moves: typlayout's heads put "M" at 1 for
    // type 1 and at 2 otherwise, behind "HS". The result is -1 when no heading is exactly "M".
    for (int c = 0; c < Flexgrid7->Cols(); ++c)
        if (Flexgrid7->TextMatrix(0, c) == "M") return c;
    return -1;
}

bool Anschlussseite::größebekannt() const {
    const int m = größenspalte();
    // m is tested first so that no cell is read at column -1. A stress area of 0 means the size is
    // unknown.
    return m >= 0 &&
           project::sucheSpannungsquerschnitt(core::textzuzahl(Flexgrid7->TextMatrix(1, m))) > 0;
}

void Anschlussseite::optionwählen(QRadioButton* option) {
    // Chosen by the program: the Click runs as on a click.
    if (option->isChecked()) {
        // setChecked(true) on a button that is already checked emits no signal, so it takes
        // click() to run the handler again.
        option->click();
    } else {
        option->setChecked(true);
    }
}

void Anschlussseite::listewählen(QComboBox* liste, int16_t code) {
    // The code is matched against the item data, not the position. A code the list lacks leaves
    // the present choice as it is.
    const int i = liste->findData(code);
    if (i >= 0) liste->setCurrentIndex(i);
}

// ------------------------------------------------------------------------------- entry

void Anschlussseite::starten() { anschlussstart(z_.tastenindex == 54 ? 2 : 1); }

void Anschlussseite::datenbanklistefüllen() {
    // Clearing and refilling would otherwise signal a change of choice for a record nobody picked.
    const QSignalBlocker still(Anschlusscombo);
    Anschlusscombo->clear();
    // The kind of record follows f_.ktanschluss, so the type must be settled before this list is
    // filled.
    const auto art =
        f_.ktanschluss == 1 ? database::Anschlussart::verbund : database::Anschlussart::seitlich;
    for (const std::string& name : database::anschlussnamen(f_.pathdbanschl, art))
        if (Anschlusscombo->findText(qs(name)) < 0) Anschlusscombo->addItem(qs(name));
    // A combo box selects its first item by itself once it is filled; -1 takes that back.
    Anschlusscombo->setCurrentIndex(-1);
}

void Anschlussseite::anschlussstart(int16_t träger) {
    träger_ = träger;
    listenfüllen();
    {
        // The handlers must not run yet: they read f_.ktanschluss and f_.qtyp, which are settled
        // further down.
        const QSignalBlocker a(AnschlussOption1[1]), b(AnschlussOption1[2]), c(AnschlussOption1[3]),
            d(AnschlussOption1[4]), e(Schraubenoption[0]), g(Schraubenoption[1]);
        for (QRadioButton* o : {AnschlussOption1[1], AnschlussOption1[2], AnschlussOption1[3],
                                AnschlussOption1[4], Schraubenoption[0], Schraubenoption[1]}) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for the moment of clearing.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }
    const fs::path girder = projektdatei(z_.pathakt, "Girder");
    // The page gives up only when there is neither a section code from before nor a girder file to
    // take one from.
    if (core::keinQuerschnitt(f_.qtyp) && !vorhanden(girder)) {
        meldung(63);
        return;
    }
    // Girder 1 takes its code from its own file. Girder 2 does so only if Girder2 exists;
    // otherwise the code already in f_.qtyp stays in force.
    if (träger == 1) {
        f_.qtyp = trägercode(girder);
    } else if (const fs::path g2 = projektdatei(z_.pathakt, "Girder2"); vorhanden(g2)) {
        f_.qtyp = trägercode(g2);
    }
    // A two-cell section ticks this box and locks it against the user; for other sections it
    // starts cleared and open. A stored file can still set the tick later in seitefüllen.
    QCheckBox* nahtnw = AnschlussdatenCheck[1];
    nahtnw->setEnabled(true);
    nahtnw->setChecked(core::zweizellig(f_.qtyp));
    nahtnw->setEnabled(!core::zweizellig(f_.qtyp));

    const Kopfträgerwahl kt = sucheKtname(z_.pathakt);
    // The name "0" counts as no end carriage, just like an empty one. Without a carriage there is
    // no connection type to look up, so the frame is not shown.
    if (!kt.ok || kt.ktname.empty() || kt.ktname == "0") {
        meldung(180);
        return;
    }
    // A hängekran has the fixed type 1; for the others the type is looked up by the carriage name
    // and written into f_.ktanschluss.
    if (core::hängekran(kranform(z_))) {
        f_.ktanschluss = 1;
        AnschlussdatenCheck[0]->hide();
        AnschlussdatenCheck[1]->hide();
    } else {
        sucheKtAtyp(f_.db, kranform(z_), kt.ktname, f_.ktanschluss);
    }
    f_.zelleneditor().rufframe = Frame_Anschluss;
    datenbanklistefüllen();
    typlayout();
    beschriftungenplatzieren();
    bilderplatzieren();
    // This has to follow typlayout, which shows field 7 again for types other than 1. The text is
    // cleared so that no value stays behind in the hidden field.
    if (core::walzprofilband(f_.qtyp)) {
        Anschlussdaten[7]->hide();
        Anschlusslabel[7]->hide();
        Anschlussdaten[7]->clear();
    }
    Frame_Anschluss->show();
    Frame_Anschluss->raise();
    // Variant 2 is only a preset, so noentry keeps the handler from setting change. The direct
    // call makes sure that heads and sketches fit before a file is loaded.
    z_.noentry = true;
    AnschlussOption1[2]->setChecked(true);
    AnschlussOption1_Click(2);
    z_.noentry = false;
    // Girder 2 may start from the file of girder 1, so the message comes only when both files are
    // missing.
    if (träger == 2 && !vorhanden(z_.pathakt / "KtAnschluss2") &&
        !vorhanden(z_.pathakt / "KtAnschluss")) {
        meldung(72);
        f_.tastenreihe(54)->show();
        return;
    }
    anschlussdatenlesen(2);
    f_.Frame_Übernahme->show();
    f_.Frame_Übernahme->raise();
    f_.Ansichtstaste->show();
    // When there is no file, anschlussdatenlesen returns with noentry still set, so it is lowered
    // here. A page just opened counts as unchanged.
    z_.noentry = false;
    z_.change = false;
}

void Anschlussseite::typlayout() {
    const bool eins = f_.ktanschluss == 1;
    for (QWidget* w :
         {static_cast<QWidget*>(anschlussnahtlabel), static_cast<QWidget*>(Anschlusslabel[2]),
          static_cast<QWidget*>(Anschlusslabel[3]), static_cast<QWidget*>(Anschlusslabel[7]),
          static_cast<QWidget*>(Anschlussdaten[2]), static_cast<QWidget*>(Anschlussdaten[3]),
          static_cast<QWidget*>(Anschlussdaten[7])})
        w->setVisible(!eins);
    for (int i : {1, 2, 3})
        AnschlussdatenCheck[i]->setVisible(!eins && (i != 1 || !core::hängekran(kranform(z_))));
    AnschlussdatenCheck[0]->setVisible(eins && !core::hängekran(kranform(z_)));
    // The material field needs both V2025 and a type other than 1. It then displaces checks 2 and
    // 3, which the loop above may just have shown, so hiding them must come after it.
    const bool material = !eins && z_.V2025;
    for (int i : {10, 11, 12}) Anschlusslabel[i]->setVisible(material);
    Anschlussdaten[8]->setVisible(material);
    if (material) {
        AnschlussdatenCheck[2]->hide();
        AnschlussdatenCheck[3]->hide();
    }
    Anschlusslabel[9]->setText(eins ? "Y-" : "Z-");
    AnschlussOption1[3]->setVisible(!eins);
    AnschlussOption1[4]->show();
    Frame_Schraubenrichtung->setVisible(eins);
    Frame_Schraubenreihen->setVisible(!eins);
    InfoCommand8->setVisible(!eins);
    // Type 1 has no "HS" column, which moves each later column one to the left; größenspalte
    // therefore searches for "M".
    Flexgrid7->setFormatString(eins ? "BL|M|dh|dw|L2|Lk|Tc|" : "BL|HS|M|dh|dw|L2|Lk|Tc|");
    skizze();
}

// ------------------------------------------------------------------------------- sketches

void Anschlussseite::skizze() {
    // The target picture and the screen mode must stand in f_ before bildzielsetzen gets it. Cls
    // then removes the previous sketch, or the two would overlap.
    f_.picturename = Picture3;
    f_.testansicht = true;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();
    if (f_.ktanschluss == 1)
        database::zeichneanschlussB(richtung() == 2 ? 2 : 1, z_.oberflächensprache);
    else
        database::zeichneanschluss(0, 0, f_.qtyp);
    Picture3->show();
    Picture3->raise();
}

void Anschlussseite::schnittskizze() {
    f_.picturename = Picture4;
    f_.testansicht = true;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();
    Picture4->show();
    Picture4->raise();
    // The section is drawn for variants 1 and 2; with another one Picture4 is shown but stays
    // empty.
    const int16_t v = variante();
    if (v == 1 || v == 2) database::zeichneanschluss1(v, gewinde() ? 1 : 0);
}

// ------------------------------------------------------------------------------- leave, clear

// ------------------------------------------------------------------------------- view

void Anschlussseite::ansicht() {
    f_.seitenzähler = 0;
    f_.seitenzahl = 0;
    // The result page is printed from the view copy, so nothing is put out unless the entries pass
    // the check and the copy could be written.
    if (!prüfen() || !anschlussschreiben(1)) return;
    if (!f_.testansicht) f_.druckersetzen(0);
    common::ausgabestart(4200, f_.testansicht, f_);
    // A standard exception is reported here and does not leave the method, so ausgabeende still
    // closes what ausgabestart opened.
    try {
        anschlussansicht();
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
    }
    common::ausgabeende(f_.testansicht);
}

void Anschlussseite::anschlussansicht() {
    // The type starts again from 0, so without a usable carriage name the sheet gets 0 and not the
    // value left from the entry page.
    f_.ktanschluss = 0;
    const Kopfträgerwahl kt = sucheKtname(z_.pathakt);
    if (kt.ok && !kt.ktname.empty() && kt.ktname != "0")
        sucheKtAtyp(f_.db, kranform(z_), kt.ktname, f_.ktanschluss);
    const fs::path kopie = datei(1);
    const fs::path girder = projektdatei(z_.pathakt, "Girder");
    const fs::path girder2 = projektdatei(z_.pathakt, "Girder2");
    // Girder 2 without a Girder2 file takes its section code from Girder.
    const bool zweiter = träger_ == 2 && vorhanden(girder2);
    f_.qtyp = trägercode(zweiter ? girder2 : girder);

    project::Anschlussblattform form;
    form.überschriftzusatz = träger_ == 2 ? " 2" : " ";
    form.sprache = z_.printersprache;
    form.krantyp = z_.krantyp;
    form.ktanschluss = f_.ktanschluss;
    form.qtyp = f_.qtyp.wert();
    form.v2025 = z_.V2025;
    // A missing Girder2 leaves the welds of girder 2 as entered.
    if (träger_ == 1 || zweiter) form.girder = zweiter ? girder2 : girder;
    form.zeichnungen = f_.anschlusszeichnungen();
    project::anschlussblatt(kopie, form);
    std::error_code fehler;
    // The copy serves this one printing. A removal that fails is ignored, because the next view
    // writes to the same name.
    fs::remove(kopie, fehler);
}

// ------------------------------------------------------------------------------- options

void Anschlussseite::AnschlussOption1_Click(int i) {
    if (!z_.noentry) z_.change = true;
    // Nut frame and bolting label belong to variants 1 and 2. The widgets below are shown first
    // for each variant, so that leaving variant 4 brings them back.
    Frame_Mutter->setVisible(i == 1 || i == 2);
    f_.control<QLabel>("VerschraubungsLabel")->setVisible(i == 1 || i == 2);
    Frame_KTAgeschweißt->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(Anschlusscombo), static_cast<QWidget*>(Anschlusslabel[4]),
          static_cast<QWidget*>(Anschlusslabel[5]), static_cast<QWidget*>(Anschlussdaten[4]),
          static_cast<QWidget*>(Anschlussdaten[5]), static_cast<QWidget*>(AnschlussdatenCheck[4])})
        w->show();
    if (f_.ktanschluss == 1) {
        Frame_Schraubenrichtung->show();
        // Signals are blocked because Schraubenrichtungsoption_Click would set change even while a
        // file is being loaded. The direction is reset before the sketches, since skizze asks for
        // richtung().
        const QSignalBlocker still(Schraubenrichtungsoption[1]);
        Schraubenrichtungsoption[1]->setChecked(true);
        Anschlusslabel[9]->setText("Y-");
        AnschlussdatenCheck[0]->setVisible(!core::hängekran(kranform(z_)));
    }
    skizze();
    schnittskizze();
    // The welded variant hides both pictures, which has to come after the sketches because they
    // show them. It returns early, so the texts in the bolt grids stay.
    if (i == 4) {
        Frame_KTAgeschweißt->show();
        Frame_KTAgeschweißt->raise();
        for (QWidget* w :
             {static_cast<QWidget*>(Anschlusscombo), static_cast<QWidget*>(Anschlusslabel[4]),
              static_cast<QWidget*>(Anschlusslabel[5]), static_cast<QWidget*>(Anschlussdaten[4]),
              static_cast<QWidget*>(Anschlussdaten[5]), Frame_Schraubenrichtung,
              static_cast<QWidget*>(Picture3), static_cast<QWidget*>(Picture4),
              static_cast<QWidget*>(AnschlussdatenCheck[4])})
            w->hide();
        return;
    }
    // The columns change with the variant, so old values would end up under the wrong heads.
    // Loading must therefore write its cells after this handler has run.
    for (int c = 0; c < Flexgrid6->Cols(); ++c) Flexgrid6->setTextMatrix(1, c, "");
    for (int c = 0; c < Flexgrid7->Cols(); ++c) Flexgrid7->setTextMatrix(1, c, "");
    Flexgrid6->hide();
    Anschlussdaten[0]->clear();
    // "BLm" stays column 1 with two bolt columns; the variant's columns follow "Tc".
    const auto art =
        f_.ktanschluss == 1 ? database::Anschlussart::verbund : database::Anschlussart::seitlich;
    maßkopfsetzen(
        database::maßköpfe(art, zweiSpalten() && f_.ktanschluss != 1, static_cast<int16_t>(i)));
    if (gewinde() && (i == 1 || i == 2)) tcverbergen(true);
}

void Anschlussseite::Schraubenrichtungsoption_Click(int i) {
    z_.change = true;
    skizze();
    Anschlusslabel[9]->setText(i == 1 ? "Y-" : "X-");
    // Check 0 applies to direction 1 only, and not to a hängekran. seitefüllen uses the same two
    // conditions before it restores the tick.
    if (i == 2)
        AnschlussdatenCheck[0]->hide();
    else if (!core::hängekran(kranform(z_)))
        AnschlussdatenCheck[0]->show();
}

void Anschlussseite::SchraubOption_Click(int i) {
    z_.change = true;
    // Option 1 is the threaded one, for which "Tc" is hidden. The section sketch follows because
    // it depends on gewinde().
    tcverbergen(i == 1);
    schnittskizze();
}

// ------------------------------------------------------------------------------- the file

fs::path Anschlussseite::datei(int16_t modus) const {
    // modus 0 names the project file, another value the view copy: girder 2 with modus 1 gives
    // "KtAnschluss20". The separate name keeps a view from overwriting stored data.
    const char* name = träger_ == 1 ? (modus == 0 ? "KtAnschluss" : "KtAnschluss0")
                                    : (modus == 0 ? "KtAnschluss2" : "KtAnschluss20");
    return z_.pathakt / name;
}

project::KtAnschluss Anschlussseite::dateiinhalt() const {
    project::KtAnschluss a = dateigrundinhalt(zweiSpalten());
    // anschlussdatenlesen passes the same condition to the reader. The two must agree, or the
    // lines after the flags would be read out of step.
    a.flagzeile = !core::hängekran(kranform(z_));
    // The weld material is kept with V2025 or for variant 4. Variant 2 without V2025 is written
    // without it.
    if (!z_.V2025 && a.satz.code.variante != 4) a.nahtmaterial.reset();
    return a;
}

bool Anschlussseite::anschlussschreiben(int16_t modus) {
    const fs::path ziel = datei(modus);
    if (!project::anschlussschreiben(ziel, dateiinhalt())) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, ziel.string());
        return false;
    }
    f_.namebearbeiter->setText(qs(z_.bearbeiter));
    f_.Datum->setText(qs(common::datumanzeige(heute())));
    // Only a real save empties the page; after a view the entries are still needed.
    if (modus == 0) leereanschlussdaten();
    return true;
}

void Anschlussseite::anschlussdatenlesen(int16_t quelle) {
    fs::path quelldatei;
    if (quelle == 2) {
        z_.noentry = true;
        quelldatei = datei(0);
        // Girder 2 without a file of its own starts from the data of girder 1.
        if (träger_ == 2 && !vorhanden(quelldatei)) quelldatei = z_.pathakt / "KtAnschluss";
        if (!vorhanden(quelldatei)) return;
    } else {
        const std::string name = st(Anschlusscombo->currentText());
        // The name is appended to the database folder, so one that is not a single path component
        // is refused and the page stays as it was.
        if (!core::isSinglePathComponent(name)) return;
        quelldatei = f_.pathdbanschl / name;
    }
    {
        // Both options go back to 0 silently, then each handler is called once by hand. The page
        // thus starts from a known state whatever was shown before, and noentry gets its old value
        // back.
        const QSignalBlocker a(Schraubenoption[0]), b(SchraubOption[0]);
        Schraubenoption[0]->setChecked(true);
        SchraubOption[0]->setChecked(true);
    }
    const bool noentry = z_.noentry;
    z_.noentry = false;
    Schraubenoption_Click(0);
    SchraubOption_Click(0);
    z_.noentry = noentry;
    const project::Anschlusslesung l =
        project::anschlussdatenlesen(quelldatei, !core::hängekran(kranform(z_)));
    seitefüllen(l, quelle);
    z_.noentry = false;
    // The preload is computed from the filled grid, so it comes after seitefüllen. change is
    // cleared last because the handlers called on the way set it.
    rechnevorspannung();
    z_.change = false;
}

void Anschlussseite::seitefüllen(const project::Anschlusslesung& l, int16_t quelle) {
    using database::Lesestand;
    const project::KtAnschluss& a = l.datei;
    const database::Anschlusssatz& satz = a.satz;
    if (!kopffüllen(l, quelle != 2)) return;
    const int16_t v = satz.code.variante;
    {
        // The thread option must be set before AnschlussOption1_Click, which asks gewinde() for
        // the sketch and for hiding "Tc".
        const QSignalBlocker still(SchraubOption[satz.code.gewinde ? 1 : 0]);
        SchraubOption[satz.code.gewinde ? 1 : 0]->setChecked(true);
    }
    {
        const QSignalBlocker still(AnschlussOption1[v]);
        AnschlussOption1[v]->setChecked(true);
    }
    AnschlussOption1_Click(v);
    if (v == 4) {
        // The stages are compared by their order, so a file that ends early fills the page as far
        // as it was read and leaves the rest alone.
        if (l.stand >= project::Anschlussstand::nähte) {
            nähtefüllen(a);
        }
        if (l.stand >= project::Anschlussstand::flags) {
            Anschlussdaten[7]->setText(qs(a.steganschluss));
            AnschlussdatenCheck[1]->setChecked(a.nahtnw != 0);
        }
        if (a.nahtmaterial) Anschlussdaten[8]->setText(qs(*a.nahtmaterial));
        return;
    }
    const bool noentry = z_.noentry;
    z_.noentry = false;
    // A stored direction above 0 makes the connection type 1, whatever the lookup by carriage name
    // gave.
    if (satz.code.richtung > 0) {
        f_.ktanschluss = 1;
        Schraubenrichtungsoption_Click(satz.code.richtung);
        const QSignalBlocker still(Schraubenrichtungsoption[satz.code.richtung]);
        Schraubenrichtungsoption[satz.code.richtung]->setChecked(true);
    }
    if (l.satzstand < Lesestand::anzahl) return;
    // m counts the holes of the second bolt column. With 4 of them option 1 is chosen and field 1
    // shows 4; with 0 the field is hidden.
    const int m = static_cast<int>(satz.löcher2.size());
    Schraubenoption_Click(m > 0 ? 1 : 0);
    {
        const QSignalBlocker still(Schraubenoption[m > 0 ? 1 : 0]);
        Schraubenoption[m > 0 ? 1 : 0]->setChecked(true);
    }
    Anschlusslabel[1]->setVisible(m > 0);
    Anschlussdaten[1]->setVisible(m > 0);
    if (m > 0) Anschlussdaten[1]->setText(QString::number(m));
    z_.noentry = noentry;
    löcherfüllen(a);
    if (satz.code.richtung == 1 && !core::hängekran(kranform(z_)))
        AnschlussdatenCheck[0]->setChecked(satz.nureineSpalte != 0);
    if (l.satzstand < Lesestand::vollständig) return;
    // The smaller count rules: 9 stored dimensions in a grid of 8 columns fill 8 cells, and a
    // short record leaves the last cells empty.
    const int k = std::min(static_cast<int>(satz.maße.size()), Flexgrid7->Cols());
    for (int c = 0; c < k; ++c)
        Flexgrid7->setTextMatrix(1, c, satz.maße[static_cast<std::size_t>(c)]);
    if (gewinde()) tcverbergen(true);
    // A database record ends here; lists, welds and flags are taken from a project file only.
    if (quelle != 2 || l.stand < project::Anschlussstand::listen) return;
    for (int i = 0; i < 5; ++i)
        listewählen(AnschlussCombo1[i], a.listen[static_cast<std::size_t>(i)]);
    if (!nahtundvorspannungfüllen(l)) return;
    AnschlussdatenCheck[4]->setChecked(a.gleit != 0);
    AnschlussdatenCheck[1]->setChecked(a.nahtnw != 0);
    Anschlussdaten[7]->setText(qs(a.steganschluss));
    if (a.nahtmaterial) Anschlussdaten[8]->setText(qs(*a.nahtmaterial));
}

}  // namespace torvel::duo
