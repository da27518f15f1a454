#pragma once
// The connection page of the tabs "Quanschl1" and "Quanschl2": how a main girder is joined
// to the end carriage (bolted variants A, B, C or welded D), its bolt rows, dimensions,
// bolt lists and welds, checked and stored in KtAnschluss or KtAnschluss2.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "duo/ZProjekt.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform
namespace torvel::project {
struct Anschlussseite;
struct KtAnschluss;
struct Anschlusslesung;
}  // namespace torvel::project

namespace torvel::duo {

class Anschlussseite : public Rahmenseite {
  public:
    explicit Anschlussseite(ZProjekt& fenster);
    ~Anschlussseite() override;

    // Rahmenseite
    void starten() override;
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;
    // The view button: checks, writes the view copy and prints the result page from it.
    void ansicht() override;

    // Entry of girder 1 or 2.
    void anschlussstart(int16_t träger);
    void leereanschlussdaten();
    void setzeschraubentabelle(int n);
    void setzeschraubentabelle2(int m);
    // The page as the checks and the writer read it.
    project::Anschlussseite seitenwerte() const;
    // Writes the girder's file (modus 0, then clears the page) or its view copy (1);
    // false after message 102, the old file and the page stay.
    bool anschlussschreiben(int16_t modus);
    // Quelle 1: the record chosen in Anschlusscombo; 2: the girder's project file.
    void anschlussdatenlesen(int16_t quelle);
    // Runs both checks as accept and view do; false after the message.
    bool prüfen();
    // The result page of the girder's view copy on the current output; the copy is removed.
    void anschlussansicht();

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

    int16_t träger() const { return träger_; }
    int16_t variante() const;
    bool gewinde() const;
    bool zweiSpalten() const;
    int16_t richtung() const;  // 0 bolt rows, 1 Y, 2 X
    // Column of "Tc" in the dimension grid; -1 when there is none.
    int tcspalte() const;
    // Column of the bolt size "M", and whether its size has a stress area.
    int größenspalte() const;
    bool größebekannt() const;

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
    QLabel* anschlussnahtlabel = nullptr;
    platform::Grid *Flexgrid6 = nullptr, *Flexgrid7 = nullptr, *Flexgrid8 = nullptr;
    platform::PictureBox *Picture3 = nullptr, *Picture4 = nullptr;
    QPushButton* InfoCommand8 = nullptr;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void listenfüllen();
    void datenbanklistefüllen();
    void typlayout();
    void beschriftungenplatzieren();
    void maßkopfsetzen(const std::vector<std::string>& köpfe);
    void tcverbergen(bool verbergen);
    void skizze();
    void schnittskizze();
    void optionwählen(QRadioButton* option);
    void listewählen(QComboBox* liste, int16_t code);
    void vorspannungrechnen();
    void nähtesetzen(const project::KtAnschluss& a);
    void seitefüllen(const project::Anschlusslesung& l, int16_t quelle);
    project::KtAnschluss dateiinhalt() const;
    std::filesystem::path datei(int16_t modus) const;
    void fokus(QWidget* w);
    void meldung(int16_t n);

    ZProjekt& f_;
    project::Projektzustand& z_;
    int16_t träger_ = 1;
    bool listengefüllt_ = false;
};

}  // namespace torvel::duo
