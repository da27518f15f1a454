/*
 * Runs the crane-data tab of the two-girder crane: it builds the input controls, fills them from
 * the stored file, reacts to edits and writes the accepted values back. On entry, starten arranges
 * labels and fields for the crane type before krandatenset loads what the file holds. On accept,
 * übernehmen checks the tab through krandatenprüfen, copies the tidied values into the controls
 * and only then saves, because saving gathers the data from the controls again. The flag z_.change
 * decides whether accept does any of this work. Several handlers also delete dependent files in
 * the project folder when a trolley or end carriage changes.
 */
#include "duo/pages/Krandatenseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "duo/compute/Krandatenpruefung.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Fuehrungsrollen.h"
#include "duo/files/Krandaten.h"
#include "duo/pages/Kranform.h"
#include "duo/report/Kranplan.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/pages/Kranseitenereignisse.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Zelleneditor.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;
using platform::ControlKind;
using project::Eingabefarbe;
using project::qs;
using project::st;

namespace {

// Column counts include column 0, so loops over the cells run from 1 to below this value. Grid 0
// has six input columns and grid 1 has seven, because a distributed mass has two Y ends. Counts,
// widths and header texts must be changed together.
constexpr int spaltenzahl[2] = {7, 8};
const std::array<std::vector<int>, 2> spaltenbreiten = {
    std::vector<int>{1000, 2300, 450, 1700, 1700, 1700, 1700},
    std::vector<int>{1000, 2100, 450, 1400, 1400, 1400, 1400, 1400}};
constexpr std::array<const char*, 2> köpfe = {"|Text|Tr|m [kg]|X|Y|Z",
                                              "|Text|Tr|m' [kg/m]|X|Y0|Y1|Z"};
constexpr int kranlabelindizes[] = {16, 17, 19, 21, 22, 23};

// The error_code overload does not throw, so a file that is missing or cannot be removed does not
// interrupt the event handler that called it.
void löschen(const fs::path& datei) {
    std::error_code fehler;
    fs::remove(datei, fehler);
}

// Krandaten as far as it goes: a short or damaged file leaves the items after the break
// unread, so the tab keeps what its entry put there.
struct Krandatenteil {
    std::string bearbeiter, datum;
    // An empty optional means the value was not read and the field keeps its default; a read but
    // empty text overwrites the field.
    std::array<std::optional<std::string>, 8> werte;
    struct Platz {
        std::string name;
        // gelesen becomes true only when both direction flags were read. With a name but broken
        // flags the slot is still kept, and krandatenset then sets the name alone.
        bool plusY = true, minusY = false, gelesen = false;
    };
    std::vector<Platz> katze;
    std::array<std::vector<std::vector<std::string>>, 2> massen;
    std::optional<std::string> kopfträger;
    std::vector<bool> führung;
};

// Reads the items in file order through one reader f, whose gut() state decides for each item
// whether it counts as read. Results go into optionals or shortened lists, so krandatenset can
// tell a missing item from an empty one.
Krandatenteil krandatenteillesen(const fs::path& datei) {
    Krandatenteil d;
    const auto satz = core::krandatensatzlesen(datei, krandatenblöcke);
    project::Krandatenwerte f;
    // Without a record the reader is ended before the first item, and the empty record below
    // merely gives s something to refer to.
    if (!satz) f.enden();
    const core::Krandatensatz leer;
    const core::Krandatensatz& s = satz ? *satz : leer;
    // The read happens while the argument is evaluated, before the body asks gut(). The answer
    // therefore covers this very item and not just the ones before it.
    const auto text = [&](std::string wert) {
        return f.gut() ? std::optional(std::move(wert)) : std::nullopt;
    };
    // Here too the flag must be read first and gut() asked afterwards; the other way round a
    // failed read would pass as a value.
    const auto flag = [&](const std::vector<std::string>& block, std::size_t i) {
        const bool wert = f.flag(block, i);
        return f.gut() ? std::optional(wert) : std::nullopt;
    };
    d.bearbeiter = common::kommazurück(text(f.text(s.kopf, 0)).value_or(""));
    d.datum = text(f.text(s.kopf, 1)).value_or("");
    // The eight values lie in two places: 0 to 3 follow each other in the head block, 4 to 7 come
    // from the closing block further down.
    for (std::size_t i = 0; i < 4; ++i)
        d.werte[i] = text(f.text(s.kopf, core::Krandatensatz::wertbeginn + i));
    // Each slot takes three entries: name, plus flag, minus flag. Slot 1, for example, reads
    // entries 3, 4 and 5.
    for (std::size_t k = 0; k < 3 && f.gut(); ++k) {
        const auto name = text(f.text(s.katzen, 3 * k));
        if (!name) break;
        Krandatenteil::Platz platz{*name};
        const auto plus = flag(s.katzen, 3 * k + 1);
        const auto minus = flag(s.katzen, 3 * k + 2);
        platz.gelesen = f.gut();
        if (f.gut()) {
            platz.plusY = *plus;
            platz.minusY = *minus;
        }
        d.katze.push_back(platz);
    }
    // A table the file breaks off in keeps its rows as far as they go.
    for (std::size_t g = 0; g < 2; ++g)
        f.zeilen(g == 0 ? s.einzelmassen : s.streckenmassen, s.angefangen,
                 [&](const core::Massenzeile& m) {
                     // The text goes in front of the values, so that element c of a row belongs to
                     // grid column c + 1. tabdaten splits the row up again in the same way.
                     std::vector<std::string> zeile{m.text};
                     zeile.insert(zeile.end(), m.werte.begin(), m.werte.end());
                     d.massen[g].push_back(std::move(zeile));
                 });
    d.kopfträger = text(f.text(s.kopfträger));
    // May end with fewer than three flags; krandatenset therefore loops over the size of the list
    // and not over a fixed three.
    for (std::size_t i = 0; i < 3 && f.gut(); ++i)
        if (const auto fl = flag(s.schluss, i)) d.führung.push_back(*fl);
    // The closing block starts with the guide flags, so their count is the index of the first
    // entry after them.
    const auto p1p2 = static_cast<std::size_t>(krandatenblöcke.führungsflags);
    // One entry holds two values joined by a point: "200.250" gives 200 for field 4 and 250 for
    // field 5. Without a point, as in "200", both fields get the whole text.
    if (const auto p = text(f.text(s.schluss, p1p2))) {
        const std::size_t punkt = p->find('.');
        d.werte[4] = p->substr(0, punkt);
        d.werte[5] = punkt == std::string::npos ? *p : p->substr(punkt + 1);
    }
    d.werte[6] = text(f.text(s.schluss, p1p2 + 1));
    d.werte[7] = text(f.text(s.schluss, p1p2 + 2));
    return d;
}

}  // namespace

