/*
 * Runs two pages in one window: crane wheels with their guide rollers on tab 12, trolley wheels on
 * any other tab. On opening, the fields are first filled from the project and the databases, then
 * a stored Kranrad or Katzrad file is laid over them, and the rail surface from the base data is
 * set last. Option1_Click arranges fields, labels and sketches for the chosen contact, so it has
 * to run before values that depend on that layout are entered. The check methods report the first
 * problem and return false, and the write methods gather the fields into a record for the file.
 * Both pages share krantyp and the flags change and noentry.
 */
#include "solo/pages/Radschienenfenster.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "project/files/Basisdatei.h"
#include "project/pages/Radeingaben.h"
#include "project/pages/Radlisten.h"
#include "project/pages/Seitenhilfen.h"
#include "project/report/Radskizzen.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Kranradfuehrung.h"
#include "solo/files/Laufkatzen.h"
#include "solo/files/Raddaten.h"
#include "wheelrail/Werkstofflisten.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using project::optionsetzen;
using project::optionwählen;
using project::qs;
using project::st;

namespace {

bool vorhanden(const fs::path& verzeichnis, const char* name) {
    return core::findNoCase(verzeichnis, name).has_value();
}

// A diameter or width from a record; nothing read shows an empty field.
std::string zahltext(float v) { return v > 0 ? core::numberTextSingle(v) : std::string(); }

// The guide-roller type of a suspension crane's end carriage; 0 when its record is unreadable.
int16_t suchekttypHK(const Datenbankpfade& db, const std::string& ktname) {
    // A name with more than one path component could leave the database folder, so it counts as
    // unreadable and gives type 0, which the callers treat like 1: rollers without a choice of
    // contact.
    if (!core::isSinglePathComponent(ktname)) return 0;
    return database::satzkennung(db.pathdbhkt / ktname).value_or(0);
}

// Fields of a trolley set: W/B, b/r3w, r3w/rk.
constexpr int satzfeld(int j, int k) { return 23 + 10 * j + k; }
// Set j starts with its diameter at 22 + 10 * j. For j = 1 that is 32, then 33 to 35 from satzfeld
// and the hardness at 56; 36 stays free for the rail.
constexpr int härtefeld(int j) { return 46 + 10 * j; }

// The single girder's field numbers: guide rollers 8 to 15, the angle trolley's rail 16, 17
// and 36, trolley sets from 22 and their hardness from 46.
const project::Radlayout& einträgerlayout() {
    // Built once on the first call; the reference handed out stays valid for the rest of the
    // program.
    static const project::Radlayout l = [] {
        project::Radlayout r{"EProjekt", 67, 0, 4, 2, {0, 16, 22, 32, 42}, 15, "Label6", {}, {}};
        r.felder = project::führungsrollenfelder({9, 10, 11, 12, 13, 14, 15}, "W =", "rk =");
        r.felder.push_back({16, "bh =", "Frame_Katzräder", 9000, 1440, "[mm]"});
        r.felder.push_back({17, "r3 =", "Frame_Katzräder", 9000, 1920, "[mm]"});
        for (int k = 0; k < 3; ++k) project::katzsatzfelder(r.felder, k, 22 + 10 * k, "W =", "b =");
        r.listen = project::radlisten({36, härtefeld(0), härtefeld(1), härtefeld(2)});
        return r;
    }();
    return l;
}

}  // namespace

Form4::Form4(project::Hauptfenster& haupt)
    : project::Radfenster(haupt, einträgerlayout()), pathdb(haupt.zustand().pathdb) {}

void Form4::öffnen(int16_t tab) {
    Frame_RadSchiene->setVisible(tab == 12);
    Frame_Katzräder->setVisible(tab == 13);
    if (tab == 12)
        radschienestart();
    else
        katzradstart();
    // radschienestart sends the user to button 2 when no end carriage is found and hides the
    // window. Showing it regardless would bring the abandoned page back.
    if (rufendeform.zustand().tastenindex != tab) return;  // the start went elsewhere
    show();
}

// The roller count is limited on the crane-wheel page only.
int Form4::anzahlprüffeld() const { return taste(12)->isHidden() ? 15 : 0; }

std::optional<std::array<int, 5>> Form4::nachbarn(int feld) const {
    return project::radnachbarnET(feld);
}

// A file the page needs and cannot read: named, its fields stay empty.
void Form4::dateifehlt(const fs::path& datei) {
    platform::dialogs().msgBox(wheelrail::fehltText(datei),
                               platform::vbOKOnly | platform::vbCritical);
}

// ------------------------------------------------------------------------------- crane wheel

