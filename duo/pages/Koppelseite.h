#pragma once
// The tab "KT-Kopp" of an eight-wheel crane: the coupling of the two end carriages of a rail
// side, a coupling bar (LS, t, H, B) or a coupling plate (LS, BP, TP), its sketch, and the
// file `Koppel`.
#include <cstdint>

#include "duo/pages/Stabseite.h"

class QLabel;
class QRadioButton;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::duo {

class Koppelseite : public Stabseite {
  public:
    explicit Koppelseite(ZProjekt& fenster);

    // koppellesen
    void starten() override;
    // koppelprüfen, koppelspeichern
    bool prüfen() override;
    bool speichern() override;

    // The kind chosen: grid and sketch for it.
    void KoppelOption1_Click(int16_t index);
    // 0 bar, 1 plate, -1 none chosen.
    int16_t art() const;

    QWidget* Frame_Koppeldaten = nullptr;
    QRadioButton* KoppelOption1[2] = {nullptr, nullptr};
    platform::Grid* Flexgrid2 = nullptr;
    QLabel* Label5_0 = nullptr;
    platform::PictureBox* prinzip2 = nullptr;

  private:
    void artlöschen();
};

}  // namespace torvel::duo