// The controls must exist first, since the limit checks, the events and the cell editor all take
// the pointers that steuerelementeanlegen fills. Each of the eight fields is registered with
// grenzmeldung under its own index.
Krandatenseite::Krandatenseite(ZProjekt& fenster)
    : Kranseitenbasis(fenster), f_(fenster), z_(fenster.z) {
    steuerelementeanlegen();
    for (int i = 0; i < 8; ++i)
        eingaben_.eintragen(Krandaten[i], [this, i](float v) { return grenzmeldung(i, v); });
    ereignisseverbinden();
    f_.massengitteranmelden(Flexgrid[0], 0);
    f_.massengitteranmelden(Flexgrid[1], 1);
    f_.zelleneditor().erstesfeld = Krandaten[0];
}

QLabel* Krandatenseite::Kranlabel(int i) const { return f_.control<QLabel>("Kranlabel", i); }

// Some controls share a place on purpose: "H =" and "a =" stand at the same spot, as do "°" and
// "[mm]" and the two info buttons. starten shows or moves them to suit the crane type, so a new
// control here may need a line there too. The member pointers are looked up only after the
// controls have been added.
void Krandatenseite::steuerelementeanlegen() {
    constexpr const char* F = "Frame_Krandaten";
    constexpr int h = 360, lh = 300;
    constexpr int a = 3560, b = 4020;  // rows of the values
    kopfzeilenanlegen();
    f_.addControls({
        {ControlKind::CommandButton, "InfoCommand", F, "?", 12800, 60, 375, 375, 15},
        {ControlKind::CommandButton, "InfoCommand", F, "?", 12800, 60, 375, 375, 16},
        {ControlKind::CheckBox, "AsymKT", F, "asymm", 10900, 560, 2400, 330},
        {ControlKind::OptionButton, "Führungsoption", F, "Spurkränze", 10900, 960, 2400, 330, 0},
        {ControlKind::OptionButton, "Führungsoption", F, "Führungsrollen1", 10900, 1360, 2400, 330,
         1},
        {ControlKind::OptionButton, "Führungsoption", F, "Führungsrollen2", 10900, 1760, 2400, 330,
         2},
        {ControlKind::Label, "FrollenLabel", F, "Führungsrollen", 10900, 2160, 2400, lh},
        {ControlKind::Label, "Kraninfolabel", F, "Katze Kopfträger Datenbankteil", 10900, 2560,
         2400, 600},

        {ControlKind::Label, "Kranlabel5", F, "R =", 60, a + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 700, a, 1000, h, 0},
        {ControlKind::Label, "Kranlabel6", F, "R1 =", 1850, a + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 2500, a, 1000, h, 1},
        {ControlKind::Label, "Kranlabel", F, "Spiel=", 3650, a + 60, 800, lh, 16},
        {ControlKind::TextBox, "Krandaten", F, "", 4500, a, 1000, h, 3},
        {ControlKind::Label, "Kranlabel7", F, "H =", 6300, a + 60, 600, lh, 0},
        {ControlKind::Label, "Kranlabel11", F, "a =", 6300, a + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 6950, a, 1000, h, 2},
        {ControlKind::Label, "Kranlabel12", F, "°", 8050, a + 60, 300, lh},
        {ControlKind::Label, "Kranlabel10", F, "[mm]", 8050, a + 60, 650, lh},

        {ControlKind::Label, "Kranlabel", F, "Puffer P", 60, b + 60, 1000, lh, 17},
        {ControlKind::TextBox, "Krandaten", F, "", 1100, b, 900, h, 4},
        {ControlKind::Label, "Kranlabel", F, "P2 =", 2150, b + 60, 600, lh, 19},
        {ControlKind::TextBox, "Krandaten", F, "", 2800, b, 900, h, 5},
        {ControlKind::Label, "Kranlabel", F, "H =", 3900, b + 60, 600, lh, 21},
        {ControlKind::TextBox, "Krandaten", F, "", 4550, b, 1000, h, 6},
        {ControlKind::Label, "Kranlabel", F, "[mm]", 5650, b + 60, 650, lh, 22},
        {ControlKind::Label, "Kranlabel7", F, "R1 =", 6300, b + 60, 600, lh, 1},
        {ControlKind::TextBox, "Krandaten", F, "", 6950, b, 1000, h, 7},
        {ControlKind::Label, "Kranlabel", F, "[mm]", 8050, b + 60, 650, lh, 23},

        {ControlKind::Label, "Kranlabel2", F, "Katztyp", 60, 4600, 1200, lh, 0},
        {ControlKind::Label, "Kranlabel1", F, "Katze", 60, 4960, 1200, lh},
        {ControlKind::Label, "Kranlabel2", F, "Richtung", 60, 5360, 1200, lh, 1},
    });
    fusszeilenanlegen();
    f_.addControl({ControlKind::Label, "Globallabel", F, "X,Y,Z global", 1650, 5760, 3000, lh});

    steuerelementesuchen(köpfe);
    AsymKT = f_.control<QCheckBox>("AsymKT");
    InfoCommand = {f_.control<QPushButton>("InfoCommand", 15),
                   f_.control<QPushButton>("InfoCommand", 16)};
    // Hidden until starten knows the crane type and shows the fitting one, if there is one.
    for (QPushButton* info : InfoCommand) info->hide();
    Kranlabel3 = f_.control<QLabel>("Kranlabel3");
    Kranlabel5 = f_.control<QLabel>("Kranlabel5");
    Kranlabel6 = f_.control<QLabel>("Kranlabel6");
    Kranlabel11 = f_.control<QLabel>("Kranlabel11");
    Kranlabel12 = f_.control<QLabel>("Kranlabel12");
    Kranlabel7 = {f_.control<QLabel>("Kranlabel7", 0), f_.control<QLabel>("Kranlabel7", 1)};
    f_.control<QLabel>("Kraninfolabel")->setWordWrap(true);
}