void Form4::radschienestart() {
    seitenknopf(12);
    change = false;
    noentry = true;
    Frame_Führungsrollen->hide();
    const bool hänge = kranradseitefüllen();
    const Datenbankpfade db(pathdb);
    const Kopfträgerwahl kt = suchektname(pathakt);
    // Everything below needs the carriage name, so without one the page is given up before any
    // field is filled.
    if (!kt.ok) {
        common::messageausgeben(180);
        rufendeform.tastenreihe_Click(2);
        hide();
        unload();
        return;
    }
    Dsgwerte w;
    const bool gelesen = Dsglesen(db, berichtsdateienlesen(pathakt, db, krantyp), kt.ktname, w);
    // When the record cannot be read, the carriage lookup's own value stands in. This must be set
    // before kranradrücklesen and the principle sketches, which use führung.
    führung = gelesen ? w.führungalt : kt.fall3;
    if (gelesen) {
        setzen(0, zahltext(w.Dradalt));
        if (!hänge) setzen(1, zahltext(w.kopfbreitealt));
    } else {
        const auto satz = kopftrsatz(db, kt.ktname);
        // Names the first cause that fits: the project's base data if absent, then the suspension
        // carriage's file, then the database file holding the carriage's record, and last the path
        // where the carriage would be expected.
        dateifehlt(!vorhanden(pathakt, "Basisdaten") ? pathakt / "Basisdaten"
                   : hänge                           ? db.pathdbhkt / kt.ktname
                   : satz                            ? satz->datei
                                                     : db.pathdbkt / kt.ktname);
    }
    // From here on a click on contact option 0 or 1 must take effect, or the preset below would be
    // swallowed and leave the page without its layout.
    noentry = false;
    if (hänge && führung > 0) zeige(3, false);
    if (vorhanden(pathakt, "Kranrad")) {
        Frame_Übernahme->show();
        // True means the stored guide rollers are on show and the page is complete. On false their
        // frame is still hidden, and the code below sets it up if the carriage calls for rollers.
        if (kranradrücklesen(kt.ktname)) {
            schienenzustandsetzen();
            change = false;
            return;
        }
    } else {
        // Without a stored file a suspension crane starts with point contact, the others with line
        // contact.
        optionvorgeben(Option1[hänge ? 1 : 0]);
    }
    if (kt.fall3 != 0) führungsrahmen(kt.ktname);
    schienenzustandsetzen();
    change = false;
}

// Sets up the guide-roller frame when no stored rollers are shown. The carriage type matters on
// suspension cranes alone: from type 2 on the user chooses between options 2 and 3, below that the
// layout is fixed and the options are hidden.
void Form4::führungsrahmen(const std::string& ktname) {
    Frame_Führungsrollen->hide();
    const bool hänge = krantyp == core::Krantyp::einträgerHängekran;
    const int16_t t = hänge ? suchekttypHK(Datenbankpfade(pathdb), ktname) : 0;
    project::skizzenziel(*this, Prinzip1);
    if (!hänge || t < 2) {
        for (int i : {2, 3}) Option1[i]->hide();
        for (int i : {11, 13, 14}) zeige(i, false);
        zeige(12, true);
        if (hänge) {
            project::zeichneFRHK(1);
            for (int i : {11, 13, 14}) Abmessung[i]->clear();
        } else {
            project::zeichneFRLinie();
        }
    } else {
        for (int i : {2, 3}) Option1[i]->show();
        for (int i : {11, 14}) zeige(i, true);
        // The call does the layout, hiding fields 12 and 13 and drawing the sketch; the line after
        // it marks the button to match.
        Option1_Click(2);
        optionsetzen(Option1[2], true);
    }
    Frame_Führungsrollen->show();
}

