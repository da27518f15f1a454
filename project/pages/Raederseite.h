#pragma once
// The wheel page of the fatigue tab ("Räder"): sc and class of crane wheels, crane rail, guide
// rollers, trolley rail and each trolley's wheels, with the three scaling inputs. Opening it
// runs both wheel calculations; "Rechne" leads to the stress-history page. Both project
// programs place it on their main window: each lays out the controls and plugs in its wheel
// runs and crane-data readers; the rest is here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/Eingabe.h"
#include "project/files/KranradSmc.h"
#include "project/pages/Rahmenseite.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace torvel::platform {
class Form;
}

namespace torvel::project {

class Hauptfenster;
struct Projektzustand;
class Tragwerksseite;

// The main window's parts the page uses.
struct Räderfenster {
    QLabel* namebearbeiter = nullptr;
    QLabel* Datum = nullptr;
    QLabel* tastedown = nullptr;
    QWidget* Frame_Übernahme = nullptr;
    QPushButton* Übernehmen = nullptr;
    std::function<QPushButton*(int)> taste;  // the button row
};

// The parts of a main window that carries them under these names.
template <class Fenster>
Räderfenster räderfenster(Fenster& f) {
    return {f.namebearbeiter,  f.Datum,      f.tastedown,
            f.Frame_Übernahme, f.Übernehmen, [&f](int i) { return f.tastenreihe(i); }};
}

// The page's frames: the whole page, the crane wheels with the rail, the guide rollers inside
// it, the trolley wheels.
inline constexpr const char* räderrahmen = "Frame_Kranradermüdung";
inline constexpr const char* kranradrahmen = "Frame_Kranradermüdung1";
inline constexpr const char* führungsrollenrahmen = "Frame_Frollen";
inline constexpr const char* katzradrahmen = "Frame_Katzradermüdung";

// How the programs' pages differ.
struct Räderverhalten {
    // The message that no wheels are entered: whenever Kranrad is missing (else only when
    // Katzrad is missing too), under the program's own number.
    bool meldungohnekranrad = false;
    int16_t meldungohneräder = 245;
    // The spectra run at the start only when a stress history is stored.
    bool spektrennurmitgeschichte = false;
    // The trolley block is hidden when Katzrad is missing (else it keeps its visibility).
    bool katzblockverbergen = false;
    // Leaving a scaling input marks the page changed.
    bool adkrradändert = false;
};

// What the start reads of the crane data.
struct Räderkran {
    int katzen = 0;               // trolleys named
    bool führungsrollen = false;  // guided by rollers and Kranrad holds their record
};

class Raederseite : public Rahmenseite {
  public:
    // The wheel runs are handed to the structure page for its stress-history accept.
    Raederseite(platform::Form& fenster, Hauptfenster& haupt, Tragwerksseite& ermüdung,
                Räderfenster teile, Räderverhalten verhalten);
    ~Raederseite() override;

    // Rahmenseite
    void starten() override { räderstart(); }
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;
    bool teilverwerfen() override;

    void räderstart();
    // The crane wheels, the crane rail and the guide rollers into rows 4 to 6.
    virtual void rechnekranrad() = 0;
    // The trolley wheels and the trolley rail into rows 7 to 10.
    virtual void rechnekatzrad() = 0;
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

    QWidget* Frame_Kranradermüdung = nullptr;
    QWidget* Frame_Kranradermüdung1 = nullptr;
    QWidget* Frame_Frollen = nullptr;
    QWidget* Frame_Katzradermüdung = nullptr;
    QPushButton* KranradErmüdungsCommand = nullptr;
    std::array<QLineEdit*, 11> SmWert{};  // 4 to 10
    std::array<QComboBox*, 11> SCombo{};  // 4 to 10
    std::array<QLineEdit*, 4> ADKrRad{};  // 1 to 3
    std::array<QLabel*, 11> LabelKR{};    // 8 to 10
    // Shown while no stress history is loaded: the sc boxes then hold only values typed by hand.
    QLabel* Spannungsverlaufhinweis = nullptr;
    QLabel* Ermüdungslabel1(int i) const;

  protected:
    // After the program has laid out the frames, the button, the scaling boxes and the note
    // "Spannungsverlaufhinweis" by their names: found, the title set in bold, the frames hidden.
    void steuerelementefinden();
    // Row i's sc box and class list after they were laid out: right-aligned, Sc0 to Sc9, no
    // class chosen while the box holds no sc.
    void zeilefinden(int i);
    // After the program has laid out the controls (the names above, "Sm_label" and "S_label"
    // 8 to 10, "Ermüdungslabel1" 13 and 14): the events.
    void ereignisseverbinden();
    // Row i's caption, as the message naming missing values gives it.
    std::string zeilenname(int i) const;
    virtual Räderkran kranlesen() = 0;
    // The program's own end of the start.
    virtual void nachstart() {}

    void rücklesen();
    // The boxes as texts and back.
    Radseite seite() const;
    void seitezeigen(const Radseite& s);
    std::array<bool, 11> zeilensichtbar() const;
    bool stressgeschichtegeladen() const;
    void hinweiszeigen();
    void fokus(QWidget* w);

    platform::Form& f_;
    Hauptfenster& haupt_;
    Projektzustand& z_;
    Tragwerksseite& ermüdung_;
    Räderfenster teile_;
    Räderverhalten v_;
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::project