void Krandatenseite::ereignisseverbinden() {
    // The index is captured by value because the handlers run long after the loop has ended.
    for (int i = 0; i < 8; ++i)
        f_.connectEvents(
            Krandaten[i],
            {.gotFocus = [this, i] { ereignisse.Krandaten_GotFocus(Krandaten[i]); },
             .lostFocus = [this, i] { Krandaten_LostFocus(i); },
             .keyPress =
                 [](int& taste) { project::Kranseitenereignisse::Krandaten_KeyPress(taste); },
             .keyUp = [this, i](int& taste, int) { Krandaten_KeyUp(i, taste); }});
    listenereignisseverbinden([this](int k) { KranKatzCombo_Click(k); });
    f_.connectEvents(AsymKT, {.click = [this] { AsymKT_Click(); }});
    for (int16_t i : {15, 16}) {
        QPushButton* knopf = f_.InfoCommand(i);
        f_.connectEvents(knopf, {.click = [this, i] { f_.InfoCommand_Click(i); }});
    }
}

// isVisibleTo asks whether the widget would be seen if the window were shown, so the answer does
// not depend on whether the window itself is on screen yet.
bool Krandatenseite::sichtbar(QWidget* w) const { return w->isVisibleTo(&f_); }

std::string Krandatenseite::text(int i) const { return st(Krandaten[i]->text()); }

// ------------------------------------------------------------------------------- entry

