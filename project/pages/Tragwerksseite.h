#pragma once
// The structure page of the fatigue tab ("Tragwerk"): the girder's stress-history parameters
// sm with their classes, the weld details with their pictures, categories, m and γMf, and
// the stress-history page from which the sm values are computed. Both project programs place
// it on their main window; what differs (status flags, section code, the details a crane
// offers, the default table, the sm computation) is plugged in.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/Eingabe.h"
#include "project/compute/Ermuedungsrechnung.h"
#include "project/files/Nahtdatenladung.h"
#include "project/pages/Rahmenseite.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "rules/Nahtdaten.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace torvel::platform {
class Form;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::project {

class Hauptfenster;
struct Ermuedungsergebnis;

// The class list's entry of the class text, without its Click.
void klassezeigen(QComboBox* liste, const std::string& klasse);

struct Tragwerksvariante {
    Trägerbauart bauart = Trägerbauart::zweiträger;
    bool naht23 = false;  // the catalogue shows detail 23 with its picture
    // The catalogue is rebuilt at each entry (else filled once and only thinned).
    bool katalogneu = false;
    // Message 63 also in the silent mode.
    bool meldung63still = false;
    std::function<bool(int)> fertig;  // status flag
    // Reads the section code and the end carriage; then says whether a detail is offered.
    std::function<void()> trägerlesen;
    std::function<bool(int naht)> angeboten;
    std::function<Nahtdatenladung()> nahtdatenlesen;
    // The sm computation of the program; none: the boxes stay.
    std::function<void()> rechnetragwerksmwerte;
    std::function<void()> tastezeigen;  // button 42 shown again
    QLabel* namebearbeiter = nullptr;
    QLabel* Datum = nullptr;
    QWidget* Frame_Übernahme = nullptr;
    QPushButton* Übernehmen = nullptr;
    Spannungsverlaufvariante spannungsverlauf;
};

class Tragwerksseite : public Rahmenseite {
  public:
    Tragwerksseite(platform::Form& fenster, Hauptfenster& haupt, Tragwerksvariante variante);
    ~Tragwerksseite() override;

    // Rahmenseite
    void starten() override;
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;
    bool teilverwerfen() override;

    // Mode 0 fills and shows the page, mode 1 fills it only.
    void tragwerkstart(int16_t modus);
    // False after the message when the file could not be written; the old file stays.
    bool ermüdungsnahtdatenschreiben();
    // A computed sm: one that is not above 0 leaves the box and its class as they were.
    void smsetzen(int i, float wert);

    // Events.
    void SmWert_GotFocus(int i);
    void SmWert_KeyUp(int i, int& keyCode);
    void SmWert_LostFocus(int i);
    void SCombo_GotFocus(int i);
    void SCombo_KeyUp(int i);
    void SCombo_Click(int i);
    void tabelle9Combo_Click(int index);
    void nahtcombo_Click();
    void Nahtbild_Click(int k);
    void NahtdetailsCombo_Click();
    void NahtbedingungenCombo_Click();
    void Ermüdungscommand2_Click(int index);
    void Nahtliste_Click();
    void Ermüdungscommand1_Click();

    Spannungsverlaufseite& spannungsverlauf() { return *spannungsverlauf_; }
    // The accept of the stress-history frame over either fatigue page: the history taken and
    // written, the structure's and the wheels' spectra computed again, the page marked changed
    // and the frame hidden. False when the history was refused or could not be written.
    bool stressgeschichteübernehmen();
    // The wheel runs after a new stress history; the wheel page sets them.
    std::function<void()> räderrechnen;
    // Asked when a value is set by hand while a stress history is stored, naming the sc
    // values on the wheel page (rad) and the sm values here; yes deletes it and puts the focus
    // on zurück.
    bool stressgeschichtefrage(QWidget* zurück, bool rad);
    // A stored katzwege with a motion: the sm and sc values come from it. A file without one
    // (the page accepted with an empty history) asks nothing.
    bool geschichtegespeichert() const;
    // The sm and sc boxes of the fatigue pages: focus (with the question while a stress
    // history is stored; no leads to rechne), leave (the check of the box as its page's list
    // entered it, class: rad for the wheel rows) and the choice of a class.
    void smfokus(QLineEdit* box, QWidget* rechne, bool rad);
    void smverlassen(const common::Eingabeliste& liste, QLineEdit* box, QComboBox* klasse,
                     bool rad);
    // The limits of an sm or sc box: above 0.
    static int16_t smregel(float sm);
    // Before a fatigue page is written: every sm or sc box the list names that is shown and
    // empty is named in message 15 and the first gets the focus; false then.
    static bool smvollständig(const common::Eingabeliste& liste);
    void klassewahl(QComboBox* klasse, QLineEdit* box, bool rad);

    rules::Nahttabelle ermüdungsspeicher{};
    int nahtbildindex = 0;
    bool change1 = false;
    std::string textsave;

    QWidget* Frame_Ermüdung = nullptr;
    std::array<QLineEdit*, 4> SmWert{};               // 1 to 3
    std::array<QComboBox*, 4> SCombo{};               // 1 to 3
    std::array<platform::PictureBox*, 5> Nahtbild{};  // 1 to 4
    std::array<QComboBox*, 2> tabelle9Combo{};
    QComboBox *nahtcombo = nullptr, *NahtdetailsCombo = nullptr, *NahtbedingungenCombo = nullptr;
    QLineEdit *Deltasigmawert = nullptr, *mWert = nullptr, *gammamfwert = nullptr;
    // γmf is chosen by the access and hazard lists, never typed: said once a visit of its box.
    static constexpr int16_t meldungGammamfgewählt = 351;
    bool gammamfgesagt_ = false;
    QListWidget* Nahtliste = nullptr;
    std::array<QPushButton*, 2> Ermüdungscommand2{};
    QPushButton* Ermüdungscommand1 = nullptr;
    QLabel* Ermüdungslabel1(int i) const;
    QLabel* DeltasigmaLabel(int i) const;
    bool Nahtbildgerahmt(int k) const { return gerahmt_[k]; }

  protected:
    void meldung(int16_t n);

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void nahtlistenfüllen();
    void nahtseiteleeren();
    void nahtbildzeigen(int k, int code);
    void ladenahtdetails(const std::vector<int>& bilder, int detailliste, int bedingungsliste);
    std::filesystem::path combodatei() const;
    bool combodateivorhanden();
    void klassesetzen(int i, float wert);
    void fokus(QWidget* w);

    platform::Form& f_;
    Hauptfenster& haupt_;
    Projektzustand& z_;
    Tragwerksvariante v_;
    std::unique_ptr<Spannungsverlaufseite> spannungsverlauf_;
    std::array<bool, 5> gerahmt_{};
    std::array<int, 5> bildcodes_{};
    bool listengefüllt_ = false;
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::project
