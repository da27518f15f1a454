/*
 * Builds the crane data page in code, loads it from the project's files, checks its inputs and
 * stores them on accept. The texts travel in a Krandatenseite record: kranseitestart fills one
 * with krandatenset and seitesetzen puts it on the controls, while übernehmen collects one with
 * seitenwerte and has it checked and saved. Project state goes out as a copy through projekt() and
 * comes back through projektzurück, so a helper's change is lost without that second call. Crane
 * type, KtAsymm and ktanschluss decide which boxes show, what their labels say and how the plan is
 * drawn.
 */
#include "solo/pages/Kranseite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/files/Basisdatei.h"
#include "project/files/Kranradfolge.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Zelleneditor.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Girder.h"
#include "solo/pages/Anschlussseite.h"
#include "solo/pages/EProjekt.h"
#include "solo/report/Kranplan.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::Eingabefarbe;
using project::listentextsetzen;
using project::qs;
using project::st;

namespace {

// Per grid, column 0 included. The widths and headings below must have as many entries, 6 and 7;
// both width rows add up to 10500, which keeps the two grids equally wide.
constexpr int spaltenzahl[2] = {6, 7};
const std::array<std::vector<int>, 2> spaltenbreiten = {
    std::vector<int>{1000, 2500, 1750, 1750, 1750, 1750},
    std::vector<int>{1000, 2000, 1700, 1450, 1450, 1450, 1450}};
constexpr std::array<const char*, 2> köpfe = {"|Text|m [kg]|X|Y|Z", "|Text|m' [kg/m]|X|Y0|Y1|Z"};

// Focus targets of the inputs: Enter, Right, Left, Up, Down.
struct Ziele {
    int enter, rechts, links, oben, unten;
};
// A target equal to i keeps the focus where it is. With einträgerUntergurtkatze Enter goes 0, 1,
// 2, 4, 5, otherwise 0, 1, 3, 2, 4, 5, because box 3 is shown from the start for the other crane
// types.
Ziele tastenziele(int i, core::Krantyp krantyp, bool feld6sichtbar) {
    const bool typ0 = krantyp == core::Krantyp::einträgerUntergurtkatze;
    switch (i) {
        case 0:
            return {1, 1, 0, 0, 0};
        case 1:
            return typ0 ? Ziele{2, 2, 0, 1, 1} : Ziele{3, 3, 0, 1, 1};
        case 2:
            return typ0 ? Ziele{4, 4, 1, 1, 2} : Ziele{4, 4, 3, 3, 2};
        case 3:
            return {2, 2, 1, 3, 3};
        case 4:
            return {5, 5, 2, 4, 4};
        case 5:
            // Box 6 starts hidden; as long as it is, the focus must stay on 5 rather than go to a
            // box nobody can see.
            return feld6sichtbar ? Ziele{6, 6, 4, 5, 5} : Ziele{5, 5, 4, 5, 5};
        case 6:
            return {6, 6, 5, 6, 6};
        default:
            return {3, 7, 7, 7, 2};
    }
}

// Orientation of an angle trolley (1 "Parallel"); nothing without its record.
std::optional<int16_t> katzausrichtung(const fs::path& pathdbwk, const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    const auto satz = database::leseKatze(pathdbwk / name, database::Katzenart::winkel);
    if (!satz) return std::nullopt;
    return satz->anordnung;
}

// The section-type code, first value of the girder file (any letter case).
std::optional<core::Querschnittscode> girdertyp(const fs::path& pathakt) {
    const auto datei = core::findNoCase(pathakt, "Girder");
    if (!datei) return std::nullopt;
    return girdercodelesen(*datei);
}

// Orientation 0 takes the section types that abWinkelkatzträgern admits; any other value needs a
// two-web box or an H-profile top flange.
bool passtzumträger(int16_t ausrichtung, core::Querschnittscode qtyp) {
    if (ausrichtung == 0) return core::abWinkelkatzträgern(qtyp);
    return core::zweistegkasten(qtyp) || core::hProfilObergurt(qtyp);
}

}  // namespace

bool hkorrekturmöglich(core::Krantyp krantyp) {
    return krantyp != core::Krantyp::einträgerWinkelkatze;
}

int16_t massenzellengrenzenET(int spalte, float wert) {
    // The result is a message number, 0 meaning accepted. A mass of 0 or -5 gives 12, while a
    // coordinate of -5 passes.
    return spalte == massenzahlspalteET && wert <= 0 ? 12 : 0;
}