void Krandatenseite::starten() {
    // Without a crane type there is no layout to choose, so the tab stops at a message before
    // anything is changed.
    const core::Krantyp typ = kranform(z_);
    if (typ == Krantyp::keiner) return meldung(8);
    z_.change = false;
    katzlabelsnummerieren();
    // Must be reset before krandatenset, which counts the stored trolleys up from here; otherwise
    // each new entry to the tab would add them again.
    katzanzahl = 0;
    Spannweite->setText(qs(core::numberTextSingle(z_.span)));
    f_.zelleneditor().rufframe = Frame_Krandaten;
    rasterleeren(spaltenbreiten);
    listenfüllen();
    f_.picturename = Prinzip;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();

    Führungsoption[2]->setVisible(!core::hängekran(typ));
    InfoCommand[0]->setVisible(core::hängekran(typ));
    InfoCommand[1]->setVisible(typ == Krantyp::zweiträgerKopfträgerUnten);
    // For this type field 2 holds an angle in degrees, not a height: it gets "a =" and "°", and
    // the height moves to field 6.
    const bool winkel = typ == Krantyp::zweiträgerKopfträgerUnten;
    Kranlabel7[0]->setVisible(!winkel);
    Kranlabel11->setVisible(winkel);
    Kranlabel12->setVisible(winkel);
    // The "°" takes the place at 8050, so "[mm]" moves behind the field before it, which starts at
    // 4500, is 1000 wide and so ends at 5500.
    platform::Control(Kranlabel10).setLeft(winkel ? 5600 : 8050);
    Kranlabel(21)->setVisible(winkel);
    Kranlabel(22)->setVisible(winkel);
    Krandaten[6]->setVisible(winkel);
    // These are only starting values; krandatenset below replaces them with whatever the file
    // holds.
    Krandaten[6]->setText("0");
    if (winkel) Krandaten[2]->setText("90");
    if (core::mitObenlaufkatze(typ)) Krandaten[2]->clear();
    AsymKT->setVisible(typ != Krantyp::zweiträgerAchtrad);
    // The second radius in the lower row belongs to an asymmetric end carriage, so it starts
    // hidden and AsymKT_Click shows it.
    for (QWidget* w : {static_cast<QWidget*>(Kranlabel7[1]), static_cast<QWidget*>(Krandaten[7]),
                       static_cast<QWidget*>(Kranlabel(23))})
        w->hide();
    // Taken on the first entry only. Later the labels may already carry the texts of a suspended
    // crane, and storing those would lose the wording needed when the crane type changes back.
    if (captions_.empty())
        captions_ = {Kranlabel6->text(), Kranlabel7[0]->text(), Führungsoption[1]->text()};
    Führungsoption[1]->setText(core::hängekran(typ) ? FrollenLabel->text() : captions_[2]);
    // The asymmetric end carriage is what the file says.
    {
        // With signals blocked the reset cannot run AsymKT_Click, which would mark the tab as
        // changed, redraw the sketch and clear a radius field.
        const QSignalBlocker still(AsymKT);
        AsymKT->setChecked(false);
        f_.KtAsymm = false;
    }
    if (core::hängekran(typ)) ZeichneDGHKran(2, f_.KtAsymm);

    krandatenset();

    // This sketch depends on the connection kind of the end carriage, which is known only after
    // krandatenset has set the list. The suspended crane's sketch takes no such value and is
    // therefore drawn before loading.
    if (!core::hängekran(typ)) {
        const std::string kt = listentext(KopfträgerCombo);
        if (gewählt(kt)) sucheKtAtyp(f_.db, typ, kt, f_.ktanschluss);
        ZeichneDGKran(2, typ, f_.ktanschluss, f_.KtAsymm);
    }
    Kranlabel6->setVisible(typ == Krantyp::zweiträgerAchtrad || core::hängekran(typ));
    Krandaten[1]->setVisible(typ == Krantyp::zweiträgerAchtrad || core::hängekran(typ));
    Kranlabel6->setText(core::hängekran(typ) ? "S1 =" : captions_[0]);
    Kranlabel7[0]->setText(core::hängekran(typ) ? "S2 =" : captions_[1]);
    // Asymmetry is derived from the second radius: a text in field 1, or in field 7 with a
    // suspended trolley, ticks the box. A stored 0 does not count, because krandatenset has
    // emptied the field by then.
    const bool asymm = ((typ == Krantyp::zweiträger && !text(1).empty()) ||
                        (core::mitHängekatze(typ) && !text(7).empty()));
    if (asymm) {
        f_.KtAsymm = true;
        AsymKT->setChecked(true);
        // AsymKT_Click sets the change flag, but showing stored data is no edit, so the flag is
        // cleared again.
        z_.change = false;
    }
    seitezeigen();
}

void Krandatenseite::listenfüllen() {
    // Suspended and eight-wheel cranes take their end carriages from one database folder each, the
    // remaining types from two.
    const core::Krantyp typ = kranform(z_);
    const Datenbankordner& db = f_.db;
    Kranseitenbasis::listenfüllen(
        core::hängekran(typ) ? std::vector<const fs::path*>{&db.pathdbHKkt}
        : typ == Krantyp::zweiträgerAchtrad
            ? std::vector<const fs::path*>{&db.pathdbZkt4}
            : std::vector<const fs::path*>{&db.pathdbZkt2, &db.pathdbHProfKT},
        db.katzordner(typ), 8.25);
}

// ------------------------------------------------------------------------------- loading

