#pragma once
// The wheel page of the fatigue tab ("Räder"): sc and class of crane wheels, crane rail, guide
// rollers, trolley rail and each trolley's wheels, with the three scaling inputs. Opening it
// runs both wheel calculations; "Rechne" leads to the stress-history page.
#include <array>
#include <cstdint>
#include <string>

#include "duo/ZProjekt.h"
#include "project/KranradSmc.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torvel::duo {

class Raederseite : public Rahmenseite {
  public:
    explicit Raederseite(ZProjekt& fenster);

    // Rahmenseite
    void starten() override { räderstart(); }
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;
    bool teilverwerfen() override;

    void räderstart();
    // The trolley wheels and the trolley rail into rows 7 to 10.
    void rechnekatzrad();

    // The crane wheels, the crane rail and the guide rollers into rows 4 to 6.
    void rechnekranrad();
    // The page into KranradSmc; false after message 102.
    bool kranradsmcschreiben();

    // Events.
    void KranradErmüdungsCommand_Click();
    void ADKrRad_GotFocus(int i);
    void ADKrRad_KeyPress(int i, int& taste);
    void ADKrRad_LostFocus(int i);
    void SmWert_GotFocus(int i);
    void SmWert_LostFocus(int i);
    void SCombo_GotFocus(int i);
    void SCombo_Click(int i);

    std::string textsave;
    QWidget* Frame_Kranradermüdung = nullptr;
    QWidget* Frame_Kranradermüdung1 = nullptr;
    QWidget* Frame_Frollen = nullptr;
    QWidget* Frame_Katzradermüdung = nullptr;
    QPushButton* KranradErmüdungsCommand = nullptr;
    std::array<QLineEdit*, 11> SmWert{};  // 4 to 10
    std::array<QComboBox*, 11> SCombo{};  // 4 to 10
    std::array<QLineEdit*, 4> ADKrRad{};  // 1 to 3
    std::array<QLabel*, 11> LabelKR{};    // 8 to 10
    QLabel* Ermüdungslabel1(int i) const;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void zeile(int i, int smlabel, int slabel, QWidget* rahmen, int oben);
    void rücklesen();
    // The boxes as texts and back.
    project::Radseite seite() const;
    void seitezeigen(const project::Radseite& s);
    std::array<bool, 11> zeilensichtbar() const;
    void ergebnissetzen(int i, const std::string& text, float sc);
    bool stressgeschichtegeladen() const;
    bool stressgeschichtefrage(QWidget* zurück);
    void fokus(QWidget* w);

    ZProjekt& f_;
    project::Projektzustand& z_;
};

}  // namespace torvel::duo
