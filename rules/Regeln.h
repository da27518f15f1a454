#pragma once
// The window of the design-rules editor TorvelCodex: the section-form page with the rule set
// of one section form of a crane family, the fatigue page with the family's weld-detail
// table, the button row between them, accept and discard, the locks of the rules folders and
// the way back to the launcher.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "platform/Form.h"
#include "rules/Materiallisten.h"
#include "rules/Nahtdaten.h"
#include "rules/QuRegel.h"
#include "rules/Regelausdruck.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvel::platform {
class FileLock;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::rules {

class Regeln : public platform::Form,
               public common::Druckfenster,
               public common::Fragefenster,
               public common::Eingabefenster {
    Q_OBJECT
  public:
    Regeln();
    ~Regeln() override;

    // Start: hand-over file, folders, language files, material lists, locks. False when the
    // program ends (started without the launcher, no write rights, or the rules are held by
    // another editor).
    bool laden();

    // Public members read by the common library, the question box and the printout.
    std::string Bearbeiter;
    std::string Oberflächensprache = "D";
    std::string Printersprache = "D";
    std::filesystem::path path0, pathtext, pathdb, pathben, pathdbregeln, pathdbregelnET,
        pathdbregelnZT, pathdbregelnWK, pathdbmaterial;

    int16_t emsgbox(const std::string& text, int16_t taste);
    // The rail data of one rail of the rail table; the values stay when it is not there.
    void leseASchiene(const std::string& schiene, Schienendaten& werte);
    // The check of a rule box, found by its text; Cancel when it refuses.
    void validate(bool& Cancel, QWidget* selbst);
    void keyupop(bool& change, int& KeyCode, QWidget* selbst, QWidget* weiter, QWidget* re,
                 QWidget* li, QWidget* auf, QWidget* ab);
    void druckertaste() override;

    // State of the window shared by its pages.
    int16_t tastenindex = -1;
    bool einleszustand = true;
    bool change = false;
    bool klicksperre = false;
    core::Querschnittscode qtyp;
    bool breitbild = false;
    int letztewstliste = 1;
    Nahttabelle ermüdungsspeicher{};
    int nahtbildcode = 0;
    bool change1 = false;

    // Controls that tests and the pages use by name.
    QPushButton* tastenreihe(int index) const;
    QRadioButton* Kranoption1(int k) const;
    QLineEdit* Festwert(int i) const;
    QLineEdit* BreitenRegel(int i) const;
    QLineEdit* Dickenregel(int i) const;
    QLineEdit* Abhängigkeitsregel() const;
    QListWidget* WstListe(int i) const;
    QListWidget* StList(int i) const;
    QLineEdit* STwert(int i) const;
    QLineEdit* SmWert(int i) const;
    QComboBox* SCombo(int i) const;
    QLabel* tastedown = nullptr;
    QLabel* Datum = nullptr;
    QLabel* namebearbeiter = nullptr;
    QPushButton* Übernehmen = nullptr;
    QPushButton* Verwerfen = nullptr;
    QComboBox* Querschnitt = nullptr;
    platform::PictureBox* Prinzip = nullptr;

    // Events of the spine.
    void tastenreihe_Click(int index);
    void Kranoption1_Click(int k);
    void Übernehmen_Click();
    void Verwerfen_Click();
    void Querschnitt_Click();

    // Fatigue page events used by tests.
    void nahtcombo_Click();
    void Nahtbild_Click(int index);
    void NahtdetailsCombo_Click();
    void NahtbedingungenCombo_Click();
    void tabelle9Combo_Click();
    void Ermüdungscommand2_Click(int index);
    void Nahtliste_Click();
    void SmWert_LostFocus(int i);
    void SCombo_Click(int i);
    // Whether the weld picture k (1 to 4) carries the frame of the chosen one.
    bool Nahtbildgerahmt(int k) const { return bildrahmen_[k]; }

    // The printout of a rule set on the current output object.
    void regelsatzausgabe(core::Querschnittscode code, bool winkelkatze);

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;
    void changeEvent(QEvent* event) override;

  private:
    // Spine.
    void steuerelementeanlegen();
    void querschnittsseiteanlegen();
    void ermüdungsseiteanlegen();
    void breitbildanpassen();
    bool ordnereinrichten();
    void sprachdateienlesen();
    bool regelordnersperren();
    void zumstarter();
    void startfehler();
    bool benutzerordnersicher() const;
    void optionenlöschen();
    Familie familie() const;
    bool familiegewählt(Familie f) const;
    void meldung(int16_t nummer);
    void meldungen(const std::vector<Meldung>& liste);
    void fokus(QWidget* feld);

    // Section-form page.
    void querschnittsseitestart();
    bool querschnittsseiteverlassen();
    void querschnittsseiteverwerfen();
    void querschnittslistefüllen(Familie f);
    void formschließen();
    void zeichnungvorbereiten();
    void regelsatzlesen();
    void seitevorbereiten();
    void regelsatzanzeigen(const Regelsatz& satz);
    Regelsatz regelsatzvonseite() const;
    void regelsatzspeichern();
    bool seiteprüfen();
    void regelfelderleeren();
    void steifenzeigen();
    Steifenauswahl steifenauswahl() const;
    void festwertereignisse(int i);
    void festwert_KeyUp(int i, int& keyCode);
    void regelboxereignisse();
    bool regelboxprüfen(QLineEdit* box, Regelart art);
    bool abhängigkeitsregelprüfen();
    void nebeneingabenereignisse();
    void ASchieneOP_Click();
    void schienemittragend_Click();
    void steifennummerieren(int liste);
    void materiallistenlesen(std::string& meldungstext);

    // Fatigue page.
    void ermüdungsseitestart();
    void ermüdungsseitefüllen();
    bool ermüdungsseiteverlassen();
    void ermüdungsseiteleeren();
    // The stress-history boxes entered with their limits and the captions the page shows, when
    // a family's page is filled (its language is read by then).
    void smfeldereintragen();
    void nahtdetailsladen(const std::vector<int>& bilder, int detailliste, int bedingungsliste);
    void nahtbildzeigen(int index, int code);
    std::string combodatei() const;
    bool combodateivorhanden();

    std::unique_ptr<platform::FileLock> sperreET_;
    std::unique_ptr<platform::FileLock> sperreZT_;
    std::filesystem::path path00;
    std::array<int, 5> bildcodes_{};
    std::array<bool, 5> bildrahmen_{};
    std::string schienentag_;
    // The number boxes of the rule-set page with their limits, checked on leaving a box and
    // before the page is written.
    common::Eingabeliste zahlfelder_;
    // The stress-history boxes of the fatigue page, checked before it is written; each is
    // required and named by its caption.
    common::Eingabeliste smfelder_;
};

}  // namespace torvel::rules
