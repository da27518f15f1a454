#pragma once
// The force-travel curve frame Frame_Schi of the buffer editor: points (u, F) typed
// into two fields and kept in two lists, the diagram, the smooth curve through the
// points and the shape factor handed back to the buffer editor; and the sketches of
// the three buffer characteristics.
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::database {

class Datenbank;

class Kennlinienrahmen {
  public:
    // The frame lies in the container; Fmax, Umax and the shape factor are the buffer
    // editor's boxes.
    Kennlinienrahmen(Datenbank& fenster, QLineEdit* fmax, QLineEdit* umax, QLineEdit* formfaktor);

    bool gezeigt() const;
    // Accept while the frame is shown: the shape factor shown goes into the buffer
    // editor's box ("0" when none is shown), and the frame closes.
    void übernehmen();
    // Empties the point lists and hides the frame.
    void schließen();

    // Clears Picture2 and draws the empty diagram on it.
    void zeichnepufferdiagramm();
    // The empty diagram, and the curve with its shape factor, on the current output.
    void diagrammzeichnen();
    void kurvezeichnen();

    // Events.
    void SchiRechnen_Click();
    void Ptext_GotFocus(int index);
    void Ptext_KeyUp(int index, int& keyCode);
    void Ptext_LostFocus(int index);
    void Schiergebnis_MouseDown();
    void Schiergebnis_Click();

    QWidget* Frame_Schi;
    platform::PictureBox* Picture2;
    std::array<QLabel*, 2> LabelMaxwerte{};
    std::array<QLabel*, 4> Plabel{};
    std::array<QLineEdit*, 2> Ptext{};
    std::array<QListWidget*, 2> PList{};
    QPushButton* Schiergebnis;

  private:
    void steuerelementeanlegen();
    std::vector<float> liste(int index) const;
    float umax() const;
    float fmax() const;
    void neuzeichnen();
    void leeren();
    void zurückweisen(int index);

    Datenbank& fenster_;
    QLineEdit* fmax_;
    QLineEdit* umax_;
    QLineEdit* formfaktor_;
    // A press on "Ansicht" while a point is being entered: the entry does not take the
    // focus back to the travel field.
    bool ansichtgedrückt_ = false;
};

// The sketches A (linear), B (constant) and C (degressive) side by side on the current
// output.
void zeichnepufferskizzen();

}  // namespace torvel::database