// The controls come first: the cell editor, the input checks and the event links all take pointers
// that steuerelementeanlegen sets.
Kranseite::Kranseite(EProjekt& fenster) : Kranseitenbasis(fenster), f_(fenster) {
    steuerelementeanlegen();
    zelleneditor_ = std::make_unique<project::Zelleneditor>(f_, f_.z);
    for (int g = 0; g < 2; ++g)
        zelleneditor_->gitteranmelden(
            Flexgrid[g], g, {.zahlenab = massenzahlspalteET, .grenzen = massenzellengrenzenET});
    zelleneditor_->erstesfeld = Krandaten[0];
    for (int i = 0; i < 8; ++i)
        eingaben_.eintragen(Krandaten[i], [this, i](float v) { return grenze(i, v); });
    ereignisseverbinden();
}

Kranseite::~Kranseite() = default;

void Kranseite::steuerelementeanlegen() {
    constexpr const char* F = "Frame_Krandaten";
    constexpr int h = 360, lh = 300;
    constexpr int a = 3560, b = 4020;  // rows of the values
    kopfzeilenanlegen();
    // The last number, where present, is the index among controls of the same name, by which
    // f_.control finds them again. The captions are those before kranseitestart adapts them to the
    // crane type; box 1 starts as an angle of 90 degrees.
    f_.addControls({
        {ControlKind::CommandButton, "InfoCommand", F, "?", 12800, 960, 375, 375, 15},
        {ControlKind::CheckBox, "AsymKt", F, "asymm", 10900, 560, 2400, 330},
        {ControlKind::OptionButton, "Führungsoption", F, "Spurkränze", 10900, 960, 1850, 330, 0},
        {ControlKind::OptionButton, "Führungsoption", F, "Führungsrollen1", 10900, 1360, 2400, 330,
         1},
        {ControlKind::OptionButton, "Führungsoption", F, "Führungsrollen2", 10900, 1760, 2400, 330,
         2},
        {ControlKind::Label, "FrollenLabel", F, "Führungsrollen", 10900, 2160, 2400, lh},

        {ControlKind::Label, "Kranlabel1", F, "R =", 60, a + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 700, a, 1000, h, 0},
        {ControlKind::Label, "Kranlabel9", F, "a =", 1850, a + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "90", 2500, a, 1000, h, 1},
        {ControlKind::Label, "Kranlabel10", F, "[°]", 3550, a + 60, 500, lh},
        {ControlKind::Label, "Kranlabel16", F, "Spiel=", 4150, a + 60, 800, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 5000, a, 1000, h, 2},
        {ControlKind::Label, "Kranlabel20", F, "R1=", 6300, a + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 6950, a, 1000, h, 3},
        {ControlKind::Label, "Kranlabel4", F, "[mm]", 8050, a + 60, 650, lh, 2},

        {ControlKind::Label, "Kranlabel17", F, "Puffer P", 60, b + 60, 1000, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 1100, b, 900, h, 4},
        {ControlKind::Label, "KranLabel18", F, "P2 =", 2150, b + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 2800, b, 900, h, 5},
        {ControlKind::Label, "Kranlabel22", F, "H =", 3900, b + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 4550, b, 1000, h, 6},
        {ControlKind::Label, "Kranlabel4", F, "[mm]", 5650, b + 60, 650, lh, 5},
        {ControlKind::CommandButton, "InfoCommand", F, "?", 5650 + 700, b, 375, 375, 17},
        {ControlKind::Label, "Kranlabel7", F, "R1 =", 7000, b + 60, 600, lh},
        {ControlKind::TextBox, "Krandaten", F, "", 7650, b, 1000, h, 7},
        {ControlKind::Label, "Kranlabel4", F, "[mm]", 8750, b + 60, 650, lh, 6},

        {ControlKind::Label, "Kranlabel2", F, "Katztyp", 60, 4600, 1200, lh, 0},
        {ControlKind::Label, "Kranlabel2", F, "Richtung", 60, 5360, 1200, lh, 1},
    });
    fusszeilenanlegen();

    steuerelementesuchen(köpfe);
    for (int k = 0; k < 3; ++k)
        Richtungsframe1[k] = f_.findControl("Richtungsframe1(" + std::to_string(k) + ")");
    AsymKt = f_.control<QCheckBox>("AsymKt");
    InfoCommand15 = f_.control<QPushButton>("InfoCommand", 15);
    InfoCommand17 = f_.control<QPushButton>("InfoCommand", 17);
    Kranlabel7 = f_.control<QLabel>("Kranlabel7");
    Kranlabel9 = f_.control<QLabel>("Kranlabel9");
    Kranlabel16 = f_.control<QLabel>("Kranlabel16");
    Kranlabel17 = f_.control<QLabel>("Kranlabel17");
    KranLabel18 = f_.control<QLabel>("KranLabel18");
    Kranlabel20 = f_.control<QLabel>("Kranlabel20");
    Kranlabel22 = f_.control<QLabel>("Kranlabel22");
    Kranlabel2_1 = f_.control<QLabel>("Kranlabel2", 1);
    for (int i : {2, 5, 6}) Kranlabel4[i] = f_.control<QLabel>("Kranlabel4", i);
    InfoCommand15->hide();
    // Hidden until needed: box 6 and its info button wait for Hkorrekturzeigen, box 7 for an
    // asymmetric einträgerHängekran.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Krandaten[6], Kranlabel22, Kranlabel4[5], InfoCommand17,
                                         Krandaten[7], Kranlabel7, Kranlabel4[6]})
        w->hide();
}