void Krandatenseite::krandatenset() {
    z_.change = false;
    const fs::path datei = krandatenpfad(z_.pathakt);
    // Without a file the defaults set by starten stay in place.
    if (!vorhanden(datei)) return;
    const Krandatenteil d = krandatenteillesen(datei);
    f_.namebearbeiter->setText(qs(d.bearbeiter));
    f_.Datum->setText(qs(common::datumanzeige(d.datum)));
    for (std::size_t i = 0; i < 8; ++i)
        if (d.werte[i]) Krandaten[i]->setText(qs(*d.werte[i]));
    // An R1 of 0 is no asymmetric end carriage (the base-data page stores an empty one so).
    const int r1 = kranform(z_) == Krantyp::zweiträger ? 1
                   : core::mitHängekatze(kranform(z_)) ? 7
                                                       : -1;
    // r1 is the index of the field with the second radius for this type, or -1 where there is
    // none. Only a value that came from the file is tested.
    if (r1 >= 0 && d.werte[static_cast<std::size_t>(r1)] && !text(r1).empty() &&
        core::textzuzahl(text(r1)) == 0)
        Krandaten[r1]->clear();
    for (std::size_t k = 0; k < d.katze.size(); ++k) {
        project::listentextsetzen(KranKatzCombo[k], d.katze[k].name);
        if (d.katze[k].name != "0") ++katzanzahl;
        // The name of a slot broken off in its flags is already set and counted; its direction
        // buttons keep their state and the loop ends.
        if (!d.katze[k].gelesen) break;
        RichtungsOption0[2 * k]->setChecked(d.katze[k].plusY);
        RichtungsOption0[2 * k + 1]->setChecked(d.katze[k].minusY);
    }
    // The grids offer nine rows, so further rows of a file are not shown. The + 1 steps over the
    // header row and over column 0.
    for (int g = 0; g < 2; ++g)
        for (std::size_t r = 0; r < d.massen[g].size() && r < 9; ++r)
            for (std::size_t c = 0; c < d.massen[g][r].size(); ++c)
                Flexgrid[g]->setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1,
                                           d.massen[g][r][c]);
    if (d.kopfträger) project::listentextsetzen(KopfträgerCombo, *d.kopfträger);
    z_.noentry = true;
    for (std::size_t i = 0; i < d.führung.size(); ++i)
        if (d.führung[i]) Führungsoption[i]->setChecked(true);
    z_.noentry = false;
    // Filling the lists and fields may have raised the flag through their handlers, so it is
    // lowered once more at the very end.
    z_.change = false;
}

// ------------------------------------------------------------------------------- inputs

void Krandatenseite::Krandaten_KeyUp(int i, int& keyCode) {
    // Chooses the neighbours of field i for the arrow keys. The order follows what is on screen
    // and not the bare index, so it must be kept in step with the visibility set in starten.
    const core::Krantyp typ = kranform(z_);
    const bool mitR1 = typ == Krantyp::zweiträgerAchtrad || core::hängekran(typ);
    QWidget* rechts = nullptr;
    QWidget* links = nullptr;
    QWidget* unten = nullptr;
    switch (i) {
        case 0:
            // Field 1 is a regular stop only for eight-wheel and suspended cranes. For the others
            // the way goes from 0 straight to 2, and case 2 leads back the same way.
            rechts = Krandaten[mitR1 ? 1 : 2];
            break;
        case 1:
            rechts = Krandaten[2];
            links = Krandaten[0];
            break;
        case 2:
            rechts = Krandaten[3];
            links = Krandaten[mitR1 ? 1 : 0];
            break;
        case 3:
        case 4:
            rechts = Krandaten[i + 1];
            links = Krandaten[i - 1];
            break;
        case 5:
            // Field 6 is shown for this type alone; for the others field 5 is the end of the row.
            rechts = typ == Krantyp::zweiträgerKopfträgerUnten ? Krandaten[6] : nullptr;
            links = Krandaten[4];
            break;
        case 6:
            links = Krandaten[5];
            break;
        case 7:
            // Field 7 lies below field 2 and so continues at field 3, just as field 2 does.
            rechts = unten = Krandaten[3];
            break;
        default:
            return;
    }
    common::pfeiltastenfokus(z_.change, keyCode, Krandaten[i], rechts, rechts, links, nullptr,
                             unten);
}

// The limits of the inputs: 0 for a value taken, else the message that refuses it.
int16_t Krandatenseite::grenzmeldung(int i, float v) {
    // The constructor registers this check for each field. Field 6 has no limit and yields 0 for
    // any number.
    const core::Krantyp typ = kranform(z_);
    const float k0 = core::textzuzahl(text(0));
    int16_t fehler = 0;
    if (i == 2 && typ == Krantyp::zweiträgerKopfträgerUnten && (v < 0 || v > 90)) fehler = 2;
    // The second radius must lie above 0 and, for field 7 or the plain two-girder type, below the
    // R of field 0. With R = 3000, 2999 is taken, 3000 gives 2, 0 gives 12 and -1 gives 13. Field
    // 1 of the other types is not compared with R.
    if (i == 1 || i == 7) {
        if (v < 0)
            fehler = 13;
        else if ((i == 7 || typ == Krantyp::zweiträger) && v >= k0)
            fehler = 2;
        else if (v == 0)
            fehler = 12;
    }
    // The warning leaves fehler untouched, so a larger value is still accepted after the message.
    if (i == 4 || i == 5) {
        // A trolley-path file measured for a shorter dimension is only warned of.
        if (v > core::textzuzahl(common::eigenerwert(Krandaten[i])) &&
            vorhanden(z_.pathakt / "katzwege"))
            meldung(276);
        if (typ == Krantyp::zweiträgerKopfträgerUnten && v < 0) fehler = 2;
    }
    // R and "Spiel" must be greater than zero; zero itself is refused too.
    if ((i == 0 || i == 3) && v <= 0) fehler = 12;
    return fehler;
}

