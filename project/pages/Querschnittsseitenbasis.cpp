/*
 * Creates the widgets the cross-section pages share, finds them again by name and index, and
 * fills, reads, resets and hides them. The row builders add controls to the window;
 * steuerelementesuchen then stores pointers to them, and the methods working through these
 * pointers need it to have run. The profile lists in Combo1 are used by listenfüllen but not
 * looked up here, so they have to be set before it. Edits pass through the window's change flag:
 * eingabegeändert raises it and seiteverlassen refuses to leave while it is up.
 */
#include "project/pages/Querschnittsseitenbasis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Bereichsbefund.h"
#include "common/Programmumgebung.h"
#include "core/Zahlbereich.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "project/pages/Projektfenster.h"
#include "project/pages/Seitenhilfen.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::project {

using platform::ControlKind;

// After wählen(liste, "X") on a list without an entry "X" the index is -1 and this returns "X", so
// a value the list doesn't know still comes back unchanged.
std::string Querschnittsseitenbasis::text(const QComboBox* liste) {
    return st(liste->currentIndex() < 0 ? liste->placeholderText() : liste->currentText());
}

std::string Querschnittsseitenbasis::text(const QLineEdit* feld) { return st(feld->text()); }

// findText gives -1 for an unknown text, and setting that index deselects. The blocker keeps
// either change from reaching the page's handlers, so showing a stored value does not count as an
// edit.
void Querschnittsseitenbasis::wählen(QComboBox* liste, const std::string& t) {
    const QSignalBlocker sperre(liste);
    const int i = liste->findText(qs(t));
    liste->setCurrentIndex(i);
    if (i < 0) liste->setPlaceholderText(qs(t));
}

void Querschnittsseitenbasis::zeigen(std::initializer_list<QWidget*> controls, bool sichtbar) {
    for (QWidget* w : controls) w->setVisible(sichtbar);
}

// The two flags serve different ends: change holds the page open in seiteverlassen, while
// querschnittgerechnet withdraws the computed section values.
void Querschnittsseitenbasis::eingabegeändert() {
    fenster_.z.change = true;
    querschnittgerechnet = false;
}

// The ten controls of a row carry the row number r as their index, by which steuerelementesuchen
// finds them. With oben = 300, row 2 starts at 300 + 2 * 330 = 960; boxes 315 high leave 15 twips
// between rows. Labels sit 30 lower because (315 - 255) / 2 = 30 centres them on their box.
void Querschnittsseitenbasis::steifenzeilenanlegen(const Steifenform& form) {
    using K = ControlKind;
    const char* orte[] = {"Steg unter Schiene", "Steg gegenüber", "Steg unter Schiene",
                          "Steg gegenüber", "Mitte OG"};
    const char* namen[] = {form.st1, "St2: HB", "St3: HB", "St4: HB", "St5:"};
    for (int r = 0; r < 5; ++r) {
        const int y = form.oben + r * 330;
        fenster_.addControls({
            {K::Label, "Stegtext1", FT, orte[r], 120, y + 30, 2000, lh, r},
            {K::Label, "Stegtext2", FT, namen[r], 2200, y + 30, 900, lh, r},
            {K::TextBox, "Stort", FT, r == 4 ? form.stort5 : "", 3150, y, 650, bh, r},
            {K::Label, "Stegtext3", FT, r == 4 ? "%BO" : "%HS", 3850, y + 30, 550, lh, r},
            {K::Label, "Stegtext4", FT, "L1:", 4450, y + 30, 350, lh, r},
            {K::TextBox, "StLang1", FT, "", 4850, y, 650, bh, r},
            {K::Label, "Stegtext5", FT, "L2:", 5550, y + 30, 350, lh, r},
            {K::TextBox, "StLang2", FT, "", 5950, y, 650, bh, r},
            {K::Label, "Stegtext6", FT, "t:", 6650, y + 30, 250, lh, r},
            {K::TextBox, "StDick", FT, "", 6950, y, 650, bh, r},
        });
    }
}

