/*
 * Takes the section of an end member either as a rolled profile or as four plate sizes, and stores
 * it with its computed section values. The two ways exclude each other: a press in the grid drops
 * the profile, and choosing a profile empties the cells. The family list decides which way
 * applies, so checking and saving ask familie() first. füllt_ keeps the list handler quiet while
 * starten puts a stored file on the page.
 */
#include "duo/pages/Endstabseite.h"

#include <QComboBox>
#include <QLabel>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "duo/compute/stabquerschnitt/Stabquerschnitt.h"
#include "duo/report/Stabskizzen.h"
#include "platform/Control.h"
#include "platform/Drawing.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/pages/Zelleneditor.h"
#include "statics/Profiltabellen.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// Four columns of 1500 make 6000, which fits the grid's width of 6010.
constexpr int spaltenbreite = 1500;

// The first entry is the blank one. The index goes to -1 at the end because a combo box selects
// its first item by itself when it is filled.
void füllen(QComboBox* liste, const std::string& erster, const std::vector<std::string>& texte) {
    liste->addItem(QString::fromStdString(erster));
    for (const std::string& text : texte) liste->addItem(QString::fromStdString(text));
    liste->setCurrentIndex(-1);
}

// Chooses the entry with that text; a text the list lacks leaves it without a choice.
void wählen(QComboBox* liste, const std::string& text) {
    liste->setCurrentIndex(liste->findText(QString::fromStdString(text)));
}

std::string text(const QComboBox* liste) { return liste->currentText().toStdString(); }

// Spaces count as empty because the IPE list begins with a single space.
bool leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

Endstabseite::Endstabseite(ZProjekt& f) : Stabseite(f, 56, Stabdateiart::Endstab, "Endstab") {
    f.addControls({
        {ControlKind::BorderlessFrame, "Frame_Endstabdaten", "", "", 120, 840, 12100, 5500},
        {ControlKind::Label, "Abmessungslabel", "Frame_Endstabdaten", "H-Prof.", 240, 300, 1000,
         285, 27},
        {ControlKind::DropDownList, "Combo1", "Frame_Endstabdaten", "", 1300, 240, 1100, 315, 6},
        {ControlKind::DropDownList, "Combo1", "Frame_Endstabdaten", "", 2500, 240, 1100, 315, 7},
        {ControlKind::DropDownList, "Combo1", "Frame_Endstabdaten", "", 2500, 240, 1100, 315, 9},
        {ControlKind::Label, "Label5", "Frame_Endstabdaten", "Längen (mm)", 240, 840, 3000, 285, 1},
        {ControlKind::Grid, "Flexgrid", "Frame_Endstabdaten", "", 240, 1140, 6010, 540, 3},
        {ControlKind::PictureBox, "Prinzip3", "Frame_Endstabdaten", "", 240, 1900, 11510, 3460},
    });
    rahmen_ = Frame_Endstabdaten = f.findControl("Frame_Endstabdaten");
    Frame_Endstabdaten->hide();
    Combo1_6 = f.control<QComboBox>("Combo1", 6);
    Combo1_7 = f.control<QComboBox>("Combo1", 7);
    Combo1_9 = f.control<QComboBox>("Combo1", 9);
    füllen(Combo1_6, "", project::profilserien);
    füllen(Combo1_7, "", project::hprofilgrößen);
    füllen(Combo1_9, " ", project::ipegrößen);
    Combo1_9->hide();
    // The handlers are connected after the lists are filled, so that filling them cannot count as
    // a choice.
    for (int i : {6, 7, 9})
        f.connectEvents(f.control<QComboBox>("Combo1", i),
                        {.click = [this, i] { Combo1_Click(i); }});
    Flexgrid3 = f.control<platform::Grid>("Flexgrid", 3);
    Flexgrid3->setRows(2);
    // One data row: the grid shows it whole, without scroll bars, and a cell taken up never
    // scrolls the first column out of view.
    Flexgrid3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flexgrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flexgrid3->setAutoScroll(false);
    Flexgrid3->setFixedCols(0);
    // This column order, ts, tg, H, B, is also the order of the stored fields and of the values
    // passed to kastenprüfen and kastenquerschnitt.
    Flexgrid3->setFormatString("ts|tg|H|B");
    Prinzip3 = f.control<platform::PictureBox>("Prinzip3");
    // A press in the grid drops the profile: the box and a profile exclude each other.
    editor_.gitteranmelden(Flexgrid3, 3, {.mausdruck = [this] {
                               Combo1_6->setCurrentIndex(-1);
                               Combo1_7->setCurrentIndex(-1);
                           }});
}

std::string Endstabseite::familie() const { return text(Combo1_6); }

// The family picks the list that counts, so it must be set before a size is read or chosen.
// Without a family the answer is Combo1_7.
QComboBox* Endstabseite::größenliste() const { return familie() == "IPE" ? Combo1_9 : Combo1_7; }

std::optional<std::array<std::string, 5>> Endstabseite::profil() const {
    return project::profillesen(f_.z.pathtext, familie(), text(größenliste()));
}

