#pragma once
// The stress-history page "Frame_Spannungsverlauf" of a project program's main window: the
// motions and work cycles of the six trolley combinations, their travel limits and the file
// katzwege. Both project programs place it on their main window; what differs between them
// (where the span, the buffer dimensions and the trolley records come from) is plugged in.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "project/compute/Spannungsverlauf.h"
#include "project/files/Katzwege.h"
#include "project/files/Krandatenfolge.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class Form;
}

namespace torvel::project {

class Hauptfenster;
struct Projektzustand;

struct Katzmaße {
    float laenge = 0, bezug = 0;
};

struct Spannungsverlaufvariante {
    int links = 120, oben = 800;  // of the frame on the main window [twips]
    // The span [mm] of the base data.
    std::function<float()> spannweite;
    // The base data's load collective has no step yet.
    std::function<bool()> kollektivleer;
    // Trolley buffer dimensions P1 and P2 of the crane data; 0 without crane data.
    std::function<std::array<float, 2>()> katzpuffer;
    // The trolleys the crane data name; unset: the main window's suchekatze.
    std::function<Katzenwahl()> katzen;
    // Folder of the trolley records of the project's crane type.
    std::function<std::filesystem::path()> katzordner;
    // Length and reference point of a trolley record; unset: the double girder's layout.
    std::function<bool(const std::filesystem::path& satz, Katzmaße& maße)> katzmaße;
    // Shows the editor and date of the file read or written.
    std::function<void(const std::string& bearbeiter, const std::string& datum)> kopfzeigen;
    // Message of a per-cent total above 100 after a take-over.
    int16_t meldungprozent = 32;
    // Message 60 (several trolleys, no load collective) also when the lists are only
    // prepared: shown on the tabs 3, 41 and 42, else handed to berichtsfehler when set.
    bool meldung60still = false;
    std::function<void(int16_t meldung)> berichtsfehler;
    // Runs one opening (spannungsverlaufstart): a variant whose values above come from one
    // read of the project's files reads them here, for that opening alone. Unset, the opening
    // runs as it is.
    std::function<bool(const std::function<bool()>& öffnung)> öffnen;
};

// Length along the girder and reference point of a double-girder trolley record (lines 3 to
// 13); false when the record cannot be read that far.
bool katzmaßelesen(const std::filesystem::path& satz, Katzmaße& maße);

class Spannungsverlaufseite {
  public:
    Spannungsverlaufseite(platform::Form& fenster, Hauptfenster& haupt,
                          Spannungsverlaufvariante variante);

    // Mode 0 shows the page, mode 1 only prepares limits, options and lists. False when the
    // opening was stopped by message 60.
    bool spannungsverlaufstart(int16_t modus);

    void SpannungsverlaufCommand_Click();
    void Spannungsverlaufverwurf_Click();
    void katzoption_Click(int index);
    void SpannungsverlaufOption1_Click(int index);
    void Katzkoordinaten_KeyPress(int& keyAscii);
    void Katzkoordinaten_Change(int i);
    void Katzkoordinaten_GotFocus(int i);
    void Katzkoordinaten_LostFocus(int i);
    void Katzkoordinaten_KeyUp(int i, int& keyCode);

    void koordinatenspeichern();
    void koordinatenzeigen();
    // False after the message when the file could not be written; the old file stays.
    bool katzwegeschreiben();
    void katzwegelesen();
    // Empties the shown lists and all six stores.
    void listenleeren();

    // The motions of the six combinations as numbers, for the computation.
    std::array<std::vector<Fahrtwerte>, 6> fahrten() const;
    bool prozent() const;
    bool überlagert() const;
    bool sichtbar() const;
    void verbergen();

    bool spannungsverlaufok = true;
    int16_t katzkombination = 0;
    std::array<Katzgrenze, 3> katzgrenzen{};
    std::array<Fahrtliste, 6> speicher;  // combinations "1" ... "1+2+3", texts as entered

    QWidget* Frame_Spannungsverlauf = nullptr;
    std::array<QLineEdit*, 5> Katzkoordinaten{};
    std::array<QRadioButton*, 6> katzoption{};
    std::array<QLabel*, 6> KatzwahlLabel{};
    std::array<QListWidget*, 4> Koordinatenliste0{};
    std::array<QRadioButton*, 2> SpannungsverlaufOption1{};
    QCheckBox* Spannungsverlaufcheck = nullptr;
    QPushButton* SpannungsverlaufCommand = nullptr;
    QPushButton* Spannungsverlaufverwurf = nullptr;
    std::array<QLabel*, 6> Spannungsverlauflabel{};

  private:
    // The opening itself, inside the variant's öffnen.
    bool öffnen(int16_t modus);
    void steuerelementeanlegen();
    void eingabeneintragen();
    void ereignisseverbinden();
    void listenhöhe();
    void boxenleeren();
    Katzgrenze kombinationsbereich() const;
    // The rule of a position box: beyond the combination's travel it is message 58 with the
    // limit passed, "< lo" or "> hi".
    common::Regelbefund positionsregel(float position) const;
    // The take-over's check of the four boxes: the first refused gets its message and the focus.
    bool eingabeabgewiesen();
    void fokus(QWidget* w);
    std::filesystem::path katzwegepfad() const;

    platform::Form& f_;
    Hauptfenster& haupt_;
    Projektzustand& z_;
    Spannungsverlaufvariante v_;
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::project