// spalte has to be 0 to 3 and zeile 0 to 4; both are used as indices without a check. The captions
// are read from the labels on the page, so the message follows the language shown there.
common::Regelbefund Querschnittsseitenbasis::steifenbefund(int spalte, int zeile) const {
    // Position more than 2 and less than 98 %, L1 more than 1, L2 at least 0, t at least 1.
    static const core::Zahlbereich bereiche[4] = {{2, 98, true, true, true, true},
                                                  {1, 0, true, false, true},
                                                  {0, 0, true, false},
                                                  {1, 0, true, false}};
    const auto s = static_cast<std::size_t>(spalte), r = static_cast<std::size_t>(zeile);
    // "St2: HB" has its colon at position 3 and becomes "St2". A caption without a colon gives -1
    // and stays whole.
    QString reihe = Stegtext[2][r]->text().trimmed();
    if (const int doppelpunkt = reihe.indexOf(':'); doppelpunkt > 0) reihe.truncate(doppelpunkt);
    // The position's column has its unit beside it; the others a caption before.
    const QString spaltentext = Stegtext[spalte == 0 ? 3 : spalte + 3][r]->text().trimmed();
    // Columns 1 to 3 are named by Stegtext4 to Stegtext6, hence spalte + 3. Column 0 is named by
    // its row alone, and its unit goes into the range text instead.
    const QString name = spalte == 0 ? reihe : reihe + " " + spaltentext;
    return common::bereichsbefund(
        2, name, core::bereichstext(bereiche[s], spalte == 0 ? st(spaltentext) : std::string()));
}

// Both parts put their boxes into one index range of hwert: 0 to 4 for the profile, 7 to 11 for
// the lower part. Numbers 5 and 6 get no box here.
void Querschnittsseitenbasis::profilzeilenanlegen(const char* labelname) {
    using K = ControlKind;
    const char* hnamen[] = {"H =", "B =", "S =", "T =", "R ="};
    for (int i = 0; i < 5; ++i)
        fenster_.addControls({
            {K::Label, labelname, FH, hnamen[i], 120, 1230 + i * 420, 500, lh, i},
            {K::TextBox, "hwert", FH, "", 650, 1200 + i * 420, 900, bh, i},
        });
    // The lower part stands beside the profile row for row: HU, BU, SU, TU, RU.
    const std::pair<int, const char*> unten[] = {
        {8, "HU ="}, {9, "BU ="}, {10, "SU ="}, {11, "TU ="}, {7, "RU ="}};
    // k sets only the place, the pair's number sets the index. RU stands last at 280 + 4 * 420 =
    // 1960 but has index 7, so hwert must not be read as if it followed the rows on show.
    for (int k = 0; k < 5; ++k)
        fenster_.addControls({
            {K::Label, labelname, FUG, unten[k].second, 100, 310 + k * 420, 600, lh,
             unten[k].first},
            {K::TextBox, "hwert", FUG, "", 750, 280 + k * 420, 900, bh, unten[k].first},
        });
}

// The names here must match those used when the controls were laid out. Methods such as
// steifenleeren use the stored pointers without a null test.
void Querschnittsseitenbasis::steuerelementesuchen() {
    platform::Form& f = fenster_;
    Frame_Querschnittsdaten = f.findControl(FQ);
    Frame_Querschnittsdaten_1 = f.findControl(Q1);
    Frame_Schienendaten = f.findControl(FR);
    Frame_Steifendaten = f.findControl(FT);
    Frame_Schottdaten = f.findControl(FS);
    Frame_Hprofil = f.findControl(FH);
    FrameUG = f.findControl(FUG);
    Querschnitt = f.control<QComboBox>("Querschnitt");
    ASchiene = f.control<QComboBox>("ASchiene");
    ComboUG = f.control<QComboBox>("ComboUG");
    Trägername = f.control<QLineEdit>("Trägername");
    Typ = f.control<QLineEdit>("Typ");
    GammasmUG = f.control<QLineEdit>("GammasmUG");
    LabelTrägername = f.control<QLabel>("LabelTrägername");
    GammasmLabel1 = f.control<QLabel>("GammasmLabel1");
    // "g" in the Symbol font: the Greek letter gamma.
    GammasmLabel1->setText(QString::fromStdString(platform::symbolToGreek("g")));
    gammasmLabel2 = f.control<QLabel>("gammasmLabel2");
    Picture1 = f.control<platform::PictureBox>("Picture1");
    CheckParallelflansch = f.control<QCheckBox>("CheckParallelflansch");
    HUGCheck = f.control<QCheckBox>("HUGCheck");
    // The captions count from 1, so Stegtext[0] stays filled with null pointers.
    for (int r = 0; r < 5; ++r) {
        Stort[r] = f.control<QLineEdit>("Stort", r);
        StLang1[r] = f.control<QLineEdit>("StLang1", r);
        StLang2[r] = f.control<QLineEdit>("StLang2", r);
        StDick[r] = f.control<QLineEdit>("StDick", r);
        for (int s = 1; s <= 6; ++s)
            Stegtext[s][r] = f.control<QLabel>("Stegtext" + std::to_string(s), r);
    }
}