void Krandatenseite::Krandaten_LostFocus(int i) {
    project::färben(Krandaten[i], Eingabefarbe::weiß);
    eingaben_.verlassen(Krandaten[i]);
}

// The span is shown here but comes from z_.span, so a click brings a message and moves the focus
// on to the first field.
void Krandatenseite::Spannweite_Click() {
    meldung(35);
    Krandaten[0]->setFocus();
}

// ------------------------------------------------------------------------------- trolleys

void Krandatenseite::KranKatzCombo_LostFocus(int k) {
    // textsave_ holds the previous text of the list, so looking through the list without a new
    // choice does not count as a change.
    if (listentext(KranKatzCombo[k]) != textsave_) z_.change = true;
}

// Only a change between "0", an empty slot, and a trolley alters the count and makes the two
// dependent files obsolete. Replacing one trolley by another leaves both alone.
void Krandatenseite::KranKatzCombo_Click(int k) {
    z_.change = true;
    const int16_t vorher = katzanzahl;
    const std::string neu = listentext(KranKatzCombo[k]);
    if (neu == textsave_) return;
    if (neu != "0" && textsave_ != "0") return;
    // Past the returns above, exactly one of the old and new texts is "0". From "0" to a name the
    // count goes from 1 to 2, say, and from a name to "0" back to 1.
    katzanzahl = static_cast<int16_t>(katzanzahl + (neu == "0" ? -1 : 1));
    if (katzanzahl == vorher) return;
    const fs::path katzrad = z_.pathakt / "Katzrad", katzwege = z_.pathakt / "katzwege";
    if (vorhanden(katzrad)) {
        // When the last trolley goes, the files are removed without a message.
        if (katzanzahl > 0) meldung(245);
        löschen(katzrad);
    }
    if (vorhanden(katzwege)) {
        if (katzanzahl > 0) meldung(160);
        löschen(katzwege);
    }
}

// ------------------------------------------------------------------------------- end carriage

void Krandatenseite::zeichnen() {
    // The output target must be set before Cls, so that the clearing and the drawing both go to
    // the sketch of this tab.
    f_.picturename = Prinzip;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();
    if (core::hängekran(kranform(z_)))
        ZeichneDGHKran(2, f_.KtAsymm);
    else
        ZeichneDGKran(2, kranform(z_), f_.ktanschluss, f_.KtAsymm);
}

void Krandatenseite::KopfträgerCombo_Click() {
    z_.change = true;
    // The suspended crane's sketch does not use the connection kind, so a new end carriage needs
    // no redraw.
    if (core::hängekran(kranform(z_))) return;
    const std::string kt = listentext(KopfträgerCombo);
    if (gewählt(kt)) sucheKtAtyp(f_.db, kranform(z_), kt, f_.ktanschluss);
    zeichnen();
}

void Krandatenseite::KopfträgerCombo_Validate() {
    // Decides whether files made for the old end carriage still suit the new one, and asks before
    // removing them. On a no the old list entry is put back and the file stays.
    const std::string neu = listentext(KopfträgerCombo);
    if (neu == textsave_) return;
    z_.change = true;
    // With no end carriage before or after, there is no pair of kinds to compare.
    if (neu == "0" || textsave_ == "0" || textsave_.empty()) return;
    const core::Krantyp typ = kranform(z_);
    const std::string alt = textsave_;
    const auto zurück = [&] { project::listentextsetzen(KopfträgerCombo, alt); };
    if (!core::hängekran(typ)) {
        int16_t neuart = 0, altart = 0;
        sucheKtAtyp(f_.db, typ, neu, neuart);
        sucheKtAtyp(f_.db, typ, alt, altart);
        // Kinds that are equal or exactly 2 apart count as interchangeable: from 1 to 3 the files
        // stay, from 1 to 2 they go.
        if (neuart == altart || std::abs(neuart - altart) == 2) return;
        for (const char* name : {"KtAnschluss", "KtAnschluss2"}) {
            const fs::path datei = z_.pathakt / name;
            if (!vorhanden(datei)) continue;
            // Only KtAnschluss is asked about, and it comes first, so a no returns before either
            // file is deleted. KtAnschluss2 goes without a question.
            if (std::string(name) == "KtAnschluss" &&
                f_.emsgbox(common::messagetextlesen(68), 2) != platform::vbYes)
                return zurück();
            löschen(datei);
            f_.fertigvektorout(4, 0);
            project::listentextsetzen(KopfträgerCombo, neu);
            f_.ktanschluss = neuart;
            z_.change = true;
        }
        return;
    }
    if (!prüfeführungsrollen(z_.pathakt, typ)) return;
    const int16_t altgruppe = suchekttypHK(f_.db, alt).value_or(0);
    const int16_t neugruppe = suchekttypHK(f_.db, neu).value_or(0);
    // End carriages form two sets, groups 0 and 1 against 2 and above; an unknown one counts as 0.
    // A change from 0 to 1 keeps the crane-wheel file, one from 1 to 2 asks and then deletes it.
    if ((altgruppe < 2 && neugruppe < 2) || (altgruppe > 1 && neugruppe > 1)) return;
    if (f_.emsgbox(common::messagetextlesen(79), 2) != platform::vbYes) return zurück();
    löschen(z_.pathakt / "Kranrad");
}

