#pragma once
// The crane-data tab "Kran" of the main window: wheel bases, heights, play and buffer
// dimensions, up to three trolleys and the end carriage from the database, the mass grids,
// the guide kind and the asymmetric end carriage. It keeps the dependent project files of
// other pages consistent and writes Krandaten on accept.
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "duo/pages/ZProjekt.h"
#include "project/pages/Kranseitenbasis.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace torvel::duo {

struct Krandaten;
struct Krandatenprüfung;

class Krandatenseite : public project::Kranseitenbasis {
  public:
    explicit Krandatenseite(ZProjekt& fenster);

    // Rahmenseite
    void starten() override;
    bool übernehmen() override;
    void verwerfen() override;

    void krandatenset();
    void krandatenleeren();

    // Events.
    void Krandaten_KeyUp(int i, int& keyCode);
    void Krandaten_LostFocus(int i);
    void KranKatzCombo_LostFocus(int k) override;
    void KranKatzCombo_Click(int k);
    void KopfträgerCombo_Click() override;
    void KopfträgerCombo_Validate() override;
    void AsymKT_Click();
    void Spannweite_Click() override;

    // Controls.
    QCheckBox* AsymKT = nullptr;
    std::array<QPushButton*, 2> InfoCommand{};  // 15, 16
    QLabel *Kranlabel3, *Kranlabel5, *Kranlabel6, *Kranlabel11, *Kranlabel12;
    std::array<QLabel*, 2> Kranlabel7{};
    // Kranlabel(16), (17), (19), (21), (22), (23).
    QLabel* Kranlabel(int i) const;

    int16_t katzanzahl = 0;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void listenfüllen();
    void zeichnen();
    int16_t grenzmeldung(int i, float v);
    duo::Krandaten tabdaten() const;
    void prüfergebnisübernehmen(const Krandatenprüfung& p);
    bool krandatenspeichern();
    std::string text(int i) const;
    bool sichtbar(QWidget* w) const;

    ZProjekt& f_;
    project::Projektzustand& z_;
    std::string& textsave_ = ereignisse.textsave;
    bool spurkränzevorher_ = true;
    std::vector<QString> captions_;  // as the language file set them
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::duo
