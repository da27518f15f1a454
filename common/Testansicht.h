#pragma once
// The print preview "Testansicht": the pages of an output as picture strips of three
// pages each, scrolled by bar, keys and mouse wheel, with a copies box and a print button.
#include <array>
#include <cstdint>

#include "platform/Form.h"

class QLineEdit;
class QMargins;
class QRect;
class QPushButton;
class QScrollBar;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::common {

class Druckfenster;

class form5 : public platform::Form {
    Q_OBJECT
  public:
    form5();

    // Height in mm of a strip of three pages of 285.
    static constexpr double vollerStreifen = 855;

    Druckfenster* rufform5 = nullptr;
    int16_t Seiten = 0;
    int16_t maxind = 0;
    int16_t letztheight = 855;
    int32_t offset = 0;

    platform::PictureBox* Picture1;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture3;
    QLineEdit* anzahl;
    QPushButton* Command1;
    QScrollBar* VScroll1;

    // Picture strip i (1 to 3).
    platform::PictureBox& bild(int i) const { return *bilder_[i]; }
    // The strip number box i holds, and the box at place 1 (top), 2, 3.
    int streifen(int i) const { return streifen_[i]; }
    int reihe(int platz) const { return reihe_[platz]; }
    // Position (mm from the top of the strip area), height (mm) and visibility of strip i.
    void streifenlegen(int i, double oben, double höhe, bool sichtbar);
    double streifenoben(int i) const { return oben_[i]; }

    // Load: size, layout for wide screens, scroll state; again for every new output.
    void laden();
    bool geladen() const { return geladen_; }
    // Shows the window in front with the focus on the scroll bar.
    void zeigen();
    // Makes the window as high as the free area of the screen (frei, in pixels) allows with
    // its title bar and frame (rahmen), and stands it centred at the area's top.
    void einpassen(const QRect& frei, const QMargins& rahmen);

    // Mouse wheel turned by n notches (away from the user is positive).
    void mausrad(int n);
    void VScroll1_Change();
    void VScroll1_KeyDown(int keyCode);
    void VScroll1_KeyUp(int keyCode);
    void Command1_Click();

  protected:
    bool queryUnload(int unloadMode) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void schieben(int i, double oben);
    void streifenladen(int box, int streifen, double höhe);
    void sprung(int m, double oben);
    void anordnen(double oben);

    std::array<platform::PictureBox*, 4> bilder_{};
    std::array<int, 4> streifen_{0, 1, 2, 3};
    std::array<int, 4> reihe_{0, 1, 2, 3};
    std::array<double, 4> oben_{};
    std::array<double, 4> höhe_{};
    bool beschäftigt_ = false;
    bool geladen_ = false;
    bool eingerichtet_ = false;
};

// The program's one preview window.
form5& vorschaufenster();

}  // namespace torvel::common