// ------------------------------------------------------------------------------- guide, asymm

void Krandatenseite::AsymKT_Click() {
    z_.change = true;
    const core::Krantyp typ = kranform(z_);
    if (typ == Krantyp::zweiträgerAchtrad) return;
    // Must be set before zeichnen, which reads the flag for the sketch.
    f_.KtAsymm = AsymKT->isChecked();
    zeichnen();
    // The plain two-girder type uses field 1 for the second radius, the others field 7 in the
    // lower row.
    const bool typ1 = typ == Krantyp::zweiträger;
    const std::vector<QWidget*> r1 =
        typ1 ? std::vector<QWidget*>{Kranlabel6, Krandaten[1]}
             : std::vector<QWidget*>{Kranlabel7[1], Krandaten[7], Kranlabel(23)};
    for (QWidget* w : r1) w->setVisible(f_.KtAsymm);
    // Clearing matters beyond the display: starten takes a text in this field as a sign of
    // asymmetry and would tick the box again on the next entry.
    if (!f_.KtAsymm) Krandaten[typ1 ? 1 : 7]->clear();
}

// ------------------------------------------------------------------------------- leave

void Krandatenseite::krandatenleeren() {
    // Empties the controls first, because krandatenset overwrites only what the file supplies and
    // an abandoned input would otherwise survive. starten then sets the defaults and reads the
    // stored file anew.
    for (QLineEdit* feld : Krandaten) feld->clear();
    for (int k = 0; k < 3; ++k) {
        project::listentextsetzen(KranKatzCombo[k], "0");
        RichtungsOption0[2 * k]->setChecked(true);
    }
    project::listentextsetzen(KopfträgerCombo, "0");
    z_.noentry = true;
    Führungsoption[0]->setChecked(true);
    z_.noentry = false;
    Frame_Krandaten->hide();
    starten();
}

void Krandatenseite::verwerfen() {
    krandatenleeren();
    // krandatenleeren ends in starten, which brings the page up again, so the frame has to be
    // hidden after it and not only before.
    Frame_Krandaten->hide();
    f_.tastenreihe(2)->show();
}

// ------------------------------------------------------------------------------- accept

duo::Krandaten Krandatenseite::tabdaten() const {
    // Gathers the current state of the controls without checking it. The date is left out here;
    // krandatenspeichern adds it.
    duo::Krandaten d;
    d.bearbeiter = z_.bearbeiter;
    for (int i = 0; i < 8; ++i) d.wert[static_cast<std::size_t>(i)] = text(i);
    for (int k = 0; k < 3; ++k) {
        Katzplatz& platz = d.katze[static_cast<std::size_t>(k)];
        platz.name = listentext(KranKatzCombo[k]);
        platz.plusY = RichtungsOption0[2 * k]->isChecked();
        platz.minusY = RichtungsOption0[2 * k + 1]->isChecked();
    }
    for (int g = 0; g < 2; ++g) {
        auto& zeilen = g == 0 ? d.einzelmassen : d.streckenmassen;
        // Rows without any content are dropped, so gaps close in the file: entries in rows 1 and 3
        // come back in rows 1 and 2.
        for (int r = 1; r <= 9; ++r) {
            Massenzeile zeile;
            bool belegt = false;
            for (int c = 1; c < spaltenzahl[g]; ++c) {
                const std::string zelle = Flexgrid[g]->TextMatrix(r, c);
                belegt = belegt || !zelle.empty();
                if (c == 1)
                    zeile.text = zelle;
                else
                    zeile.werte.push_back(zelle);
            }
            if (belegt) zeilen.push_back(zeile);
        }
    }
    d.kopfträger = listentext(KopfträgerCombo);
    for (int i = 0; i < 3; ++i)
        d.führung[static_cast<std::size_t>(i)] = Führungsoption[i]->isChecked();
    return d;
}

// Trolley slots, end carriage and distributed-mass ends as the check tidied them.
void Krandatenseite::prüfergebnisübernehmen(const Krandatenprüfung& p) {
    // Writes back just the parts the check may have tidied, so that krandatenspeichern finds them
    // in the controls.
    const duo::Krandaten& d = p.daten;
    for (int k = 0; k < 3; ++k) {
        const Katzplatz& platz = d.katze[static_cast<std::size_t>(k)];
        project::listentextsetzen(KranKatzCombo[k], platz.name);
        RichtungsOption0[2 * k]->setChecked(platz.plusY);
        RichtungsOption0[2 * k + 1]->setChecked(platz.minusY);
    }
    project::listentextsetzen(KopfträgerCombo, d.kopfträger);
    for (int r = 1; r <= 9; ++r) {
        // übernehmen passes all nine rows, blank ones too, so r - 1 is a valid index. The cells
        // leave out column 0, hence cell 4 is column 5 (Y0) and cell 5 is column 6 (Y1).
        const auto& zellen = p.streckenmassen[static_cast<std::size_t>(r - 1)].zellen;
        if (zellen.size() >= 6) {
            Flexgrid[1]->setTextMatrix(r, 5, zellen[4]);
            Flexgrid[1]->setTextMatrix(r, 6, zellen[5]);
        }
    }
}

