#pragma once
// What the crane-data pages of both project programs share: the controls both look up alike
// (inputs, trolley slots with their directions, end-carriage list, guide options, mass grids),
// the trolley and end-carriage lists, the numbered trolley labels, the guide and direction
// events, showing and leaving the page.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "project/pages/Kranseitenereignisse.h"
#include "project/pages/Rahmenseite.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Grid;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::project {

class Projektfenster;
class Zelleneditor;

class Kranseitenbasis : public Rahmenseite {
  public:
    // Rahmenseite: refused while the page holds edits.
    bool verlassen() override { return kranseiteverlassen(); }
    bool kranseiteverlassen();

    // The text box shows the span only; a press says where it is entered.
    virtual void Spannweite_Click() = 0;
    virtual void KranKatzCombo_LostFocus(int k) = 0;
    virtual void KopfträgerCombo_Click() = 0;
    virtual void KopfträgerCombo_Validate() = 0;

    // The shared events; its führungstag marks Kranrad for deletion on the next accept.
    Kranseitenereignisse ereignisse;

    QWidget* Frame_Krandaten = nullptr;
    platform::PictureBox* Prinzip = nullptr;
    QLineEdit* Spannweite = nullptr;
    std::array<QLineEdit*, 8> Krandaten{};
    std::array<QComboBox*, 3> KranKatzCombo{};
    std::array<QLabel*, 3> Krankatzlabel{};
    std::array<QRadioButton*, 6> RichtungsOption0{};
    QComboBox* KopfträgerCombo = nullptr;
    std::array<QRadioButton*, 3> Führungsoption{};
    std::array<platform::Grid*, 2> Flexgrid{};
    QLabel *Kranlabel10 = nullptr, *Kranlabel15 = nullptr, *FrollenLabel = nullptr,
           *Kranlabel2_0 = nullptr;

  protected:
    explicit Kranseitenbasis(Projektfenster& fenster);

    static void meldung(int16_t n);
    // A trolley or end carriage named, not "0".
    static bool gewählt(const std::string& name);
    static bool vorhanden(const std::filesystem::path& datei);
    static std::string listentext(const QComboBox* liste);

    // The rows both pages' tables begin with: the frame, the sketch and the span.
    void kopfzeilenanlegen();
    // The rows both tables end with: the end-carriage list and the mass grids, then the trolley
    // slots.
    void fusszeilenanlegen();
    // The shared controls looked up once the page's table is laid out; the mass grids get
    // their headings köpfe.
    void steuerelementesuchen(const std::array<const char*, 2>& köpfe);
    // The trolley and end-carriage lists (focus and typing through the shared events; katzklick,
    // when set, is a trolley list's Click), the guide options, the directions and the span box.
    void listenereignisseverbinden(std::function<void(int k)> katzklick);
    // The trolley labels numbered "1" to "3" at the first start.
    void katzlabelsnummerieren();
    void rasterleeren(const std::array<std::vector<int>, 2>& spaltenbreiten);
    // The trolley lists from katzordner, the end-carriage list from the folders in order.
    void listenfüllen(const std::vector<const std::filesystem::path*>& kopfträgerordner,
                      const std::filesystem::path& katzordner, double kleineschrift);
    // The page and the accept row shown, the focus on the first input.
    void seitezeigen();
    // After a refused accept: the cell editor opened over the cell (row, column) of mass grid g.
    void massenzellefokussieren(Zelleneditor& editor, int g, int zeile, int spalte);

    Projektfenster& fenster_;
};

}  // namespace torvel::project
