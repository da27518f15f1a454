#pragma once
// The structure page of the fatigue tab ("Tragwerk"): the girder's stress-history parameters
// sm with their classes, the weld details with their pictures, categories, m and γMf, and
// the stress-history page from which the sm values are computed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "duo/Tragwerksermuedung.h"
#include "duo/ZProjekt.h"
#include "project/Basisdatei.h"
#include "rules/Nahtdaten.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torvel::platform {
class PictureBox;
}
namespace torvel::project {
class Spannungsverlaufseite;
struct Ermuedungsergebnis;
}  // namespace torvel::project

namespace torvel::duo {

// The class list's entry of the class text, without its Click.
void klassezeigen(QComboBox* liste, const std::string& klasse);

// The base-data page's values as the fatigue computations of the structure and the wheels
// take them.
Basiswerte basiswerte(const project::Basisdaten& b);

class Ermuedungsseite : public Rahmenseite {
  public:
    explicit Ermuedungsseite(ZProjekt& fenster);
    ~Ermuedungsseite() override;

    // Rahmenseite
    void starten() override;
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;
    bool teilverwerfen() override;

    // Mode 0 fills and shows the page, mode 1 fills it only.
    void tragwerkstart(int16_t modus);
    // Computes sm of "Mitte", "Schienenlast" and "Kopf" from the stress history.
    void rechnetragwerksmwerte();
    // The result into the boxes: a value that could not be formed leaves its box and class.
    void smwerteübernehmen(const project::Ermuedungsergebnis& ergebnis);
    // False after the message when the file could not be written; the old file stays.
    bool ermüdungsnahtdatenschreiben();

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

    project::Spannungsverlaufseite& spannungsverlauf() { return *spannungsverlauf_; }
    // Asked when a value is set by hand while a stress history is stored; yes deletes it and
    // puts the focus on zurück.
    bool stressgeschichtefrage(QWidget* zurück);
    // The sm and sc boxes of the fatigue pages: focus (with the question while a stress
    // history is stored; no leads to rechne), leave (number check, class: rad for the wheel
    // rows) and the choice of a class.
    void smfokus(QLineEdit* box, QWidget* rechne);
    void smverlassen(QLineEdit* box, QComboBox* klasse, bool rad);
    void klassewahl(QComboBox* klasse, QLineEdit* box);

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
    QListWidget* Nahtliste = nullptr;
    std::array<QPushButton*, 2> Ermüdungscommand2{};
    QPushButton* Ermüdungscommand1 = nullptr;
    QLabel* Ermüdungslabel1(int i) const;
    QLabel* DeltasigmaLabel(int i) const;
    bool Nahtbildgerahmt(int k) const { return gerahmt_[k]; }

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void nahtlistenfüllen();
    void nahtseiteleeren();
    void nahtbildzeigen(int k, int code);
    void ladenahtdetails(const std::vector<int>& bilder, int detailliste, int bedingungsliste);
    bool combodateivorhanden();
    void klassesetzen(int i, float wert);
    void smsetzen(int i, float wert);
    void fokus(QWidget* w);
    void meldung(int16_t n);

    ZProjekt& f_;
    project::Projektzustand& z_;
    std::unique_ptr<project::Spannungsverlaufseite> spannungsverlauf_;
    std::array<bool, 5> gerahmt_{};
    std::array<int, 5> bildcodes_{};
    bool listengefüllt_ = false;
};

}  // namespace torvel::duo