// Entries are appended without clearing, so a second call would double them.
void Querschnittsseitenbasis::listenfüllen(int ipe) {
    for (const std::string& t : schienentypen) ASchiene->addItem(qs(t));
    for (const char* t : zgüten) ComboUG->addItem(t);
    // A combo box can select its first item by itself while it is being filled; setting -1
    // afterwards makes these lists start without a choice.
    const auto füllen = [](QComboBox* liste, const char* erste, const std::vector<std::string>& t) {
        liste->addItem(erste);
        for (const std::string& e : t) liste->addItem(qs(e));
        liste->setCurrentIndex(-1);
    };
    füllen(Combo1[0], "", profilserien);
    füllen(Combo1[1], "", hprofilgrößen);
    füllen(Combo1[ipe], " ", ipegrößen);
    füllen(Combo1[2], "", hprofilserien);
    füllen(Combo1[3], "", hprofilgrößen);
    Combo1[ipe]->hide();
}

// The file is read once for all lists. An earlier choice is lost with clear, so a stored steel has
// to be set again afterwards, for instance through wählen. If no steel is read, the lists end up
// empty and without a choice.
void Querschnittsseitenbasis::werkstofflistenfüllen(const std::filesystem::path& pathdbmaterial,
                                                    std::span<QComboBox* const> listen) {
    const std::vector<QString> namen = werkstoffliste(pathdbmaterial);
    for (QComboBox* liste : listen) {
        const QSignalBlocker sperre(liste);
        liste->clear();
        for (const QString& t : namen) liste->addItem(t);
        liste->setCurrentIndex(namen.empty() ? -1 : 0);
    }
}

// Until an entry is chosen, text(Querschnitt) returns this caption and not an empty string, which
// callers have to allow for.
void Querschnittsseitenbasis::querschnittslisteleeren() {
    const QSignalBlocker sperre(Querschnitt);
    Querschnitt->clear();
    Querschnitt->setPlaceholderText(fenster_.tastenreihe(5)->text());
    Querschnitt->setCurrentIndex(-1);
}

// Signals are not blocked here: a box that held text reports the change when it is cleared.
void Querschnittsseitenbasis::steifenleeren() {
    for (int r = 0; r < 5; ++r)
        for (QLineEdit* feld : {Stort[r], StLang1[r], StLang2[r], StDick[r]}) feld->clear();
}

void Querschnittsseitenbasis::steifenverbergen() {
    for (int r = 0; r < 5; ++r) zeigen({Stort[r], StLang1[r], StLang2[r], StDick[r]}, false);
}

// The check comes before anything is hidden, so a refused exit leaves the page as it was, with the
// focus on the accept button. The caller has to stop its page change on false.
bool Querschnittsseitenbasis::seiteverlassen(std::initializer_list<QWidget*> frames) {
    Projektzustand& z = fenster_.z;
    if (z.change) {
        common::messageausgeben(9);
        fenster_.Übernehmen->setFocus();
        return false;
    }
    zeigen({Frame_Querschnittsdaten, fenster_.Frame_Übernahme, fenster_.Ansichtstaste}, false);
    zeigen(frames, false);
    // Both marks are reset only when the page is really left.
    z.mausclick = false;
    z.einleszustand = false;
    return true;
}

}  // namespace torvel::project
