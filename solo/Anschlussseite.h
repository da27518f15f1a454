#pragma once
// The connection page "Quanschl" of TorvelSolo, a frame of the main window: how the girder is
// joined to the end carriage (bolted A, B, C, laid out by direction for crossing end carriages
// and suspension cranes, or welded D), filled from the project's KtAnschluss or a database
// record, checked on accept and view, stored in KtAnschluss and viewed as the connection sheet.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Fenster.h"
#include "project/Rahmenseite.h"
#include "solo/Anschlusstyp.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform
namespace torvel::project {
struct Anschlussseite;
struct Anschlusslesung;
struct KtAnschluss;
}  // namespace torvel::project

namespace torvel::solo {

class EProjekt;

class Anschlussseite : public project::Rahmenseite, public common::Infofenster {
  public:
    explicit Anschlussseite(EProjekt& fenster);
    ~Anschlussseite() override;

    // Tab 52 of the button row.
    void starten() override { anschlussstart(); }
    bool verlassen() override { return anschlussende1(); }
    bool übernehmen() override;
    void verwerfen() override;
    void ansicht() override;

    void anschlussstart();
    // Modus 1: the record chosen in Anschlusscombo; 2: the project's KtAnschluss.
    void anschlussdatenlesen(int16_t modus);
    // False after message 9 while the page holds edits.
    bool anschlussende1();
    void leereanschlussdaten();
    void setzeschraubentabelle(int n);
    void setzeschraubentabelle2(int m);
    void rechnevorspannung();
    // Both checks as accept and view run them; false after their message.
    bool prüfen();
    // Ziel 0 writes KtAnschluss and empties the page, 1 the view copy KtAnschluss0; false
    // after message 102, the old file and the page kept.
    bool anschlussschreiben(int16_t ziel);
    // The page as the checks and the bolt values read it.
    project::Anschlussseite seitenwerte() const;

    // Events.
    void AnschlussOption1_Click(int i);
    void Schraubenoption_Click(int i);
    void Schraubenrichtungsoption_Click(int i);
    void SchraubOption_Click(int i);
    void Anschlussdaten_GotFocus(int i);
    void Anschlussdaten_KeyUp(int i, int keyCode);
    void Anschlussdaten_LostFocus(int i);
    void AnschlussCombo1_Click(int i);
    void Anschlusscombo_Click();

    int16_t variante() const;  // index of the chosen variant option, 0 for none
    bool gewinde() const;
    bool zweiSpalten() const;
    int16_t richtung() const;  // 0 at the side; type 1: 1 Y, 2 X
    // Column of "Tc" in the dimension grid; -1 when there is none.
    int tcspalte() const;

    // The main window's connection type of the end carriage and section type of the girder,
    // found again on every entry.
    int16_t ktanschluss = 1;
    int16_t qtyp = 0;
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

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void gitteranmelden();
    void listenfüllen();
    void datenbanklistefüllen();
    void typlayout();
    void beschriftungenplatzieren();
    void maßkopfsetzen(int16_t variante);
    void tcverbergen(bool verbergen);
    void ansichtskizze(int16_t richtung);
    void schnittskizze(int16_t variante, bool gewinde);
    void seitefüllen(const project::Anschlusslesung& l, int16_t modus);
    project::KtAnschluss dateiinhalt() const;
    Anschlussfenster fenster() const;
    void fokus(QWidget* w);

    EProjekt& f_;
    bool listengefüllt_ = false;
};

}  // namespace torvel::solo
