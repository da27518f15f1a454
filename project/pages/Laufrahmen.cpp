/*
 * Runs the optimiser over the section forms one case at a time and gathers the results in rows,
 * from which the user views or takes over one. laufrahmenanlegen must build the controls first,
 * then laufanlegen makes the run that fallstarten starts. From there a timer polls the run; when a
 * result arrives, ergebnislesen stops the timer, fills the row in zeilen_ and on screen, and asks
 * the derived page through fallfolgt and nächsterfall for the next case. The checked option and
 * the code stored in its row decide what the view and take-over buttons act on.
 */
#include "project/pages/Laufrahmen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Combodatei.h"
#include "core/Girderkopf.h"
#include "core/NumberFormat.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "project/files/Regeldateien.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

constexpr const char* FO2 = "Frame_Optimierung2";
constexpr int lh = 255;
// Row r is created at 1560 + r * 420 twips, so row 0 stands at 1560 and row 8 at 4920.
// zeilenordnen uses the same figures with the number of rows shown so far in place of r.
constexpr int zeilenanfang = 1560, zeilenhöhe = 420;

// A row's option unchecked and hidden; the others of the frame keep their state.
void optionverbergen(QRadioButton* o) {
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // the call and restored afterwards.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
    o->hide();
}

}  // namespace

bool formenlesen(std::initializer_list<QComboBox*> listen, const fs::path& datei,
                 const std::function<bool(int)>& nimm) {
    const auto einträge = core::combodateilesen(datei);
    if (!einträge) return false;
    for (const core::Comboeintrag& e : *einträge)
        if (e.liste == 1 && nimm(e.nummer))
            for (QComboBox* liste : listen) {
                // The first entry added to an empty combo box becomes the current one and would
                // signal a change; the blocker keeps handlers quiet during the filling.
                const QSignalBlocker sperre(liste);
                liste->addItem(qs(e.text), e.nummer);
            }
    return true;
}

void optimierungslistefüllen(QListWidget& liste, const QString& kopf, const QComboBox& formen,
                             const fs::path& pathopt) {
    liste.hide();
    liste.clear();
    liste.addItem(kopf);
    int höhe = 10;
    for (int i = 0; i < formen.count(); ++i) {
        // The item data holds the form's code, from which the path of the rule file is built. A
        // path that cannot be checked counts as missing and throws nothing.
        std::error_code ec;
        if (!fs::is_regular_file(
                regelwertepfad(pathopt, static_cast<int16_t>(formen.itemData(i).toInt())), ec))
            continue;
        liste.addItem(formen.itemText(i));
        höhe += 400;
    }
    liste.resize(liste.width(), platform::twipsToPixels(höhe));
}

// zeilen_ gets its size here once. It has to equal the number of row controls laufrahmenanlegen
// makes from v_.zeilen, because one index r serves the records and the controls.
Laufrahmen::Laufrahmen(platform::Form& fenster, Hauptfenster& haupt, Laufvariante v)
    : fenster_(fenster),
      haupt_(haupt),
      z_(haupt.zustand()),
      v_(v),
      zeilen_(static_cast<std::size_t>(v.zeilen)) {}

Laufrahmen::~Laufrahmen() = default;

