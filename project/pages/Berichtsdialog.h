#pragma once
// What the report windows of both project programs share: the printer list and choice, the
// print language, the logo size and the start page, the chapter boxes, the question box and
// the way back to the main window. Each program's window lays out its controls, names them
// as below and calls verbinden().
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "platform/Form.h"
#include "project/pages/Hauptfenster.h"
#include "project/report/Berichtsgrundlage.h"
#include "project/report/Kapitellauf.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class DrawingOutput;
}

namespace torvel::project {

class Berichtsdialog : public platform::Form,
                       public common::Fragefenster,
                       public common::Infofenster,
                       public common::Druckfenster {
    Q_OBJECT
  public:
    // The printer of an output by name; a PDF printer writes pdf.
    using Druckerbau = std::function<std::unique_ptr<platform::DrawingOutput>(
        const std::string& name, const std::filesystem::path& pdf)>;

    // The window "Form1" with its design size in twips.
    static constexpr int fensterbreite = 13605, fensterhöhe = 11115;

    // Where the programs' output runs differ.
    struct Ausgabeform {
        // Width of the full progress bar [twips].
        float balkenbreite = 5200;
        // The output starts with the first chapter that prints: a run that prints nothing
        // leaves no document and ends after its failures, with message 27 last.
        bool ausgabebeimerstenkapitel = false;
        // The printer run repeats the output run as it stands (contents, flags, print
        // language) and gives the interface language back after; else every copy is run
        // afresh in the language the box shows.
        bool druckwieausgabe = false;
    };

    Berichtsdialog(Hauptfenster& rufendeform, const Ausgabeform& form);

    Hauptfenster& rufendeform;
    std::string rufformname;
    std::string oberflächensprache = "D", printersprache = "D";
    std::filesystem::path path0, pathtext;
    bool noentry = false;
    int16_t grossbild = 0;

    std::string standarddruckername, ausgabedruckername;
    int16_t standarddruckernr = 0, ausgabedruckernr = -1, pdfdruckernr = -1;
    // The PDF file of the current output when a PDF printer is chosen.
    std::filesystem::path pdfdatei;
    Druckerbau druckerbau;

    std::array<QRadioButton*, 3> ausdruckframeoption{};
    QComboBox* Druckercombo = nullptr;
    QComboBox* Sprachcombo = nullptr;
    std::array<QLineEdit*, 2> logoxy{};
    // Index 13 stays empty: there is no box 13.
    std::array<QCheckBox*, 16> Ausgabencheck{};
    QCheckBox* Erstellercheck = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    // "All", "Nur  Max" of the static chapter; end carriages "Beide", "Nur Kt. 1", "Nur Kt. 2".
    std::array<QRadioButton*, 2> StatischeFestigkeit{};
    std::array<QRadioButton*, 3> Ktwahl{};
    QLineEdit* Seitenzahlstart = nullptr;
    QPushButton* Ausgabentaste = nullptr;
    QLineEdit* Progressbar0 = nullptr;
    QLineEdit* Progressbar1 = nullptr;

    bool box(int i) const;
    void druckerlistefüllen();
    // 0: the printer chosen for this output serves the next printouts, a PDF printer after
    // its file was chosen (false when cancelled); 1: the default printer again.
    bool druckersetzen(int16_t n);
    // The printer run: the chapters of the last output run again on the printer, once per
    // copy (anzahldrucke1), each copy a document of its own numbered from the start page.
    // The output target is restored afterwards.
    void drucklauf(const std::function<void()>& kopie);
    void drucksprachesetzen();
    int16_t emsgbox(const std::string& text, int16_t taste);
    // The window's design size in twips; from 15360 twips of screen on, 1600 wider.
    void bildschirmanpassen(int breite, int höhe);
    // Logo box sizes from <path0>/logoxy, and written back.
    void logoxylesen();
    void logoxyschreiben();

    void ausdruckframeoption_Click(int index);
    void Ausgabencheck_Click(int index);
    void Option1_Click(int index);
    void Seitenzahlstart_GotFocus();
    void Seitenzahlstart_Change();
    void Seitenzahlstart_LostFocus();
    void logoxy_GotFocus(int index);
    void logoxy_KeyPress(int index, int& keyAscii);
    void logoxy_KeyUp(int index, int& keyCode);
    // False when the value was refused and the box keeps the focus.
    bool logoxy_LostFocus(int index);
    void Druckercombo_Validate();
    void Sprachcombo_Change();
    void tastenreihe_Click(int index);

    // Caption and status flags, again at every activation.
    virtual void Form_Activate() {}

    // The caller's project into the report state, then the shared load.
    void Form_Load();
    // The output run: the chosen chapters on the preview, printer or PDF.
    void Ausgabentaste_Click();
    // The chapters of the last output run again, on the printer chosen in the preview.
    void druckertaste() override;
    // Pages the progress bar reckons with.
    virtual int fortschrittsgewicht() const = 0;

  protected:
    // How a check of a run ends the click: go on, stop with the button free again, or the
    // window was left for a tab of the main window.
    enum class Laufgang { weiter, halt, verlassen };

    // The report state every chapter of the program's runs reads.
    virtual Berichtsgrundlage& grundlage() = 0;
    // The window's choices into the report state.
    virtual void berichtvorbereiten();
    // The choices every run follows; the start page is the program's to read.
    void wahllesen(Berichtswahl& w) const;
    // The program's run on the window's choices; boxen, when given, chooses the chapters.
    virtual std::unique_ptr<Kapitellauf> laufanlegen(const std::array<bool, 16>* boxen) = 0;
    // Checks of the output run before and after the printer is set, and of the printer run.
    virtual Laufgang vordemdrucker(const std::array<bool, 16>&) { return Laufgang::weiter; }
    virtual Laufgang nachdemdrucker(const std::array<bool, 16>&) { return Laufgang::weiter; }
    virtual Laufgang vordemdruckerlauf(const std::array<bool, 16>&) { return Laufgang::weiter; }
    // The tab of the main window a chapter sent the user back to; -1 none.
    virtual int16_t verlassen() const { return -1; }
    // After an output run that ended normally.
    virtual void nachderausgabe() {}

    // The load both report windows share: screen fit, the caller's folders and name, logo
    // sizes, cleared boxes, language files and printer list.
    void berichtladen();
    // The status flags of <pathakt>/fertig into status, in the program's form of the file
    // (wahrheit: "#TRUE#"/"#FALSE#"); without the file they stay.
    void statusvektorlesen(const std::filesystem::path& pathakt, std::array<bool, 11>& status,
                           bool wahrheit = false);
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The controls both report windows have, with a box for every chapter.
    void berichtssteuerelementeanlegen();
    // Finds the named controls and connects their events.
    void verbinden();
    // Language files of the caller's language, print texts, the language list.
    void sprachdateiensetzen();
    bool queryUnload(int unloadMode) override;

  private:
    // The chapters the last output run printed.
    std::array<bool, 16> gedrucktekapitel();
    void fehlerzeigen();
    void ausgabetastefreigeben();

    const Ausgabeform form_;
    // The logo size and the start page, each with its limits.
    common::Eingabeliste zahlfelder_;
};

}  // namespace torvel::project