void Kranseite::ereignisseverbinden() {
    for (int i = 0; i < 8; ++i)
        f_.connectEvents(
            Krandaten[i],
            {.gotFocus = [this, i] { ereignisse.Krandaten_GotFocus(Krandaten[i]); },
             .lostFocus = [this, i] { Krandaten_LostFocus(i); },
             .validate = [this, i](bool& cancel) { Krandaten_Validate(i, cancel); },
             .keyPress =
                 [](int& taste) { project::Kranseitenereignisse::Krandaten_KeyPress(taste); },
             .keyUp = [this, i](int& taste, int) { Krandaten_KeyUp(i, taste); }});
    listenereignisseverbinden({});
    f_.connectEvents(AsymKt, {.click = [this] { AsymKt_Click(); }});
    f_.connectEvents(InfoCommand15, {.click = [this] { InfoCommand_Click(15); }});
    f_.connectEvents(InfoCommand17, {.click = [this] { InfoCommand_Click(17); }});
}

// Qt's isVisibleTo asks whether the widget would show once the frame does, so a box counts as
// visible while the page is still being set up behind a hidden frame. isVisible would answer false
// there, and the focus order and the collected record would go wrong.
bool Kranseite::sichtbar(QWidget* w) const { return w->isVisibleTo(Frame_Krandaten); }

std::string Kranseite::text(int i) const { return st(Krandaten[i]->text()); }

Kranprojekt Kranseite::projekt() const {
    Kranprojekt p;
    p.pathakt = f_.z.pathakt;
    p.pathdbek = f_.pathdbek;
    p.pathdbwk = f_.pathdbwk;
    p.krantyp = f_.z.krantyp;
    p.bearbeiter = f_.z.bearbeiter;
    p.change = f_.z.change;
    p.noentry = f_.z.noentry;
    p.KtAsymm = KtAsymm;
    return p;
}

void Kranseite::projektzurück(const Kranprojekt& p) {
    f_.z.change = p.change;
    f_.z.noentry = p.noentry;
    KtAsymm = p.KtAsymm;
}

Kopftrordner Kranseite::kopftrordner() const {
    return {f_.pathdbkt, f_.pathdbHprofKt, f_.pathdbhkt};
}

// ------------------------------------------------------------------------------- texts

Krandatenseite Kranseite::seitenwerte() const {
    Krandatenseite s;
    s.namebearbeiter = st(f_.namebearbeiter->text());
    s.Datum = st(f_.Datum->text());
    for (int i = 0; i < 8; ++i) s.Krandaten[static_cast<std::size_t>(i)] = text(i);
    s.Krandaten7sichtbar = sichtbar(Krandaten[7]);
    for (std::size_t k = 0; k < 3; ++k) s.KranKatzCombo[k] = listentext(KranKatzCombo[k]);
    for (std::size_t i = 0; i < 6; ++i) s.RichtungsOption0[i] = RichtungsOption0[i]->isChecked();
    // Row 0 is the heading and is left out. Column 0 is read here but not written by seitesetzen,
    // so it keeps the grid's own text.
    for (std::size_t g = 0; g < 2; ++g)
        for (int r = 1; r <= 9; ++r)
            for (int c = 0; c < spaltenzahl[g]; ++c)
                s.Flexgrid[g].zelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    Flexgrid[g]->TextMatrix(r, c);
    s.KopfträgerCombo = listentext(KopfträgerCombo);
    for (std::size_t i = 0; i < 3; ++i) s.Führungsoption[i] = Führungsoption[i]->isChecked();
    s.AsymKt = AsymKt->isChecked();
    s.Frame_Krandaten = sichtbar(Frame_Krandaten);
    return s;
}