void Laufrahmen::laufrahmenanlegen(const char* container, QComboBox* formen) {
    using K = ControlKind;
    formen_ = formen;
    seite_ = fenster_.findControl(container);
    fenster_.addControls({
        {K::BorderlessFrame, FO2, container, "", 0, 0, 13335, 8600},
        {K::Label, "OptimierungsLabel", FO2, "optimiere", 600, 240, 6100, lh, 0},
        {K::TextBox, "progressbar3", FO2, "", 600, 600, 6100, 300},
        {K::TextBox, "Progressbar4", FO2, "", 650, 630, 6000, 240},
        {K::CommandButton, "Optimierungsabbruch", FO2, "Abbruch", 7000, 560, 1600, 375},
        {K::Label, "OptimierungsLabel", FO2, "optergebnis", 600, 1200, 5200, lh, 1},
        {K::Label, "OptimierungsLabel", FO2, "kostenfak", 6000, 1200, 2200, lh, 2},
        {K::CommandButton, "ErgebnisCommand1", FO2, "Ansicht", 8600, zeilenanfang, 1900, 375},
        {K::CommandButton, "ErgebnisCommand2", FO2, "Übernahme", 8600, zeilenanfang + 500, 1900,
         375},
        {K::CommandButton, "ErgebnisCommand3", FO2, "neue opt", 10900, 7900, 1900, 375},
    });
    for (int r = 0; r < v_.zeilen; ++r) {
        const int y = zeilenanfang + r * zeilenhöhe;
        fenster_.addControls({
            {K::OptionButton, "ErgebnisOption", FO2, "", 300, y, 255, lh, r},
            {K::Label, "ergebnislabel", FO2, "ergebnis", 600, y, 5200, lh, r},
            {K::Label, "kostenlabel", FO2, "kosten", 6000, y, 2200, lh, r},
        });
    }
    // The lookups go by control name and index, so they come after addControls. Pushing in index
    // order makes the position in each vector equal to the control's index.
    Frame_Optimierung2 = fenster_.findControl(FO2);
    progressbar3 = fenster_.control<QLineEdit>("progressbar3");
    Progressbar4 = fenster_.control<QLineEdit>("Progressbar4");
    Optimierungsabbruch = fenster_.control<QPushButton>("Optimierungsabbruch");
    ErgebnisCommand1 = fenster_.control<QPushButton>("ErgebnisCommand1");
    ErgebnisCommand2 = fenster_.control<QPushButton>("ErgebnisCommand2");
    ErgebnisCommand3 = fenster_.control<QPushButton>("ErgebnisCommand3");
    for (int i = 0; i < 3; ++i)
        OptimierungsLabel.push_back(fenster_.control<QLabel>("OptimierungsLabel", i));
    for (int r = 0; r < v_.zeilen; ++r) {
        ErgebnisOption.push_back(fenster_.control<QRadioButton>("ErgebnisOption", r));
        ergebnislabel.push_back(fenster_.control<QLabel>("ergebnislabel", r));
        kostenlabel.push_back(fenster_.control<QLabel>("kostenlabel", r));
        for (QWidget* w :
             std::initializer_list<QWidget*>{ErgebnisOption[r], ergebnislabel[r], kostenlabel[r]})
            w->hide();
        fenster_.connectEvents(ErgebnisOption[r],
                               {.click = [this, r] { ErgebnisOption_Click(r); }});
    }
    for (QLineEdit* balken : {progressbar3, Progressbar4}) {
        balken->setReadOnly(true);
        balken->setFocusPolicy(Qt::NoFocus);
        balken->hide();
    }
    progressbar3->setStyleSheet("background: white");
    Progressbar4->setStyleSheet("background: #000080");
    // Two text boxes form the bar: a dark one that changes its width lies on a white one, and must
    // stay on top to be seen.
    Progressbar4->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame_Optimierung2, Optimierungsabbruch,
                                                      ErgebnisCommand1, ErgebnisCommand2})
        w->hide();
    fenster_.connectEvents(Optimierungsabbruch, {.click = [this] { Optimierungsabbruch_Click(); }});
    fenster_.connectEvents(ErgebnisCommand1, {.click = [this] { ErgebnisCommand1_Click(); }});
    fenster_.connectEvents(ErgebnisCommand2, {.click = [this] { ErgebnisCommand2_Click(); }});
    fenster_.connectEvents(ErgebnisCommand3, {.click = [this] { ErgebnisCommand3_Click(); }});
    // The frame owns the timer, so it goes when the frame does. It stays idle until fallstarten
    // starts it.
    progressTimer1 = new QTimer(Frame_Optimierung2);
    progressTimer1->setInterval(100);
    QObject::connect(progressTimer1, &QTimer::timeout, Frame_Optimierung2,
                     [this] { progressTimer1_Timer(); });
}

void Laufrahmen::laufanlegen(Optimierungsvariante variante) {
    // A tick calls into lauf_, so the watch stops before the run is replaced.
    progressTimer1->stop();
    // Copied before the move into the run, because the optimiser's name is still needed for the
    // start message and the girder file name at the take-over.
    dateien_ = variante;
    lauf_ = std::make_unique<Optimierungslauf>(
        std::move(variante),
        Optimierungslauf::Ordner{z_.pathopt, z_.pathben, z_.path00 / "exefiles"});
}

bool Laufrahmen::beobachtet() const { return progressTimer1->isActive(); }

void Laufrahmen::balkenverbergen() {
    progressbar3->hide();
    Progressbar4->hide();
    Optimierungsabbruch->hide();
}

