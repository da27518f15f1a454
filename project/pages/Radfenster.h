#pragma once
// The wheels and rails window both project programs carry: crane wheel, rail and guide
// rollers (tab 12 "KrRad") and the trolley wheels (tab 13 "KaRad"), its button row, accept
// and discard bar, the material and class lists, the field checks and the way back to the
// main window. Each program derives its pages with its own field numbers, readers and files.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "core/Krantyp.h"
#include "platform/Form.h"
#include "project/pages/Hauptfenster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::project {

struct Katzradkopf;
struct Katzradsatz;
struct Kranradkopf;

// Where a program places the window's fields and lists.
struct Radlayout {
    struct Feld {
        int i;
        const char* caption;
        const char* rahmen;
        int left, top;
        const char* einheit;
    };
    // A material list and its hardness field.
    struct Liste {
        int i;
        const char* rahmen;
        int left, top, width, feld;
    };
    const char* caption;  // the main window's name
    int felderzahl;       // number of dimension fields
    // First index of the contact options of the crane wheel, the trolleys and the rollers.
    int kontaktkran, kontaktkatze, kontaktrollen;
    std::vector<int> gesperrt;  // fields filled from records, not editable
    int anzahlfeld;             // number of guide rollers, preset "1"
    const char* flanschlabel;   // "SchUFl": the trolleys run on the girder's flange
    // Fields beyond the crane wheel's 0 to 5; the lists bring their hardness fields.
    std::vector<Feld> felder;
    std::array<Liste, 7> listen;
};

// The guide-roller frame's fields top to bottom: Dw, b, r3, W, rk, r3w and the number of
// rollers, with the captions of W and rk.
std::vector<Radlayout::Feld> führungsrollenfelder(const std::array<int, 7>& nummern, const char* W,
                                                  const char* rk);
// Trolley k's set in its frame left to right: Dw, W, B or b, r3w.
void katzsatzfelder(std::vector<Radlayout::Feld>& felder, int k, int dw, const char* W,
                    const char* B);
// The material lists of crane wheel, crane rail, guide rollers, trolley rail and the three
// trolleys; härte: the hardness fields of the last four.
std::array<Radlayout::Liste, 7> radlisten(const std::array<int, 4>& härte);

class Radfenster : public platform::Form, public common::Fragefenster, public common::Druckfenster {
    Q_OBJECT
  public:
    Radfenster(Hauptfenster& rufendeform, const Radlayout& layout);

    Hauptfenster& rufendeform;
    std::filesystem::path pathakt, pathtext, pathdbmaterial;
    bool change = false;
    // Set while the page writes its own values: the change handlers do nothing.
    bool noentry = false;
    core::Krantyp krantyp = core::Krantyp::keiner;

    void druckertaste() override {}
    int16_t emsgbox(const std::string& text, int16_t taste);
    // Screens of 15360 twips and more: the frames 1600 twips wider.
    void radrahmenanpassen(int bildschirmbreite);

    // The page starts.
    virtual void radschienestart() = 0;
    virtual void katzradstart() = 0;

    // Events.
    void tastenreihe_Click(int index);
    void Übernehmen_Click();
    // False after the message of the first box that holds a value its check refuses.
    bool werteimrahmen();
    void Verwerfen_Click();
    void InfoCommand14_Click();
    virtual void Option1_Click(int i) = 0;
    void Option2_Click(int i);
    void WstOption_Click(int i);
    void QuMatCombo_Click(int i);
    void DCombo_Click(int i);
    void DkCombo_Click(int i);
    void Abmessung_Change(int i);
    void Abmessung_GotFocus(int i);
    void Abmessung_LostFocus(int i);
    void Abmessung_KeyUp(int i, int& keyCode);

    std::vector<QLineEdit*> Abmessung;
    std::vector<QLabel*> abmessungslabel;
    std::array<QRadioButton*, 6> Option1{};
    std::array<QRadioButton*, 4> Option2{};
    std::array<QRadioButton*, 15> WstOption{};
    std::array<QComboBox*, 3> DCombo{}, DkCombo{};
    std::array<QComboBox*, 7> QuMatCombo{};
    std::array<QWidget*, 3> Frame_Katzrad{};
    std::array<QLabel*, 3> LabelKatzname{};
    std::array<QLabel*, 4> Label9{};
    QWidget *Frame_RadSchiene, *Frame_Führungsrollen, *Frame_Katzräder, *Frame_Übernahme;
    QLabel *Bearbeiter, *Datum, *tastedown, *ToleranzLabel, *Toleranzlabel1, *Label8, *SchUFl;
    QPushButton *Übernehmen, *Verwerfen, *InfoCommand14;
    platform::PictureBox *Prinzip, *Prinzip1, *Prinzip2;

