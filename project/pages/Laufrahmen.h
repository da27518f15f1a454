#pragma once
// The result frame of an optimisation page: the optimiser runs case by case with progress
// bar and abort, one result row per place of the page's list of section forms (the rows shown
// stand under the headings without gaps), the cheapest result preselected, the view and the
// take-over of the chosen result. The pages of both project programs derive from it and add
// their own steps.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/pages/Optimierungslauf.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QString;
class QTimer;
class QWidget;

namespace torvel::platform {
class Form;
}

namespace torvel::project {

class Hauptfenster;
struct Projektzustand;

// The group-1 records of a language's list file whose code passes, in file order, added to
// every list at the same place with the code as item data; false when the file is missing.
bool formenlesen(std::initializer_list<QComboBox*> listen, const std::filesystem::path& datei,
                 const std::function<bool(int)>& nimm);

// The list of the forms that have a rule-values file: the heading, then those forms of
// `formen` in their order, 400 twips a line; hidden.
void optimierungslistefüllen(QListWidget& liste, const QString& kopf, const QComboBox& formen,
                             const std::filesystem::path& pathopt);

struct Laufvariante {
    int zeilen = 9;  // result rows
    // Messages with a file name: transfer file not written, stale return file not deleted,
    // optimiser not started, result not taken over.
    int16_t übergabefehler = 314, rückgabealt = 315, startfehler = 316, übernahmefehler = 317;
};

class Laufrahmen {
  public:
    Laufrahmen(platform::Form& fenster, Hauptfenster& haupt, Laufvariante v);
    virtual ~Laufrahmen();
    Laufrahmen(const Laufrahmen&) = delete;
    Laufrahmen& operator=(const Laufrahmen&) = delete;

    // Frame_Optimierung2 with its controls in the page frame `container`, which abort and
    // take-over close; `formen` names the section codes (item data) of the result rows.
    void laufrahmenanlegen(const char* container, QComboBox* formen);
    // A new run object for the project's folders; an optimiser the old one started ends.
    void laufanlegen(Optimierungsvariante variante);

    // Starts the first case with a rule file from `ab` on, to `bis` at most
    // (Optimierungslauf::starten); a first case clears the rows. A failure shows its message
    // and hides the bar.
    Optimierungslauf::Start fallstarten(int16_t versatz, int ab, bool erster,
                                        std::optional<int> bis = std::nullopt);

    void progressTimer1_Timer();
    void Optimierungsabbruch_Click();
    void ErgebnisOption_Click(int r);
    void ErgebnisCommand1_Click();
    void ErgebnisCommand2_Click();
    void ErgebnisCommand3_Click();
    // The window closes: the watch stops, an optimiser still running is ended.
    void fensterschliessen();

    // A case is being watched.
    bool beobachtet() const;
    Optimierungslauf& lauf() { return *lauf_; }
    // The place in the list of the selected result; -1 none.
    int gewählteZeile() const;
    // The row of a case's result; -1 for a case without a row.
    int zeilevon(int code) const;

    QWidget* Frame_Optimierung2 = nullptr;
    QLineEdit *Progressbar4 = nullptr, *progressbar3 = nullptr;
    QPushButton* Optimierungsabbruch = nullptr;
    std::vector<QLabel*> OptimierungsLabel, ergebnislabel, kostenlabel;
    std::vector<QRadioButton*> ErgebnisOption;
    QPushButton *ErgebnisCommand1 = nullptr, *ErgebnisCommand2 = nullptr,
                *ErgebnisCommand3 = nullptr;
    QTimer* progressTimer1 = nullptr;

  protected:
    // Whether another case follows the one lauf() has just finished, and its start.
    virtual bool fallfolgt() = 0;
    virtual void nächsterfall() = 0;
    // Whether the results stand one below the other in the order the cases finished, without
    // empty rows; otherwise each in the row of its form's place in `formen`.
    virtual bool lückenlos() const { return false; }
    // The optimiser's result file of a case.
    virtual std::filesystem::path ergebnisdatei(int code) = 0;
    // Why the result of a case is not offered although it has a cost, shown as its row's tip;
    // nothing when it is offered.
    virtual std::optional<std::string> nichtbewiesen(int code) {
        (void)code;
        return std::nullopt;
    }
    virtual void ansichtzeigen(int code) = 0;
    // The database's grade list, whose spelling the materials of a result take.
    virtual std::filesystem::path werkstoffdaten() const = 0;
    // The girder name of the project's section, read before a take-over replaces it.
    virtual std::string trägername() const = 0;
    // The page's own steps after the take-over (before the page closes), given the name of the
    // girder replaced, and for "neue opt".
    virtual void übernommen(const std::string& vorigername) = 0;
    virtual void neueoptimierung() = 0;

  private:
    void ergebnislesen(const Rückgabe& r);
    // The rows shown stand one below the other under the headings, in the order of their
    // places; each stays the row of its place, with its option.
    void zeilenordnen();
    void besteswählen();
    void balkenverbergen();
    int gewählterCode() const;

    platform::Form& fenster_;
    Hauptfenster& haupt_;
    Projektzustand& z_;
    QWidget* seite_ = nullptr;
    Laufvariante v_;
    Optimierungsvariante dateien_;
    QComboBox* formen_ = nullptr;
    std::unique_ptr<Optimierungslauf> lauf_;
    std::vector<Ergebniszeile> zeilen_;
};

}  // namespace torvel::project
