#pragma once
// The controls of a connection page as both project programs lay them out (frame
// "Frame_Anschluss": variants A to D, bolt rows or directions, nut or thread, pairs, preload,
// hole coordinates, welds, bolt lists, sketches and the dimension grid), with the events they
// share. A program's page derives from it and adds its entry, checks and file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "project/pages/Anschlusseingaben.h"
#include "project/pages/Rahmenseite.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Form;
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::project {

class Hauptfenster;
class Projektfenster;
struct Anschlusslesung;
struct KtAnschluss;
struct Projektzustand;

// Where the programs' pages differ in their controls.
struct Anschlussseitenform {
    int rahmenbreite = 13400, rahmenhöhe = 8400;
    // The check box "nureineSpalte" (one column of pairs).
    int eineSpalteLinks = 3500, eineSpalteOben = 3500;
    // The frame of the welded variant, laid over the bolt inputs below its top.
    int geschweißtBreite = 8600, geschweißtHöhe = 600;
    // The count m and the weld material hidden until the layout shows them.
    bool mundmaterialverborgen = false;
    // A key on a bolt list marks the page changed.
    bool listentasteändert = false;
    // The bolt-length column "BLm" takes the standard width and the frame grows with the grid;
    // else it takes the width of the column it moves aside and only the grid grows.
    bool blmstandardbreite = false;
    // The coordinate grid ends before the sketch beside it; else before the frame's edge.
    bool lochgitterbisskizze = true;
    // Leaving the page also ends a mouse entry and the reading state of the main window.
    bool verlassenbeendeteingabe = true;
    // Emptying the page also hides the second column's grid and empties the web weld.
    bool leerenganz = false;
    // The program's limits for the connection check.
    Anschlussregeln regeln = zweiträgerregeln;
};

class Anschlussseitenbasis : public Rahmenseite {
  public:
    Anschlussseitenbasis(Projektfenster& fenster, const Anschlussseitenform& form);
    ~Anschlussseitenbasis() override;

    // Rahmenseite: an accept with edits checks and writes the connection file and sets
    // status entry 4; accept and discard close the page.
    bool übernehmen() override;
    void verwerfen() override;
    // False after message 9 while the page holds edits; else the page and its buttons hidden.
    bool verlassen() override;
    // The page emptied, its edits gone.
    void leereanschlussdaten();
    // Both checks as accept and view run them, the hole coordinates shown sorted; false after
    // their message.
    bool prüfen();
    // Ziel 0 writes the connection file and empties the page, 1 its view copy; false after
    // message 102, the old file and the page kept.
    virtual bool anschlussschreiben(int16_t ziel) = 0;

    // Events the page handles.
    virtual void AnschlussOption1_Click(int i) = 0;
    // Bolt rows (0) or bolt length (1): the length input and the dimension grid's "BLm"
    // column come and go with it.
    void Schraubenoption_Click(int i);
    virtual void Schraubenrichtungsoption_Click(int i) = 0;
    virtual void SchraubOption_Click(int i) = 0;
    virtual void Anschlussdaten_GotFocus(int i);
    virtual void Anschlussdaten_KeyUp(int i, int keyCode);
    virtual void Anschlussdaten_LostFocus(int i);
    virtual void AnschlussCombo1_Click(int i);
    virtual void Anschlusscombo_Click();

    // Modus 1: the record chosen in Anschlusscombo; 2: the project's connection file.
    virtual void anschlussdatenlesen(int16_t modus) = 0;
    // The end carriage's connection type (1: laid out by direction).
    virtual int16_t anschlusstyp() const = 0;
    // The preload limit from the bolt size and grade.
    void rechnevorspannung();
    // The coordinate grid laid out for n pairs.
    void setzeschraubentabelle(int n);
    // The page as the checks, the bolt values and the writer read it.
    project::Anschlussseite seitenwerte() const;

    int16_t variante() const;  // index of the chosen variant option, 0 for none
    int16_t richtung() const;  // 0 bolt rows; laid out by direction: 1 Y, 2 X
    bool gewinde() const;
    bool zweiSpalten() const;
    // Column of "Tc" in the dimension grid; -1 when there is none.
    int tcspalte() const;

    // The text of the lists when they got the focus or a key.
    std::string textsave;

    QWidget *Frame_Anschluss = nullptr, *Frame_Schraubenreihen = nullptr,
            *Frame_Schraubenrichtung = nullptr, *Frame_Mutter = nullptr,
            *Frame_KTAgeschweißt = nullptr;
    std::array<QRadioButton*, 5> AnschlussOption1{};  // 1 to 4
    std::array<QRadioButton*, 2> Schraubenoption{};
    std::array<QRadioButton*, 3> Schraubenrichtungsoption{};  // 1 and 2
    std::array<QRadioButton*, 2> SchraubOption{};
    std::array<QLineEdit*, 9> Anschlussdaten{};  // 0 to 5, 7, 8
    std::array<QLabel*, 13> Anschlusslabel{};
    std::array<QCheckBox*, 5> AnschlussdatenCheck{};
    std::array<QComboBox*, 5> AnschlussCombo1{};
    QComboBox* Anschlusscombo = nullptr;
    QLabel *anschlussnahtlabel = nullptr, *Verschraubungslabel = nullptr;
    platform::Grid *Flexgrid6 = nullptr, *Flexgrid7 = nullptr, *Flexgrid8 = nullptr;
    platform::PictureBox *Picture3 = nullptr, *Picture4 = nullptr;
    QPushButton* InfoCommand8 = nullptr;

    // The coordinate cells of the second column, m of them, under the first.
    void setzeschraubentabelle2(int m);

  protected:
    // The message of a failed check.
    virtual void befundmelden(const Anschlussbefund& b);
    // The dimension grid's column heads, every column of the standard width.
    void maßkopfsetzen(const std::vector<std::string>& köpfe);
    // The "Tc" column narrowed to nothing (its cell "0") or given its width again.
    void tcverbergen(bool verbergen);
    // The dimension grid made wider by that many twips (narrower when negative); the frame and
    // the window widen to hold it.
    void maßgitterverbreitern(int twips);
    // The connection file's contents both programs write alike; löcher2 takes the second
    // column of pairs.
    project::KtAnschluss dateigrundinhalt(bool löcher2) const;
    // The editor and date of a connection file's record in the main window (for a record
    // taken from the database, whose file the page's Accept writes, the person and today);
    // true when its variant code was read too.
    bool kopffüllen(const project::Anschlusslesung& l, bool datenbanksatz);
    // The welds of a connection file with their full-penetration checks.
    void nähtefüllen(const project::KtAnschluss& a);
    // The welds, the preload and its limit of a connection file as far as they were read;
    // true when its flags were read too.
    bool nahtundvorspannungfüllen(const project::Anschlusslesung& l);
    // The count of pairs and the hole coordinates of a connection file in the grids.
    void löcherfüllen(const project::KtAnschluss& a);
    // The hole coordinates as the check sorted them.
    void löcherzeigen(const project::Anschlussseite& s);
    // The bolt lists from groups 5 to 9 of the combo file, once, none chosen.
    void listenfüllen();
    // Inputs moved right of their labels as the language sets them.
    void beschriftungenplatzieren();
    // The frame holds both drawings at their full size: where a wide screen has not widened it,
    // it widens, and a shown window with it.
    void bilderplatzieren();
    void fokus(QWidget* w);

  private:
    // The frame widened to that many twips where it is narrower; a shown window widens with it.
    void rahmenverbreitern(int breite);
    // The number boxes with their limits, for the check before the page is written.
    void zahlfeldereintragen();
    // The hole coordinates of count i (0 n, 1 m) as its grid shows them; none while it is hidden.
    std::vector<std::string> lochreihe(int i) const;
    // A refused count: its own value back, with its grid and the coordinates it held when the box
    // was entered.
    void anzahlzurück(int i);
    // The message m's own limits give (a whole number above 0), 0 when they take it.
    int16_t mmeldung(float m) const;
    // Whether m lies above the count n shown.
    bool mübern(float m) const;
    // m holds its own value, which its own limits take, above an n lowered since: the pair is
    // refused, not what m holds.
    bool nurpaarabgewiesen() const;
    // The weld sizes: flange, web and web connection.
    static bool nahtfeld(int i);
    // 0 for a weld size the page takes, else the message that refuses it.
    int16_t nahtmeldung(int i, float a) const;

    void steuerelementeanlegen(const Anschlussseitenform& form);
    void ereignisseverbinden(const Anschlussseitenform& form);

    platform::Form& fenster_;
    Hauptfenster& haupt_;
    Projektfenster& projektfenster_;
    Projektzustand& zustand_;
    const bool blmstandardbreite_, lochgitterbisskizze_, verlassenbeendeteingabe_, leerenganz_;
    const Anschlussregeln regeln_;
    common::Eingabeliste eingaben_;
    bool listengefüllt_ = false;
    std::array<std::vector<std::string>, 2> löchervorher_;
};

}  // namespace torvel::project