  protected:
    bool queryUnload(int unloadMode) override;

    // The program's checks and files of the accept; false ends the accept (message shown).
    virtual bool kranradprüfen() = 0;
    virtual bool katzradprüfen() = 0;
    virtual bool kranradschreiben() = 0;
    virtual bool katzradschreiben() = 0;
    // The field whose value may not exceed two guide rollers now; 0 for none.
    virtual int anzahlprüffeld() const = 0;
    // Focus targets of a field for Enter, Right, Left, Up and Down.
    virtual std::optional<std::array<int, 5>> nachbarn(int feld) const = 0;
    // A material list that could not be read in either folder.
    virtual void listefehlt(const std::filesystem::path& datei) { (void)datei; }

    QPushButton* taste(int i) const;
    void tastedownauf(int i);
    // Tab i (12 or 13) marked as the page shown, the other one offered.
    void seitenknopf(int i);
    void zeige(int i, bool sichtbar);
    // The bearing list (group 4000 of the combo file).
    void combo4000(QComboBox* c);
    // quelle: 0 wheel materials but cast irons, 1 rail materials, 2 steel grades, 3 cast irons.
    void listefüllen(int liste, int quelle);
    // A stored material kind and grade set back into the options from erste on and list liste:
    // a wheel grade decides the kind (steel or cast iron), the option follows and fills the
    // list, which then holds the grade.
    void werkstoffzeigen(int erste, int art, int liste, int16_t index, const std::string& text);
    // The position the file keeps for the grade chosen in list liste of kind art: a wheel grade
    // counts in the whole wheel-material file, as the list held it before it was split by kind.
    int16_t werkstoffindex(int liste, int art) const;
    // The later trolley sets of the same name as set k.
    void gleichnamig(int k, const std::function<void(int)>& weiter);
    void seitefertig(int16_t tastenindex);
    std::string text(int i) const;
    float zahl(int i) const;
    void setzen(int i, const std::string& t);
    // The crane-wheel block of Kranrad shown on the page, and taken from it; mitBreite: the
    // running width b is shown too (the crane runs on a flange).
    void kranradkopfzeigen(const Kranradkopf& d, bool mitBreite);
    void kranradkopfnehmen(Kranradkopf& d) const;
    // Editor and date of a wheel file shown; the tolerance class, bearing and wheel tolerance of
    // Katzrad shown (after the contact option, which each program sets itself).
    void bearbeiterzeigen(const std::string& bearbeiter, const std::string& datum);
    void katzradklassenzeigen(const Katzradkopf& d);
    // The head of Katzrad taken from the page; kontaktcode: the file's code of line contact.
    void katzradkopfnehmen(Katzradkopf& d, int16_t kontaktcode) const;
    // Trolley k's frame shown, named and numbered when k < anzahl, else hidden (false).
    bool katzrahmen(int k, int anzahl, const std::string& name);
    // The crane-wheel page's lists filled and krantyp taken from the main window; the fields
    // shown for a suspension crane (true) or for a crane on a rail.
    bool kranradseitefüllen();
    // Point contact on the crane-wheel page: the usable width (the running width b of a
    // suspension crane) must be above 0 (else message 2) and rk fit it (rkprüfung's
    // message). The message is shown and its number returned; 0 when both hold.
    int16_t punktkontaktprüfen();
    // The guide-roller frame is shown and one of its fields from 8 up to the roller count
    // holds a value.
    bool führungsrollenangegeben() const;
    // An option set as a click of the user sets it: its click runs once, also when it was set.
    void optionvorgeben(QRadioButton* o);
    // The wheel set of trolley k (0 to 2) shown on the page, and taken from it.
    void katzradsatzzeigen(int k, const Katzradsatz& s);
    void katzradsatznehmen(int k, Katzradsatz& s) const;

    const Radlayout& layout;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void laden();

    std::string combotext_;
    common::Eingabeliste eingaben_;
};

// An option chosen by the program: its click runs also when it was already set.
void optionwählen(QRadioButton* o, const std::function<void()>& klick);

}  // namespace torvel::project