void Endstabseite::zellenleeren() {
    for (int spalte = 0; spalte < 4; ++spalte) Flexgrid3->setTextMatrix(1, spalte, "");
}

void Endstabseite::starten() {
    kopfsetzen();
    if (const std::optional<Stabdatei> inhalt = dateiladen()) {
        // Without this flag Combo1_Click could take the loaded values for an entry, set change and
        // empty the cells again.
        füllt_ = true;
        // art 0 holds the four plate sizes; otherwise field 0 is the family and field 1 the size.
        // The family is chosen first because größenliste() depends on it.
        if (inhalt->art == 0) {
            for (int spalte = 0; spalte < 4; ++spalte)
                Flexgrid3->setTextMatrix(1, spalte, inhalt->feld[static_cast<std::size_t>(spalte)]);
        } else {
            wählen(Combo1_6, inhalt->feld[0]);
            const bool ipe = familie() == "IPE";
            wählen(größenliste(), inhalt->feld[1]);
            Combo1_9->setVisible(ipe);
            Combo1_7->setVisible(!ipe);
        }
        füllt_ = false;
    }
    rahmenzeigen();
    f_.picturename = Prinzip3;
    common::bildzielsetzen(f_);
    common::ausgabe().Cls();
    Zeichneendstab(0);
    for (int spalte = 0; spalte < 4; ++spalte) Flexgrid3->setColWidth(spalte, spaltenbreite);
    // The two size lists share one place and take turns there, so their tops must agree.
    platform::Control(Combo1_9).setTop(platform::Control(Combo1_7).top());
}

void Endstabseite::Combo1_Click(int index) {
    if (füllt_) return;
    f_.z.change = true;
    // Without a family a size has no meaning, so both size lists are cleared. The cells stay,
    // because the plate sizes now apply.
    if (familie().empty()) {
        Combo1_7->setCurrentIndex(-1);
        Combo1_9->setCurrentIndex(-1);
        return;
    }
    // A new family brings its own list, and the old size must not be carried over into it.
    if (index == 6) {
        const bool ipe = familie() == "IPE";
        Combo1_9->setVisible(ipe);
        Combo1_7->setVisible(!ipe);
        größenliste()->setCurrentIndex(-1);
    }
    zellenleeren();
}

bool Endstabseite::prüfen() {
    if (!familie().empty()) {
        // A size the family's table lacks (the blank first IPE entry) is no size either.
        if (leer(text(größenliste())) || !profil()) {
            common::messageausgeben(21);
            return false;
        }
        return true;
    }
    // An untouched page gets the same message 21 as a missing size, before the cells are checked
    // one by one.
    bool alleleer = true;
    for (int spalte = 0; spalte < 4; ++spalte)
        alleleer = alleleer && Flexgrid3->TextMatrix(1, spalte).empty();
    if (alleleer) {
        common::messageausgeben(21);
        return false;
    }
    std::array<float, 4> wert{};
    if (!zellenprüfen(3, 4, wert)) return false;
    const auto [ts, tg, H, B] = wert;
    return kastenprüfen(3, ts, tg, H, B);
}

bool Endstabseite::speichern() {
    Stabdatei inhalt = neuedatei();
    const std::string größe = text(größenliste());
    // A profile needs both family and size; otherwise the cells are read. prüfen has to come
    // first, as it refuses a family without a size.
    if (!familie().empty() && !größe.empty()) {
        const auto p = profil();
        if (!p) return false;
        inhalt.art = 1;
        // Besides family and size, the first two texts of the profile's table row are stored; the
        // section values are computed from all five.
        inhalt.feld = {familie(), größe, (*p)[0], (*p)[1]};
        const auto zahl = [&](std::size_t i) { return double{core::textzuzahl((*p)[i])}; };
        inhalt.werte = walzprofilquerschnitt(zahl(0), zahl(1), zahl(2), zahl(3), zahl(4));
    } else {
        std::array<double, 4> wert{};
        for (int spalte = 0; spalte < 4; ++spalte) {
            inhalt.feld[static_cast<std::size_t>(spalte)] = Flexgrid3->TextMatrix(1, spalte);
            wert[static_cast<std::size_t>(spalte)] =
                core::textzuzahl(inhalt.feld[static_cast<std::size_t>(spalte)]);
        }
        const auto werte = kastenquerschnitt(wert[0], wert[1], wert[2], wert[3]);
        // Without section values nothing is written, so the stored file stays as it was.
        if (!werte) return false;
        inhalt.werte = *werte;
    }
    return schreiben(inhalt);
}

void Endstabseite::verwerfen() {
    Stabseite::verwerfen();
    std::error_code fehler;
    // The base class goes first. If change is still set afterwards, or there is no file, nothing
    // is removed and the entries stay.
    if (f_.z.change || !fs::is_regular_file(datei(), fehler)) return;
    fs::remove(datei(), fehler);
    // Cells and lists are cleared along with the file, so the page does not show a member that is
    // no longer stored.
    zellenleeren();
    Combo1_6->setCurrentIndex(-1);
    Combo1_7->setCurrentIndex(-1);
    f_.fertigvektorout(7, 0);
}

}  // namespace torvel::duo