// Puts texts on the controls as the program does: no events follow.
void Kranseite::seitesetzen(const Krandatenseite& s) {
    f_.namebearbeiter->setText(qs(s.namebearbeiter));
    f_.Datum->setText(qs(common::datumanzeige(s.Datum)));
    for (int i = 0; i < 8; ++i) Krandaten[i]->setText(qs(s.Krandaten[static_cast<std::size_t>(i)]));
    for (std::size_t k = 0; k < 3; ++k) listentextsetzen(KranKatzCombo[k], s.KranKatzCombo[k]);
    // A true value alone is set, because checking a radio button clears the others of its group. A
    // record without a choice therefore leaves the present one standing.
    for (std::size_t i = 0; i < 6; ++i) {
        const QSignalBlocker still(RichtungsOption0[i]);
        if (s.RichtungsOption0[i]) RichtungsOption0[i]->setChecked(true);
    }
    for (std::size_t g = 0; g < 2; ++g)
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c < spaltenzahl[g]; ++c)
                Flexgrid[g]->setTextMatrix(
                    r, c,
                    s.Flexgrid[g].zelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    listentextsetzen(KopfträgerCombo, s.KopfträgerCombo);
    for (std::size_t i = 0; i < 3; ++i) {
        const QSignalBlocker still(Führungsoption[i]);
        if (s.Führungsoption[i]) Führungsoption[i]->setChecked(true);
    }
    // AsymKt_Click marks a change and empties the R1 box when the tick is gone, so it must not run
    // while a record is put on the page.
    const QSignalBlocker still(AsymKt);
    AsymKt->setChecked(s.AsymKt);
}

// ------------------------------------------------------------------------------- start

void Kranseite::kranseitestart() {
    // The steps below depend on their order: labels for the crane type, filled lists, emptied
    // grids, then the project's values, and last what follows from them, namely the R1 boxes, the
    // connection type and the drawing. The lists must be filled before the loaded names are set on
    // them.
    const core::Krantyp typ = f_.z.krantyp;
    f_.z.change = false;
    katzlabelsnummerieren();
    Spannweite->setText(qs(core::numberTextSingle(f_.z.span)));
    zelleneditor_->rufframe = Frame_Krandaten;
    if (typ == core::Krantyp::einträgerUntergurtkatze)
        for (QWidget* w : std::initializer_list<QWidget*>{Kranlabel20, Kranlabel4[2], Krandaten[3]})
            w->hide();
    // Boxes 0 to 3 are emptied because box 1 holds the preset angle of 90, which would otherwise
    // stand as 90 mm under its new label SR.
    if (typ == core::Krantyp::einträgerWinkelkatze) {
        for (QWidget* w : Richtungsframe1) w->hide();
        Kranlabel2_1->hide();
        for (int i = 0; i < 4; ++i) Krandaten[i]->clear();
        Kranlabel9->setFont(f_.font());
        Kranlabel9->setText("SR=");
        Kranlabel10->setText("[mm]");
        Kranlabel20->setText("H =");
        AsymKt->hide();
    }
    // Boxes 1 and 3 become S1 and S2 in mm. S1 starts at 0, which grenze accepts for this crane
    // type. With a single guide-roller option left, that option takes the plain label's text.
    if (typ == core::Krantyp::einträgerHängekran) {
        Kranlabel9->setFont(f_.font());
        Kranlabel9->setText("S1 =");
        Kranlabel10->setText("[mm]");
        Kranlabel20->setText("S2 =");
        Krandaten[1]->setText("0");
        Führungsoption[2]->hide();
        Führungsoption[1]->setText(FrollenLabel->text());
        InfoCommand15->show();
    }
    if (typ == core::Krantyp::einträgerUntergurtkatze) Kranlabel9->setText(QStringLiteral("α ="));
    listenfüllen();
    rasterleeren(spaltenbreiten);

    // The asymmetric end carriage is what the file says.
    if (vorhanden(krandatenpfad(f_.z.pathakt))) KtAsymm = false;
    Kranprojekt p = projekt();
    Krandatenseite s = seitenwerte();
    if (!KtAsymm) s.AsymKt = false;
    // For krandatenset to call during loading. p is handed back first, so that
    // KopfträgerCombo_Click sees the loading's noentry and keeps a carriage name whose record is
    // gone.
    krandatenset(p, s, [this, &s, &p] {
        listentextsetzen(KopfträgerCombo, s.KopfträgerCombo);
        projektzurück(p);
        KopfträgerCombo_Click();
    });
    projektzurück(p);
    seitesetzen(s);
    if (typ == core::Krantyp::einträgerUntergurtkatze) {
        // Here the loaded tick decides about asymmetry, and R1 in box 3 shows or hides with it;
        // the hanging crane below uses box 7 and the KtAsymm that came back in p.
        KtAsymm = s.AsymKt;
        Kranlabel20->setText("R1=");
        for (QWidget* w : std::initializer_list<QWidget*>{Kranlabel20, Kranlabel4[2], Krandaten[3]})
            w->setVisible(KtAsymm);
    }
    if (typ == core::Krantyp::einträgerHängekran)
        for (QWidget* w : std::initializer_list<QWidget*>{Kranlabel7, Krandaten[7], Kranlabel4[6]})
            w->setVisible(KtAsymm);
    if (f_.z.Hkorrektursichtbar) Hkorrekturzeigen();

    // KopfträgerCombo_Click may have set the flag without a chosen carriage, so it is worked out
    // again. If the record cannot be found, ktanschluss keeps its value.
    Hkorrektur = false;
    if (typ == core::Krantyp::einträgerUntergurtkatze) {
        const std::string kt = listentext(KopfträgerCombo);
        if (gewählt(kt)) {
            ktanschluss = anschlussart(kt).value_or(ktanschluss);
            Hkorrektur = true;
        }
    }
    zeichnen();
    // Filling the page is not an edit; from here on a set change means the person altered
    // something.
    f_.z.change = false;
    seitezeigen();
}