Optimierungslauf::Start Laufrahmen::fallstarten(int16_t versatz, int ab, bool erster,
                                                std::optional<int> bis) {
    using Start = Optimierungslauf::Start;
    // The bar appears before the start, and each outcome except gestartet hides it again. The
    // failures name the file or program concerned, while vorbei goes back to the caller without a
    // message.
    Optimierungsabbruch->show();
    progressbar3->show();
    Progressbar4->show();
    const Start start = lauf_->starten(versatz, ab, bis);
    switch (start) {
        case Start::gestartet:
            break;
        case Start::vorbei:
            balkenverbergen();
            return start;
        case Start::rückgabealt:
            balkenverbergen();
            common::messagemittextausgeben(v_.rückgabealt, lauf_->rückgabepfad().string());
            return start;
        case Start::übergabefehler:
            balkenverbergen();
            common::messagemittextausgeben(v_.übergabefehler, lauf_->übergabepfad().string());
            return start;
        case Start::startfehler:
            balkenverbergen();
            common::messagemittextausgeben(v_.startfehler,
                                           (z_.path00 / "exefiles" / dateien_.optimierer).string());
            return start;
    }
    // A code that is not in the list gives an empty label. Its run is still watched, but
    // ergebnislesen then writes no row for it.
    const int zeile = formen_->findData(lauf_->code());
    OptimierungsLabel[0]->setText(zeile >= 0 ? formen_->itemText(zeile) : QString());
    OptimierungsLabel[0]->show();
    // The old rows are cleared only after a successful start, so a first case that fails to start
    // leaves the former results in place. Later cases add to the rows already there.
    if (erster) {
        OptimierungsLabel[1]->hide();
        OptimierungsLabel[2]->hide();
        for (int r = 0; r < v_.zeilen; ++r) {
            ergebnislabel[r]->hide();
            kostenlabel[r]->hide();
            optionverbergen(ErgebnisOption[r]);
            zeilen_[static_cast<std::size_t>(r)] = {};
        }
        ErgebnisCommand1->hide();
        ErgebnisCommand2->hide();
    }
    progressTimer1->start();
    Optimierungsabbruch->setFocus();
    return start;
}

// The bar shows activity, not progress: each tick widens it by about 100 twips, and from 5900 on
// it begins again at 100. It is laid out 6000 wide, so the very first tick computes 6100 and drops
// to 100.
void Laufrahmen::progressTimer1_Timer() {
    int breite = platform::pixelsToTwips(Progressbar4->width()) + 100;
    if (breite >= 5900) breite = 100;
    Progressbar4->resize(platform::twipsToPixels(breite), Progressbar4->height());
    if (const auto r = lauf_->beobachten()) ergebnislesen(*r);
}

void Laufrahmen::ergebnislesen(const Rückgabe& r) {
    const auto format = [](float kosten) {
        return core::formatMaskSingle(kosten, "##,##0.00", common::systemZahlenformat());
    };
    // The watch ends with the result; a following case has to start the timer again, as
    // fallstarten does.
    progressTimer1->stop();
    balkenverbergen();
    OptimierungsLabel[0]->hide();
    OptimierungsLabel[1]->show();
    OptimierungsLabel[2]->show();
    // A case's row: its form's place, or without empty rows the next free one (a case run
    // again keeps its row). Past the last row a case has none and the run goes on.
    const int code = lauf_->code();
    const int form = formen_->findData(code);
    // In the fixed layout the list position is the row: the form at position 4 fills row 4 even if
    // rows 0 to 3 have no result.
    int row = form;
    if (lückenlos()) {
        row = zeilevon(code);
        if (row < 0) row = zeilevon(0);
    }
    if (row >= 0 && row < v_.zeilen && form >= 0) {
        Ergebniszeile z = ergebniszeile(st(formen_->itemText(form)), r, format);
        z.code = code;
        std::string grund;
        // nichtbewiesen is asked only about a result that would be offered. Its reason changes the
        // record before it is stored in zeilen_, so the later search for the best row sees the
        // withdrawn state as well.
        if (z.angeboten)
            if (const auto nicht = nichtbewiesen(code)) {
                // As a result without cost: "--", no option.
                grund = *nicht;
                z.angeboten = false;
                z.kosten = 0;
                z.kostentext = "--";
            }
        zeilen_[static_cast<std::size_t>(row)] = z;
        // An empty reason also clears the tip that an earlier run of the same case may have left.
        for (QLabel* l : {ergebnislabel[row], kostenlabel[row]}) l->setToolTip(qs(grund));
        ergebnislabel[row]->setText(qs(z.text));
        ergebnislabel[row]->show();
        kostenlabel[row]->setText(qs(z.kostentext));
        kostenlabel[row]->show();
        // The rows are placed before the option is selected, since ErgebnisOption_Click puts the
        // buttons at the option's current height.
        zeilenordnen();
        // A case run again may still show the option of an earlier, offered result, so it is taken
        // away here.
        if (!grund.empty()) optionverbergen(ErgebnisOption[row]);
        if (z.angeboten) {
            ErgebnisCommand1->show();
            ErgebnisCommand2->show();
            ErgebnisOption[row]->show();
            ErgebnisOption[row]->setChecked(true);
            ErgebnisOption_Click(row);
        }
    }
    // The best row is selected after each result, even while further cases follow. It replaces the
    // selection of the newest row made above, and also one the user made between two results.
    if (fallfolgt()) nächsterfall();
    besteswählen();
}