// Shows the stored crane wheel in any case, but the guide rollers only if the current carriage has
// them and the file holds them. Rollers stored for an earlier carriage therefore stay hidden once
// führung is 0. Returns whether the roller frame was filled.
bool Form4::kranradrücklesen(const std::string& ktname) {
    const bool hänge = krantyp == core::Krantyp::einträgerHängekran;
    const int16_t kttyp = hänge ? suchekttypHK(Datenbankpfade(pathdb), ktname) : 0;
    Kranraddaten d;
    solo::kranradrücklesen(pathakt, krantyp, hänge && kttyp < 2, d);
    kranradkopfzeigen(d, hänge);
    Frame_Führungsrollen->hide();
    if (führung == 0 || !d.führung) {
        change = false;
        return false;
    }
    const Führungsrollensatz& f = *d.führung;
    // Clears what an earlier load left checked, since checking and writing read these two buttons.
    optionsetzen(Option1[2], false);
    optionsetzen(Option1[3], false);
    if (hänge && kttyp >= 2) {
        for (int i : {2, 3}) Option1[i]->show();
        for (int i : {11, 14}) zeige(i, true);
        // kontakt is the number of the option button itself, as kranradschreiben stores it, so it
        // serves directly as index.
        Option1_Click(f.kontakt);
        optionsetzen(Option1[f.kontakt], true);
    } else {
        // Only Dw, b, W and the count apply to these rollers.
        for (int i : {2, 3}) Option1[i]->hide();
        for (int i : {11, 13, 14}) zeige(i, false);
        zeige(12, true);
        project::skizzenziel(*this, Prinzip1);
        hänge ? project::zeichneFRHK(1) : project::zeichneFRLinie();
    }
    for (int i = 0; i < 8; ++i) setzen(8 + i, f.mass[i]);
    // werkstoffart is the number of a WstOption button from 3 to 5; less 3 it is the place within
    // the roller's group, so 4 gives 1.
    werkstoffzeigen(3, f.werkstoffart - 3, 2, f.werkstoffindex, f.werkstoff);
    // Entered again after the material, so that the stored value is the last one written to field
    // 8.
    setzen(8, f.mass[0]);
    Frame_Führungsrollen->show();
    change = false;
    return true;
}

// The rail surface of the base data, whatever the wheel files hold.
void Form4::schienenzustandsetzen() {
    project::Basisdaten b;
    const auto lesung =
        project::basisdatenlesen(pathakt / "Basisdaten", b, project::einträgerformat);
    // Unreadable base data count as a rail that is not dirty. Both button pairs are set, 0 and 1
    // for the crane wheel, 2 and 3 for the trolleys.
    const bool schmutzig = lesung.ok() && b.schienenbool[1];
    optionsetzen(Option2[schmutzig ? 1 : 0], true);
    optionsetzen(Option2[schmutzig ? 3 : 2], true);
}

// Serves three button pairs: 0 and 1 for the crane wheel, 2 and 3 for the guide rollers, 4 and 5
// for the trolley wheels. In the first and last pair the odd number means point contact. It
// changes layout and sketches, and empties a field only for trolleys on the lower flange.
void Form4::Option1_Click(int i) {
    if (i <= 1) {
        // Swallows a single click during loading: the flag is cleared here, so the next click is
        // handled normally.
        if (noentry) {
            noentry = false;
            return;
        }
        const bool punkt = i == 1;
        QWidget* toleranz[] = {ToleranzLabel, DCombo[0], DCombo[1]};
        if (krantyp == core::Krantyp::einträgerHängekran) {
            for (QWidget* w : toleranz) w->hide();
            zeige(5, !punkt);
            platform::Control(Prinzip).setWidth(2500);
            project::skizzenziel(*this, Prinzip);
            punkt ? project::zeichnepunktprinzipHK(führung)
                  : project::zeichnelinienprinzipHK(führung);
            zeige(4, punkt);
            abmessungslabel[3]->setText("W =");
            zeige(3, !punkt);
        } else {
            // The picture gets its width before it becomes the drawing target, so the sketch is
            // drawn at the final size.
            platform::Control(Prinzip).setWidth(punkt ? 3500 : 2000);
            project::skizzenziel(*this, Prinzip);
            punkt ? project::zeichnepunktprinzip() : project::zeichnelinienprinzip(führung);
            zeige(4, punkt);
            abmessungslabel[3]->setText(punkt ? "B =" : "W =");
            zeige(5, punkt);
            for (QWidget* w : toleranz) w->setVisible(!punkt);
        }
        return;
    }
    if (i <= 3) {
        project::skizzenziel(*this, Prinzip1);
        zeige(12, false);
        zeige(13, i == 3);
        project::zeichneFRHK(i == 2 ? 2 : 3);
        return;
    }
    // Trolley wheels.
    const bool punkt = i == 5;
    const bool winkel = krantyp == core::Krantyp::einträgerWinkelkatze;
    // The crowned rail head's sketch is the widest.
    platform::Control(Prinzip2).setWidth(!winkel ? 2500 : punkt ? 3500 : 2000);
    project::skizzenziel(*this, Prinzip2);
    if (winkel) {
        punkt ? project::zeichnepunktprinzip() : project::zeichnelinienprinzip(0);
    } else {
        punkt ? project::zeichnepunktprinzipHK(0) : project::zeichnelinienprinzipHK(0);
    }
    // All three sets are arranged, hidden ones included, so a frame shown later already fits the
    // chosen contact.
    for (int j = 0; j < 3; ++j) {
        const int w = satzfeld(j, 0), b = satzfeld(j, 1), r = satzfeld(j, 2);
        if (winkel) {
            zeige(w, true);
            abmessungslabel[w]->setText(punkt ? "B =" : "W =");
            abmessungslabel[b]->setText("r3w =");
            abmessungslabel[r]->setText("rk =");
            zeige(b, punkt);
            zeige(r, punkt);
        } else {
            zeige(w, !punkt);
            abmessungslabel[w]->setText("W =");
            abmessungslabel[b]->setText("b =");
            zeige(b, true);
            abmessungslabel[r]->setText(punkt ? "rk =" : "r3w =");
            zeige(r, true);
            // The field changes its meaning between rk and r3w. A 5 entered as r3w would otherwise
            // be taken for rk after switching, so the user has to enter it anew.
            Abmessung[r]->clear();
        }
    }
    // The angle trolley's own rail; the others run on the girder's lower flange.
    for (QWidget* x : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(QuMatCombo[3]),
                       static_cast<QWidget*>(DkCombo[1])})
        x->setVisible(winkel);
    for (int f : {16, 17, 36}) zeige(f, winkel);
    SchUFl->setVisible(!winkel);
}