void Kranseite::listenfüllen() {
    const core::Krantyp typ = f_.z.krantyp;
    Kranseitenbasis::listenfüllen(
        typ == core::Krantyp::einträgerHängekran
            ? std::vector<const fs::path*>{&f_.pathdbhkt}
            : std::vector<const fs::path*>{&f_.pathdbkt, &f_.pathdbHprofKt},
        typ == core::Krantyp::einträgerWinkelkatze ? f_.pathdbwk : f_.pathdbek, 0);
}

void Kranseite::zeichnen() {
    // The target picture is named and selected before the shared output is cleared and drawn on,
    // so that neither step hits another picture.
    f_.picturename = Prinzip;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();
    ZeichneKranplan(f_.z.krantyp, 2, ktanschluss, Hkorrektur, KtAsymm);
}

void Kranseite::Hkorrekturzeigen() {
    if (!hkorrekturmöglich(f_.z.krantyp)) return;
    // Once shown, the input stays until the program ends.
    f_.z.Hkorrektursichtbar = true;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Kranlabel22, Krandaten[6], Kranlabel4[5], InfoCommand17})
        w->show();
    if (f_.z.krantyp == core::Krantyp::einträgerUntergurtkatze) zeichnen();
}

void Kranseite::InfoCommand_Click(int index) {
    if (index == 15) return meldung(250);
    if (f_.z.krantyp == core::Krantyp::einträgerHängekran) return meldung(171);
    meldung(ktanschluss == 1 ? 172 : 170);
}

// ------------------------------------------------------------------------------- inputs

void Kranseite::Krandaten_KeyUp(int i, int& keyCode) {
    const Ziele z = tastenziele(i, f_.z.krantyp, sichtbar(Krandaten[6]));
    common::pfeiltastenfokus(f_.z.change, keyCode, Krandaten[i], Krandaten[z.enter],
                             Krandaten[z.rechts], Krandaten[z.links], Krandaten[z.oben],
                             Krandaten[z.unten]);
}

// Guards the angle in box 1 of einträgerUntergurtkatze: 95 brings message 13, is replaced by 90,
// and cancel keeps the focus in the box. An empty or non-numeric text is not judged here.
void Kranseite::Krandaten_Validate(int i, bool& cancel) {
    if (i != 1 || f_.z.krantyp != core::Krantyp::einträgerUntergurtkatze) return;
    std::string t = text(i);
    if (t.empty() || !common::prüfezahl(t)) return;
    const float winkel = core::textzuzahl(t);
    if (winkel >= 0 && winkel <= 90) return;
    meldung(13);
    Krandaten[i]->setText("90");
    cancel = true;
}

