#pragma once
// The tab "Querstab" of a suspension crane: the end-stop bar as a welded box (grid ts, tg,
// H, B) or a rolled profile (family and size), its sketch, and the file `Endstab`.
#include <array>
#include <optional>
#include <string>

#include "duo/pages/Stabseite.h"

class QComboBox;
class QLabel;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::duo {

class Endstabseite : public Stabseite {
  public:
    explicit Endstabseite(ZProjekt& fenster);

    // endstablesen
    void starten() override;
    void verwerfen() override;
    // endstabprüfen, endstabspeichern
    bool prüfen() override;
    bool speichern() override;

    void Combo1_Click(int index);

    // The size list of the chosen family: Combo1(9) for "IPE", else Combo1(7).
    QComboBox* größenliste() const;

    QWidget* Frame_Endstabdaten = nullptr;
    QComboBox* Combo1_6 = nullptr;
    QComboBox* Combo1_7 = nullptr;
    QComboBox* Combo1_9 = nullptr;
    platform::Grid* Flexgrid3 = nullptr;
    platform::PictureBox* Prinzip3 = nullptr;

  private:
    std::string familie() const;
    // h, b, tw, tf, r of the chosen profile from its table; nothing when the table lacks it.
    std::optional<std::array<std::string, 5>> profil() const;
    void zellenleeren();
};

}  // namespace torvel::duo
