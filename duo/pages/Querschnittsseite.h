#pragma once
// The cross-section tabs "Querschn1" and "Querschn2": the section type offered for the crane
// type, the inputs of its family, the girder file read back, the rolled-profile lists, leaving
// and discarding. The run and the accept meet the page through trägerseite() and the
// querschnittslauf hook.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/Eingabe.h"
#include "duo/compute/traeger/Traeger.h"
#include "duo/files/Traeger.h"
#include "duo/pages/Querschnittsauftrag.h"
#include "duo/pages/ZProjekt.h"
#include "project/pages/Querschnittsseitenbasis.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::duo {

struct Trägerdateiinhalt;

class Querschnittsseite : public project::Querschnittsseitenbasis {
  public:
    explicit Querschnittsseite(ZProjekt& fenster);

    // Rahmenseite, for the tab on show (51 or 53).
    void starten() override;
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;
    void ansicht() override { Ansichtstaste_Click(); }

    void querschnitt1start();
    void querschnitt2start();
    void querschnittseingabeleeren();
    void werkstofflistefüllen();
    // False when the file could not be read whole (the page keeps what it read).
    bool trägerdateilesen(const std::filesystem::path& pfad, int16_t trägernummer);

    // The page's texts as the engine record and the girder writer read them.
    Trägerseite trägerseite() const;
    // The section run of the girder on show, querschnittrechnen unless replaced. True when the
    // section values on show now belong to the inputs; unset, View does nothing.
    std::function<bool(Trägerseite& seite, int16_t trägernummer, bool hprofil)> querschnittslauf;

    // The page's inputs as the engine records read them.
    Querschnittseingaben eingaben() const;
    // The real section run of the girder on show with its result sheet: messages shown, the
    // limited weld throats back in their boxes. True when the section was computed.
    bool querschnittrechnen(Trägerseite& seite, int16_t trägernummer, bool hprofil);
    // The take-over's accept: the optimiser's Girder read into the page for girder 1, computed
    // by the engine and written back as Accept writes it, under the name of the girder it
    // replaced when it names none. The page stays hidden; false (its messages shown) when it
    // was not written.
    bool übernahmeschreiben(const std::string& vorigername);

    // Events.
    void Querschnitt_Click();
    void steifenfelderzeigen(int16_t stufe, int16_t mitort);
    void ComboUG_Click();
    void HUGCheck_Click();
    void Combo1_Click(int index);
    void profillesen(int k);
    void ASchiene_Click();
    void ASchHP_Click();
    void Schienemittragend_Click();
    void SchienemittragendHP_Click();
    void OrtsOption_Click(int k);
    void Trägername_Change();
    void Ansichtstaste_Click();

    // Box events of Abmessung, Stort, StLang1, StLang2, StDick and hwert.
    void Feld_GotFocus(QLineEdit* feld);
    void Feld_KeyUp(QLineEdit* feld, int& keyCode);
    void Feld_LostFocus(QLineEdit* feld);

    bool schieneinnen = true;

    // Of Combo1 the tabs use 0 to 3 and 8; the others belong to other tabs.
    QWidget *Frame_Hschiene, *Frame_Stegwinkel, *Zell2_Frame;
    QComboBox* ASchHP;
    QLabel *Steifen, *StegLabel3, *StegLabel4, *StegLabel5, *Label1;
    QCheckBox *Schienemittragend, *SchienemittragendHP;
    std::array<QRadioButton*, 2> OrtsOption{};
    std::array<QCheckBox*, 2> ogurtnaht{};
    std::array<QLineEdit*, 25> Abmessung{};
    std::array<QLabel*, 33> Abmessungslabel{};
    std::array<QLabel*, 12> hlabel{};
    std::array<QComboBox*, 9> QuMatCombo{};
    std::array<QLabel*, 4> WstLabel1{};
    std::array<QPushButton*, 14> InfoCommand{};

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    // The engine run of e with its messages; the limited weld throats back in their boxes.
    Querschnittsrechnung rechnen(Querschnittseingaben& e, int16_t trägernummer, bool hprofil);
    // Accept's write of the girder file of the tab when the page holds edits; false (message
    // shown) when refused.
    bool schreiben(int16_t tab);
    void feldverbinden(QLineEdit* feld, const std::string& name, int index);
    void querschnittstart(int16_t tab);
    // Tab through the section form and the girder name, the page's controls row by row, then
    // the accept row; the tab row follows.
    void tabfolgesetzen();
    void abschnitte();
    void hprofillayout(int16_t b);
    void kastenlayout(int16_t b);
    void zeichenziel();
    void skizze(int16_t code, int16_t seite);
    int16_t träger() const;
    void inhaltanwenden(const Trägerdateiinhalt& t);
    void werttext(QLineEdit* feld, const std::string& text);
    static Feld feld(const QLineEdit* box);
    QLineEdit* box(Feld feld) const;

    ZProjekt& f_;
    project::Projektzustand& z_;
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::duo