int16_t Kranseite::grenze(int i, float v) const {
    const core::Krantyp typ = f_.z.krantyp;
    if (KtAsymm) {
        // R1 is box 3 or box 7 depending on the crane type; -1 means the type has none and skips
        // the comparison.
        const int r1feld = typ == core::Krantyp::einträgerUntergurtkatze ? 3
                           : typ == core::Krantyp::einträgerHängekran    ? 7
                                                                         : -1;
        if (r1feld >= 0 && (i == r1feld || i == 0)) {
            // Whichever of R and R1 is being left, the other is read from its box. With R = 200,
            // an R1 of 180 passes and 200 gives message 2, as R1 must be truly smaller. While the
            // partner is empty there is nothing to compare.
            const std::string anderes = text(i == 0 ? r1feld : 0);
            if (!anderes.empty()) {
                const float R = i == 0 ? v : core::textzuzahl(anderes);
                const float R1 = i == 0 ? core::textzuzahl(anderes) : v;
                if (!(R1 < R)) return 2;
            }
        }
    }
    if (v > 0) return 0;
    // Boxes 4 to 6, both trolley end distances and H, may be zero or negative; the hanging crane's
    // S1 and S2 may be 0 but not below.
    if (i == 4 || i == 5 || i == 6) return 0;
    if (typ == core::Krantyp::einträgerHängekran && (i == 1 || i == 3) && v == 0) return 0;
    return 12;
}

void Kranseite::Krandaten_LostFocus(int i) {
    project::färben(Krandaten[i], Eingabefarbe::weiß);
    // An empty box may be left; empty fields are dealt with at accept, where the check names one
    // in leeresfeld.
    if (text(i).empty()) return;
    // The earlier value is fetched before the new text is checked. Going from 500 to 600 in box 4
    // warns when a katzwege file exists, going to 400 does not.
    const float vorher = core::textzuzahl(common::eigenerwert(Krandaten[i]));
    if (!eingaben_.verlassen(Krandaten[i])) return;
    // A larger trolley end distance with a stored stress history: a warning only.
    if ((i == 4 || i == 5) && core::textzuzahl(text(i)) > vorher &&
        vorhanden(f_.z.pathakt / "katzwege"))
        meldung(276);
}

void Kranseite::Spannweite_Click() { meldung(35); }

void Kranseite::AsymKt_Click() {
    f_.z.change = true;
    const core::Krantyp typ = f_.z.krantyp;
    if (typ == core::Krantyp::einträgerUntergurtkatze) {
        const std::string kt = listentext(KopfträgerCombo);
        ktanschluss = gewählt(kt) ? anschlussart(kt).value_or(0) : 0;
    }
    KtAsymm = AsymKt->isChecked();
    zeichnen();
    if (typ == core::Krantyp::einträgerUntergurtkatze) {
        if (KtAsymm) Kranlabel20->setText("R1=");
        for (QWidget* w : std::initializer_list<QWidget*>{Kranlabel20, Kranlabel4[2], Krandaten[3]})
            w->setVisible(KtAsymm);
        // R1 is emptied along with being hidden, so that seitenwerte does not collect a value
        // nobody sees.
        if (!KtAsymm) Krandaten[3]->clear();
    }
    if (typ == core::Krantyp::einträgerHängekran) {
        for (QWidget* w : std::initializer_list<QWidget*>{Kranlabel7, Krandaten[7], Kranlabel4[6]})
            w->setVisible(KtAsymm);
        if (!KtAsymm) Krandaten[7]->clear();
    }
}

// ------------------------------------------------------------------------------- trolleys

void Kranseite::listezurück(QComboBox* liste, const std::string& text) {
    listentextsetzen(liste, text);
}

