#pragma once
// The base-data page: crane type, capacity and span, operating classes, load spectrum, rail,
// location and in-service wind, and the two reference texts. Accept writes Basisdaten and
// Zusatzdaten and records status entry 0 through the main window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "platform/Form.h"
#include "project/compute/Basisregeln.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenvariante.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace torvel::project {

class Form0 : public platform::Form, public common::Fragefenster {
    Q_OBJECT
  public:
    explicit Form0(Hauptfenster& rufendeform,
                   const Seitenvariante& variante = zweiträgervariante());

    Hauptfenster& rufendeform;

    void Basisdatenstart();
    void Basisdatenset();
    // Completeness check: status entry 0 recorded when the values can be accepted; a refusal
    // records nothing and puts the focus on what it names.
    bool Basisdatenprüfen();
    // Reads Basisdaten and Zusatzdaten into the controls; false after a message when the
    // file is missing or damaged (the controls then stay as they were).
    bool basisdatenlesen();
    // Screens of 15360 twips and more: the page 1600 twips wider.
    void breitbildanpassen(int bildschirmbreite);

    bool change = false;
    bool noentry = false;
    core::Krantyp krantyp = core::Krantyp::keiner;
    // Rules folder of the page's crane type.
    std::filesystem::path pathdbregeln;

    // Events.
    void Übernehmen_Click();
    void Verwerfen_Click();
    void tastenreihe_Click(int index);
    void Basisdatenwert_GotFocus(int i);
    void Basisdatenwert_Validate(int i, bool& cancel);
    void Basisdatenwert_KeyUp(int i, int& keyCode);
    void Bauform_Click(int index);
    void Ortsoption_Click(int index);
    void schienenzustand_Click(int index);
    void Windoption_Click(int index);
    void UCombo_Click();
    void Qcombo_Click();
    void DCombo_Click(int i);
    void Kollektivrechnen_Click();
    void KollektivCommand1_Click();
    void netwert_LostFocus(int i);
    void ZusatzText_KeyUp(int i, int& keyCode);

    // Controls read by other pages after Basisdatenset.
    std::array<QLineEdit*, 17> Basisdatenwert{};
    std::array<QLabel*, 37> Basisdatenlabel{};
    QComboBox *UCombo, *Qcombo, *Pcombo, *ACombo;
    std::array<QComboBox*, 3> DCombo{};
    std::array<QRadioButton*, 5> Bauform{};  // by the crane type's number; unused slots null
    std::array<QRadioButton*, 2> Ortsoption{};
    std::array<QRadioButton*, 3> schienenzustand{};
    std::array<QRadioButton*, 4> Windoption{};
    std::array<QLineEdit*, 5> netwert{};
    QListWidget *KollektivList1, *KollektivList2, *KollektivList3, *KollektivList4;
    std::array<QLineEdit*, 3> ZusatzText{};  // 1 and 2
    QLabel *bearbeiter, *Datum, *tastedown, *basislabel1, *basisdatenlabel19;
    QPushButton *Übernehmen, *Verwerfen, *Kollektivrechnen, *KollektivCommand1;
    QWidget *Frame_Basisdaten, *Frame_Kollektivrechnen, *Frame_Winddaten, *Frame_Übernahme,
        *Frame_Zusatztext;

  protected:
    bool queryUnload(int unloadMode) override;

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void laden();
    bool basisdatenschreiben();
    // False when the page cannot be accepted at all (message 16), `fehlend` then what it names;
    // else `fehlend` the first required box named empty, nullptr when none is.
    bool basisdatenprüfen(QWidget*& fehlend);
    bool werteimrahmen();
    Wertprüfung grenzen(int i, float wert) const;
    common::Regelbefund befund(int i, const Wertprüfung& p) const;
    void werteannehmen();
    // The value box i owns.
    std::string angenommen(int i) const;
    void basiswertprüfen(int i, bool& cancel);
    void seiteverlassen();
    void aklassesetzen();
    void kollektivstufeeintragen();
    void kollektivleeren();
    void kollektivlistensetzen(const Kollektivliste& k);
    Kollektivliste kollektiv() const;
    void listenhöhe();
    void schienenkopfzeigen();
    // The option of a crane type of the program, null for another; the type of the checked
    // option, keiner when none is.
    QRadioButton* bauform(core::Krantyp typ) const;
    core::Krantyp gewählterkrantyp() const;
    void regelordnersetzen(core::Krantyp typ);
    void hauptfensterbelegen();
    bool tragfähigkeitprüfen(float e);
    bool spannweitegekürzt(float e);
    void fokus(int i, bool gelb);
    void wählen(QComboBox* combo, const std::string& text);
    std::string text(int i) const;
    void setzen(int i, const std::string& text);

    const Seitenvariante& variante_;
    std::string fokustext_;
    int qindex_ = -1;
    bool einleszustand_ = true;
    bool zusatzgelesen_ = false;
    std::filesystem::path pathakt_;
    std::string fenstername_;
    common::Eingabeliste eingaben_;
};

}  // namespace torvel::project