void Laufrahmen::zeilenordnen() {
    int platz = 0;
    // Only the screen position closes the gaps; the index into zeilen_ and the control vectors
    // stays. With rows 0 and 2 shown, row 2 moves to 1560 + 420 = 1980 twips.
    for (int r = 0; r < v_.zeilen; ++r) {
        if (!zeilen_[static_cast<std::size_t>(r)].gezeigt) continue;
        const int y = platform::twipsToPixels(zeilenanfang + platz++ * zeilenhöhe);
        for (QWidget* w :
             std::initializer_list<QWidget*>{ErgebnisOption[r], ergebnislabel[r], kostenlabel[r]})
            w->move(w->x(), y);
    }
}

void Laufrahmen::besteswählen() {
    if (const auto beste = besterzeile(zeilen_)) {
        const int r = static_cast<int>(*beste);
        ErgebnisOption[r]->setChecked(true);
        ErgebnisOption_Click(r);
    }
}

void Laufrahmen::Optimierungsabbruch_Click() {
    // The watch stops first, so that no tick polls a run that has been ended.
    progressTimer1->stop();
    lauf_->beenden();
    seite_->hide();
    haupt_.seiteabgeschlossen(3);
}

void Laufrahmen::fensterschliessen() {
    progressTimer1->stop();
    lauf_->beenden();
}

void Laufrahmen::ErgebnisOption_Click(int r) {
    const int y = ErgebnisOption[r]->y();
    ErgebnisCommand1->move(ErgebnisCommand1->x(), y);
    // The distance of 500 twips is the one the two buttons have in the layout, so the pair moves
    // as a block beside the chosen row.
    ErgebnisCommand2->move(ErgebnisCommand2->x(), y + platform::twipsToPixels(500));
}

int Laufrahmen::gewählteZeile() const {
    for (int r = 0; r < v_.zeilen; ++r)
        if (ErgebnisOption[r]->isChecked()) return r;
    return -1;
}

// Also called with code 0, which stands for a row without a result; ergebnislesen finds the next
// free row that way.
int Laufrahmen::zeilevon(int code) const {
    const auto z = std::find_if(zeilen_.begin(), zeilen_.end(),
                                [code](const Ergebniszeile& e) { return e.code == code; });
    return z == zeilen_.end() ? -1 : static_cast<int>(z - zeilen_.begin());
}

int Laufrahmen::gewählterCode() const {
    const int r = gewählteZeile();
    // Both no checked option and a checked row without a case give -1, and the view and take-over
    // buttons then do nothing.
    if (r < 0) return -1;
    const int code = zeilen_[static_cast<std::size_t>(r)].code;
    return code > 0 ? code : -1;
}

void Laufrahmen::ErgebnisCommand1_Click() {
    if (const int code = gewählterCode(); code >= 0) ansichtzeigen(code);
}

void Laufrahmen::ErgebnisCommand2_Click() {
    const int code = gewählterCode();
    if (code < 0) return;
    const fs::path ergebnis = ergebnisdatei(code);
    // The old code and name are read before ergebnisübernehmen replaces the girder. If the head or
    // its code is missing or cannot be read, vorigercode stays empty and übernommen receives an
    // empty name.
    const auto kopf = core::girderkopflesen(z_.pathakt / "Girder");
    const auto vorigercode = kopf && kopf->code ? core::girderfeldganz(*kopf->code) : std::nullopt;
    // A girder of another kind gets the page's own name, as an unnamed girder does.
    const std::string vorigername =
        vorigercode && namebleibt(*vorigercode, code) ? trägername() : std::string();
    // A failed take-over names the result file and leaves the page open with its rows, so the user
    // can choose again.
    if (!ergebnisübernehmen(ergebnis, z_.pathakt, dateien_.girderdatei, werkstoffdaten()))
        return common::messagemittextausgeben(v_.übernahmefehler, ergebnis.string());
    übernommen(vorigername);
    Frame_Optimierung2->hide();
    seite_->hide();
    fenster_.control<QPushButton>("tastenreihe", 3)->show();
    z_.mausclick = false;
    z_.einleszustand = false;
}

void Laufrahmen::ErgebnisCommand3_Click() {
    // The rows and their records stay as they are; they are cleared only when fallstarten starts a
    // first case.
    Frame_Optimierung2->hide();
    neueoptimierung();
}

}  // namespace torvel::project