// ------------------------------------------------------------------------------- trolleys

void Form4::katzradstart() {
    noentry = false;
    seitenknopf(13);
    combo4000(DkCombo[1]);
    krantyp = rufendeform.zustand().krantyp;
    if (krantyp == core::Krantyp::einträgerWinkelkatze) listefüllen(3, 1);
    for (int k = 0; k < 3; ++k) listefüllen(4 + k, 0);
    const Katzraddurchmesser v = DsglesenKa0(Datenbankpfade(pathdb), pathakt, krantyp);
    // Missing files are reported one by one, but the page still opens so that the values can be
    // typed in.
    for (const fs::path& f : v.fehlt) dateifehlt(f);
    // The page has three trolley frames; a larger count from the project is cut to 3.
    const int16_t anzahl = std::min<int16_t>(v.wahl.anzahlkatzen, 3);
    if (krantyp == core::Krantyp::einträgerWinkelkatze) setzen(16, zahltext(v.breite));
    for (int k = 0; k < 3; ++k)
        if (katzrahmen(k, anzahl, v.wahl.katzname[k])) setzen(22 + 10 * k, zahltext(v.Dka[k]));
    change = false;
    krantyp = rufendeform.zustand().krantyp;
    if (vorhanden(pathakt, "Katzrad"))
        katzradrücklesen(anzahl);
    else
        optionwählen(Option1[4], [this] { Option1_Click(4); });
    // Has to follow katzradrücklesen, which sets the surface stored with the wheels; the base
    // data's state then replaces it.
    schienenzustandsetzen();
    change = false;
}

void Form4::katzradrücklesen(int16_t anzahl) {
    Katzraddaten d;
    solo::katzradrücklesen(pathakt, krantyp, d);
    bearbeiterzeigen(d.bearbeiter, d.datum);
    // The contact goes first: for trolleys on the lower flange its click handler empties the r3w
    // or rk fields, which would wipe sets that were already shown.
    optionwählen(Option1[d.kontakt], [this, &d] { Option1_Click(d.kontakt); });
    katzradklassenzeigen(d);
    optionsetzen(Option2[d.sauberkeit], true);
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        project::listewählen(QuMatCombo[3], d.schienenwerkstoffindex, d.schienenwerkstoff);
        setzen(36, d.hbwSchiene);
        setzen(17, d.r3);
    }
    // The record has room for three sets, but sets beyond the current number of trolleys are not
    // shown.
    for (int k = 0; k < anzahl && k < 3; ++k) katzradsatzzeigen(k, d.satz[k]);
    change = false;
}

// ------------------------------------------------------------------------------- accept