void Kranseite::KranKatzCombo_LostFocus(int k) {
    const std::string neu = listentext(KranKatzCombo[k]);
    if (neu == ereignisse.textsave) return;
    f_.z.change = true;
    const fs::path katzwege = f_.z.pathakt / "katzwege";
    // Choosing 0 deletes the katzwege file at once, not on accept, so discarding the page does not
    // bring it back. A failed removal is passed over.
    if (neu == "0" && vorhanden(katzwege)) {
        meldung(160);
        std::error_code fehler;
        fs::remove(katzwege, fehler);
    }
    if (f_.z.krantyp != core::Krantyp::einträgerWinkelkatze || !gewählt(neu)) return;
    const auto zurück = [&] { listezurück(KranKatzCombo[k], ereignisse.textsave); };
    const auto ausrichtung = katzausrichtung(f_.pathdbwk, neu);
    if (!ausrichtung) {
        common::messagemittextausgeben(meldungDatensatzfehlt, neu);
        return zurück();
    }
    // The chosen angle trolleys must share one orientation. A neighbour whose record cannot be
    // read compares as different, so it too leads to message 71 and back to the old choice.
    for (int j = 0; j < 3; ++j) {
        const std::string andere = listentext(KranKatzCombo[j]);
        if (j == k || !gewählt(andere)) continue;
        if (katzausrichtung(f_.pathdbwk, andere) != ausrichtung) {
            meldung(71);
            return zurück();
        }
    }
    // The girder is compared when entry 5 is marked done; an unreadable girder file is judged as
    // code 0.
    if (!f_.fertigvektor[5]) return;
    qtyp = girdertyp(f_.z.pathakt).value_or(0);
    if (passtzumträger(*ausrichtung, qtyp)) return;
    meldung(72);
    zurück();
}

// ------------------------------------------------------------------------------- end carriage

// The connection type of an end carriage; nothing without its record.
std::optional<int16_t> Kranseite::anschlussart(const std::string& ktname) {
    const auto a = sucheKtAtyp(kopftrordner(), ktname);
    if (!a) return std::nullopt;
    return a->anschluss;
}

void Kranseite::KopfträgerCombo_Click() {
    if (f_.z.krantyp != core::Krantyp::einträgerUntergurtkatze) return;
    ktanschluss = 1;
    const std::string kt = listentext(KopfträgerCombo);
    if (gewählt(kt)) {
        const auto art = anschlussart(kt);
        // A record gone from the database: the choice is undone (the loading keeps the name
        // and the check reports it).
        if (!art && !f_.z.noentry) {
            common::messagemittextausgeben(meldungDatensatzfehlt, kt);
            listezurück(KopfträgerCombo, ereignisse.textsave);
            return;
        }
        ktanschluss = art.value_or(1);
    }
    Hkorrektur = true;
    Hkorrekturzeigen();
    zeichnen();
}

void Kranseite::KopfträgerCombo_Validate() {
    const std::string neu = listentext(KopfträgerCombo);
    const std::string alt = ereignisse.textsave;
    if (neu == alt) return;
    f_.z.change = true;
    if (neu == "0" || alt == "0" || alt.empty()) return;
    const auto zurück = [&] { listezurück(KopfträgerCombo, alt); };
    if (f_.z.krantyp == core::Krantyp::einträgerHängekran) {
        if (!project::kranradfolgt(f_.z.pathakt / "Kranrad", 19)) return;
        const auto typnummer = [&](const std::string& name) -> std::optional<int16_t> {
            if (!core::isSinglePathComponent(name)) return std::nullopt;
            return database::satzkennung(f_.pathdbhkt / name);
        };
        const auto altgruppe = typnummer(alt), neugruppe = typnummer(neu);
        if (!neugruppe) {
            common::messagemittextausgeben(meldungDatensatzfehlt, neu);
            return zurück();
        }
        // Type numbers 0 and 1 form one group, 2 and above the other. From 1 to 0 the Kranrad file
        // stays; from 1 to 2 question 79 is asked and a yes deletes the file. An old carriage
        // without a record counts as 0.
        const int16_t a = altgruppe.value_or(0), n = *neugruppe;
        if ((a < 2 && n < 2) || (a > 1 && n > 1)) return;
        if (f_.emsgbox(common::messagetextlesen(79), 2) != platform::vbYes) return zurück();
        std::error_code fehler;
        fs::remove(f_.z.pathakt / "Kranrad", fehler);
        return;
    }
    const auto neuart = anschlussart(neu);
    if (!neuart) {
        common::messagemittextausgeben(meldungDatensatzfehlt, neu);
        zurück();
        // The list was set back without an event, so connection type and drawing are brought in
        // line by this call.
        return KopfträgerCombo_Click();
    }
    const int16_t altart = anschlussart(alt).value_or(*neuart);
    // Types that are equal or two apart can keep the stored connection: 1 to 3 ends here, 1 to 2
    // goes on to question 68.
    if (*neuart == altart || std::abs(*neuart - altart) == 2) return;
    const fs::path anschluss = f_.z.pathakt / "KtAnschluss";
    if (!vorhanden(anschluss)) return;
    if (f_.emsgbox(common::messagetextlesen(68), 2) != platform::vbYes) {
        zurück();
        return KopfträgerCombo_Click();
    }
    // The file, status entry 4 and the connection page are cleared together; leaving one out would
    // show a connection that is no longer stored. This happens at once, before the page is
    // accepted.
    std::error_code fehler;
    fs::remove(anschluss, fehler);
    f_.fertigvektorout(4, 0);
    // What the connection page still shows belongs to the deleted file.
    f_.anschlussseite().leereanschlussdaten();
    listentextsetzen(KopfträgerCombo, neu);
    ktanschluss = *neuart;
    f_.z.change = true;
}