// Closes the tab, and checks and saves first if something was changed. A false return leaves the
// tab open, with the focus moved to the place to correct where the check names one.
bool Krandatenseite::übernehmen() {
    std::optional<bool> gespeichert;
    if (z_.change) {
        if (eingaben_.abgewiesen()) return false;
        Krandatenprüfung p;
        p.krantyp = kranform(z_);
        p.KtAsymm = f_.KtAsymm;
        p.spannweite = common::textzuzahl(Spannweite->text());
        const auto basis = basisdatenlesen(z_.pathakt);
        // The load capacity comes from the stored base data; the value held in z_ serves only when
        // that file cannot be read.
        p.tragfähigkeit = basis ? basis->tragfähigkeit : z_.tragfähigkeit;
        p.daten = tabdaten();
        // Unlike tabdaten this keeps blank rows and the row heading, so that row numbers in the
        // check match those of the grid and an error cell can be focused directly.
        for (int g = 0; g < 2; ++g)
            for (int r = 1; r <= 9; ++r) {
                Gitterzeile zeile{Flexgrid[g]->TextMatrix(r, 0), {}};
                for (int c = 1; c < spaltenzahl[g]; ++c)
                    zeile.zellen.push_back(Flexgrid[g]->TextMatrix(r, c));
                (g == 0 ? p.einzelmassen : p.streckenmassen).push_back(zeile);
            }
        const auto caption = [](QLabel* l) { return st(l->text()); };
        // The texts are matched by position, so their order must agree with the fields of
        // Prüftexte. They are read from the labels at this moment because starten changes some of
        // them with the crane type.
        const Prüftexte texte{
            caption(Kranlabel11),   caption(Kranlabel7[0]), caption(Kranlabel(16)),
            caption(Kranlabel(17)), caption(Kranlabel(19)), caption(Kranlabel(21)),
            caption(Kranlabel2_0),  caption(Kranlabel15),   common::messagetextlesen(2)};
        const Prüfergebnis e = krandatenprüfen(p, texte, f_.db);
        // A message does not by itself mean refusal: the check may report something and still set
        // ok, and then saving goes on.
        if (e.meldung) {
            if (e.meldungstext.empty())
                meldung(e.meldung);
            else
                common::messagemittextausgeben(e.meldung, e.meldungstext);
        }
        // A refused accept leaves the tab as the person left it.
        if (!e.ok) {
            const auto& z = e.fehlerzelle;
            // A grid index of 0 or more names a cell in a mass table. Otherwise the focus goes to
            // the empty field, or with none given to the accept button alone.
            if (z.gitter >= 0)
                massenzellefokussieren(f_.zelleneditor(), z.gitter, z.zeile, z.spalte);
            else
                project::fokusnachabweisung(e.leeresfeld >= 0 ? Krandaten[e.leeresfeld] : nullptr,
                                            f_.Übernehmen);
            return false;
        }
        // Has to come before saving, since krandatenspeichern calls tabdaten again; in the other
        // order the file would get the untidied values.
        prüfergebnisübernehmen(p);
        const bool stored = krandatenspeichern();
        if (!stored) {
            f_.Übernehmen->setFocus();
            return false;
        }
        f_.fertigvektorout(2, -1);
        if (!f_.kopieredbdateien()) return false;
        gespeichert = true;
    }
    f_.tastenreihe(2)->show();
    f_.tastedown->hide();
    Frame_Krandaten->hide();
    // gespeichert has a value only if this call saved, which is also when spurkränzevorher_ was
    // set anew; the handler gets both along with the present choice.
    ereignisse.kranradabgleich(gespeichert.has_value(), spurkränzevorher_,
                               Führungsoption[0]->isChecked());
    return true;
}

bool Krandatenseite::krandatenspeichern() {
    const fs::path datei = krandatenpfad(z_.pathakt);
    // The guide kind stored so far decides whether the crane-wheel file still fits.
    const auto alt = krandatenladen(datei);
    spurkränzevorher_ = alt ? alt->führung[0] : true;
    duo::Krandaten d = tabdaten();
    d.datum = heute();
    // On failure the change flag stays set, so the next accept checks and saves again.
    if (!krandatenschreiben(datei, d)) {
        common::messagemittextausgeben(102, datei.string());
        return false;
    }
    z_.change = false;
    f_.Datum->setText(qs(common::datumanzeige(d.datum)));
    Krandaten[4]->setText(qs(d.wert[4]));
    Krandaten[5]->setText(qs(d.wert[5]));
    project::listentextsetzen(KopfträgerCombo, d.kopfträger);
    for (int k = 0; k < 3; ++k)
        project::listentextsetzen(KranKatzCombo[k], d.katze[static_cast<std::size_t>(k)].name);
    verlassen();
    return true;
}

}  // namespace torvel::duo
