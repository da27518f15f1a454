#pragma once
// The window of the stand-alone section calculator: family and section form, dimensions,
// stiffeners, rail and rolled profile; the engine runs and the result sheets.
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Hintergrundfenster.h"
#include "platform/Form.h"
#include "platform/Process.h"
#include "sectioncalc/Querschnittsauftrag.h"
#include "sectioncalc/Querschnittsergebnis.h"
#include "sectioncalc/Querschnittszeichnungen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class DrawingOutput;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::sectioncalc {

class NurQuerschnitt : public platform::Form,
                       public common::Druckfenster,
                       public common::Fragefenster,
                       public common::Eingabefenster {
    Q_OBJECT
  public:
    NurQuerschnitt();

    // Start: hand-over, folders, texts. False when the program is to end at once.
    bool laden();

    std::string Bearbeiter = "BEARBEITER";
    std::string Oberflächensprache = "D";
    std::string Printersprache;
    std::filesystem::path path0, pathtext, pathdb, pathben;
    bool testest = false;
    int16_t drucktastenwert = 0;
    int16_t qtyp = 0;
    float ys = 0, zs = 0, ysmp = 0, zsmp = 0, apsi = 0;
    // Time limits of the waits for the engine.
    std::chrono::milliseconds querschnittsfrist{4000};
    std::chrono::milliseconds profilfrist{11000};

    // Controls by the system's names.
    QRadioButton* Option1(int i) const;
    QLineEdit* Abmessung(int i) const;
    QLabel* Abmessungslabel(int i) const;
    QLineEdit* hwert(int i) const;
    QLineEdit* Stort(int i) const;
    QLineEdit* StLang1(int i) const;
    QLineEdit* StLang2(int i) const;
    QLineEdit* StDick(int i) const;
    QComboBox* Combo1(int i) const;
    QComboBox* Querschnitt;
    QComboBox* ASchiene;
    QCheckBox* Schienemittragend;
    QCheckBox* HschieneCheck;
    QCheckBox* HUGCheck;
    QLineEdit* Typ;
    QPushButton* Trägerergebnis;
    platform::PictureBox* Picture1;

    // Events and procedures of the system.
    void Option1_Click(int i);
    void Option1_MouseUp(int i);
    void querschnittslistefüllen(int16_t option);
    void Querschnitt_Click();
    void hprofilstart();
    void HschieneCheck_Click();
    void HUGCheck_Click();
    void Schienemittragend_Click();
    void Combo1_Click(int i);
    void profillesen(int k);
    // Says so when the profile table of the series is damaged.
    bool tabellebeschädigt(const std::string& serie) const;
    void Typ_MouseDown();
    void Trägerergebnis_Click();
    // Writes the engine input and starts the engine; false when the input is refused.
    bool rechnequerschnitt(int16_t spiegel);
    void querschnittsergebnis(int16_t nurausgabe);
    void profilergebnis();
    void druckertaste() override;
    void tastenreihe_Click(int index);
    void breitbildanpassen(int bildschirmbreiteTwips);
    // The input check of a field when it loses the focus, by the limits it was entered with;
    // false when the value was refused.
    bool feldprüfen(QLineEdit* feld);
    static void nachbarsteifen(int16_t& nächste, int16_t& vorige, int16_t zeile,
                               const std::array<bool, 5>& sichtbar);

    Querschnittseingabe eingabe() const;

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;
    void changeEvent(QEvent* event) override;

  private:
    void steuerelementeanlegen();
    void familienanordnen();
    void ereignisseverbinden();
    void steifenzeilenzeigen(const std::array<bool, 5>& zeilen, bool titel, bool mitteOG);
    // The box's limits, for the check on leaving it and before the engine runs.
    void zahlfeldanmelden(QLineEdit* feld, const std::function<bool(float)>& zulässig,
                          int16_t meldung);
    void feldereignisse(QLineEdit* feld, bool hellgelb, std::function<bool()> prüfen,
                        std::function<void(bool&, int&)> tasten);
    void abmessungtasten(int i, bool& geändert, int& keyCode);
    void hwerttasten(int i, bool& geändert, int& keyCode);
    void steifentasten(int spalte, int zeile, bool& geändert, int& keyCode);
    QWidget* steifenfeld(int spalte, int zeile) const;
    bool steifezeigen(int zeile) const;
    void inispeichern();
    // Runs the engine on the order; false after message 10 when it did not take its input in time.
    bool motorlauf(const std::filesystem::path& auftrag, const std::filesystem::path& ergebnis,
                   std::chrono::milliseconds frist, platform::WindowMode fenster);
    void ergebnisübernehmen(const Querschnittsergebnis& e);
    void querschnittsblatt(const Querschnittsergebnis& e);
    void profilblatt(const Querschnittsergebnis& e);
    void spannungstabelle(const Querschnittsergebnis& e);
    // The start and the end of a printed sheet, and the value lines both sheets print.
    platform::DrawingOutput& blattbeginnen();
    void blattschluss(const Querschnittsergebnis& e);
    static void flächenwerte(const Querschnittsergebnis& e);
    void mittelpunkte(float TU);
    Querschnittsbild bild() const;

    std::unique_ptr<common::form6> hintergrund = std::make_unique<common::form6>();
    std::filesystem::path path00;
    int16_t tastenindex = -1;
    int16_t breitbild = 0;
    std::string schottbreitesave;
    common::Eingabeliste zahlfelder_;
};

}  // namespace torvel::sectioncalc