// ------------------------------------------------------------------------------- leave

void Kranseite::verwerfen() {
    Kranprojekt p = projekt();
    Krandatenseite s = seitenwerte();
    krandatenleeren(p, s);
    projektzurück(p);
    seitesetzen(s);
    Frame_Krandaten->hide();
    f_.tastenreihe(2)->show();
}

// Returns true when the page has closed; each refusal leaves it open. The order is check, save,
// write the values back, then kopieredbdateien; an unchanged page skips straight to closing.
bool Kranseite::übernehmen() {
    bool gespeichert = false;
    // A text the leave check has not met (the focus never left its box) is met here.
    if (eingaben_.abgewiesen()) return false;
    if (f_.z.change) {
        Kranprojekt p = projekt();
        Krandatenseite s = seitenwerte();
        const auto caption = [](const QLabel* l) { return st(l->text()); };
        // The captions are taken from the labels because kranseitestart renames them by crane
        // type, so the check can name a field as the person sees it. Their order is that of
        // Prüftexte.
        const Prüftexte texte{caption(Kranlabel2_0), caption(Kranlabel7),  caption(Kranlabel9),
                              caption(Kranlabel15),  caption(Kranlabel16), caption(Kranlabel17),
                              caption(KranLabel18),  caption(Kranlabel20)};
        project::Basisdaten basis;
        const float tragfähigkeit =
            project::basisdatenlesen(f_.z.pathakt / "Basisdaten", basis, project::einträgerformat)
                    .ok()
                ? core::textzuzahl(basis.wert[0])
                : f_.z.tragfähigkeit;
        const Krandatenbefund b = krandatenprüfen(
            p, s, kopftrordner(), texte, common::textzuzahl(Spannweite->text()), tragfähigkeit);
        for (const Krandatenmeldung& m : b.meldungen) {
            if (m.text.empty())
                meldung(m.nummer);
            else
                common::messagemittextausgeben(m.nummer, m.text);
        }
        // Written before the refusal below, so a failed check can also take back the done mark
        // with 0; without a value the entry stays as it is.
        if (b.eintrag2) f_.fertigvektorout(2, *b.eintrag2 ? -1 : 0);
        // A refused accept leaves the page as the person left it.
        if (!b.ok) {
            const auto& z = b.fehlerzelle;
            // A faulty grid cell has precedence over an empty box; with neither,
            // fokusnachabweisung gets a null pointer and the accept button.
            if (z.gitter >= 0)
                massenzellefokussieren(*zelleneditor_, z.gitter, z.zeile, z.spalte);
            else
                project::fokusnachabweisung(b.leeresfeld >= 0 ? Krandaten[b.leeresfeld] : nullptr,
                                            f_.Übernehmen);
            return false;
        }
        // The guide kind stored so far decides whether the crane-wheel file still fits.
        Kranprojekt q = projekt();
        Krandatenseite gespeicherte;
        krandatenset(q, gespeicherte);
        spurkränzevorher_ = gespeicherte.Führungsoption[0];
        if (!krandatenspeichern(p, s, heute())) {
            common::messagemittextausgeben(102, krandatenpfad(f_.z.pathakt).string());
            f_.Übernehmen->setFocus();
            return false;
        }
        projektzurück(p);
        seitesetzen(s);
        kranseiteverlassen();
        if (!f_.kopieredbdateien()) return false;
        gespeichert = true;
    }
    f_.tastenreihe(2)->show();
    f_.tastedown->hide();
    Frame_Krandaten->hide();
    // gespeichert is false when nothing was edited, in which case the stored guide kind was not
    // read in this call.
    ereignisse.kranradabgleich(gespeichert, spurkränzevorher_, Führungsoption[0]->isChecked());
    return true;
}

}  // namespace torvel::solo