bool Form4::kranradprüfen() {
    // isVisibleTo tells whether a field would show if the window did, so the check also works
    // while the window itself is hidden.
    auto sichtbar = [this](int i) { return Abmessung[i]->isVisibleTo(this); };
    const bool punkt = Option1[1]->isChecked();
    // Field 4 is required for point contact alone. An empty text counts as missing here, whereas
    // for the rollers from 8 to 15 a value of 0 does too.
    for (int i = 1; i <= 7; ++i)
        if ((punkt || i != 4) && sichtbar(i) && text(i).empty()) {
            common::messageausgeben(65);
            return false;
        }
    if (punkt)
        if (const int16_t m = punktkontaktprüfen()) {
            // For result 241 both values are emptied so that they are entered afresh; other
            // results leave the input standing.
            if (m == 241)
                for (int i : {3, 4}) Abmessung[i]->clear();
            return false;
        }
    if (!führungsrollenangegeben()) return true;
    for (int i = 8; i <= 15; ++i)
        if (sichtbar(i) && zahl(i) == 0) {
            common::messageausgeben(65);
            return false;
        }
    // A hidden button may still be checked, hence both conditions. Field 13 is the rk tested
    // against the width in field 10.
    if (Option1[3]->isVisibleTo(this) && Option1[3]->isChecked()) {
        if (const int16_t m = project::rkprüfung(zahl(13), zahl(10))) {
            common::messageausgeben(m);
            if (m == 241)
                for (int i : {10, 13}) Abmessung[i]->clear();
            return false;
        }
    }
    if (QuMatCombo[2]->currentText().isEmpty()) {
        common::messageausgeben(65);
        return false;
    }
    return true;
}

bool Form4::katzradprüfen() {
    if (krantyp == core::Krantyp::einträgerWinkelkatze) return true;
    const bool punkt = Option1[5]->isChecked();
    for (int k = 0; k < 3; ++k) {
        // A hidden frame belongs to no chosen trolley, so its empty fields are no error.
        if (Frame_Katzrad[k]->isHidden()) continue;
        // The message names trolley and field, such as "name (HBW)". The lambda returns false, so
        // a caller reports and fails in one statement.
        const std::string name = st(LabelKatzname[k]->text());
        auto fehlt = [&name](const char* was) {
            common::messagemittextausgeben(2, name + " (" + was + ")");
            return false;
        };
        if (zahl(härtefeld(k)) <= 0) return fehlt("HBW");
        const float b = zahl(satzfeld(k, 1));
        if (b <= 0) return fehlt("b");
        if (!punkt) {
            if (zahl(satzfeld(k, 0)) <= 0) return fehlt("W");
            if (zahl(satzfeld(k, 2)) <= 0) return fehlt("r3w");
        } else {
            if (zahl(satzfeld(k, 2)) <= 0) return fehlt("rk");
            if (const int16_t m = project::rkprüfung(zahl(satzfeld(k, 2)), b)) {
                common::messageausgeben(m);
                return false;
            }
        }
    }
    return true;
}

bool Form4::kranradschreiben() {
    Kranraddaten d;
    kranradkopfnehmen(d);
    if (führungsrollenangegeben()) {
        Führungsrollensatz f;
        // 1 stands for cranes that are not suspended, 2 or 3 for the visible choice, and 0 for a
        // suspension crane whose carriage offers none.
        f.kontakt = krantyp != core::Krantyp::einträgerHängekran               ? 1
                    : Option1[2]->isVisibleTo(this) && Option1[2]->isChecked() ? 2
                    : Option1[3]->isVisibleTo(this) && Option1[3]->isChecked() ? 3
                                                                               : 0;
        // Kept as typed text in the order of fields 8 to 15, the same order in which
        // kranradrücklesen puts them back.
        for (int i = 0; i < 8; ++i) f.mass[i] = text(8 + i);
        for (int a = 3; a < 6; ++a)
            if (WstOption[a]->isChecked()) f.werkstoffart = static_cast<int16_t>(a);
        f.werkstoffindex = werkstoffindex(2, f.werkstoffart - 3);
        f.werkstoff = st(QuMatCombo[2]->currentText());
        // Left unset when no rollers are given, which on reading back makes kranradrücklesen
        // return false.
        d.führung = f;
    }
    if (!solo::kranradschreiben(pathakt, d, krantyp)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                       (pathakt / "Kranrad").string());
        return false;
    }
    return true;
}

bool Form4::katzradschreiben() {
    Katzraddaten d;
    katzradkopfnehmen(d, 4);
    d.sauberkeit = Option2[3]->isChecked() ? 3 : 2;
    // The rail values are taken for every crane type, but katzradrücklesen shows them again for
    // the angle trolley alone.
    d.schienenwerkstoffindex = static_cast<int16_t>(QuMatCombo[3]->currentIndex());
    d.schienenwerkstoff = st(QuMatCombo[3]->currentText());
    d.hbwSchiene = text(36);
    d.r3 = text(17);
    for (int k = 0; k < 3; ++k) katzradsatznehmen(k, d.satz[k]);
    if (!solo::katzradschreiben(pathakt, d, krantyp)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                       (pathakt / "Katzrad").string());
        return false;
    }
    return true;
}

}  // namespace torvel::solo
