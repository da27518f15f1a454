#pragma once
// The window of the component database editor TorvelStore: one frame per table
// editor, the button row that switches between them, accept and discard, the print
// run of the preview's print button, the lock of the database folder and the way
// back to the launcher.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Systemformat.h"
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace torvel::platform {
class FileLock;
class Grid;
}  // namespace torvel::platform

namespace torvel::database {

class Tabelleneditor;
class Zelleneditor;

// Number text aligned on its decimal point for list boxes: blanks removed (also in the
// caller's text), ".0" added when it has no ".", then 20 - 2 × (position of ".") blanks
// before it (none where that count is negative).
std::string Listformat(std::string& wert);

using common::heute;

class Datenbank : public platform::Form,
                  public common::Druckfenster,
                  public common::Fragefenster,
                  public common::Eingabefenster {
    Q_OBJECT
  public:
    Datenbank();
    ~Datenbank() override;

    // Start: hand-over file, folders, language files, lock. False when the program
    // must end (started without the launcher, or the database is held by another one).
    bool laden();

    // Public members read by the common library, the preview and the editors.
    bool testest = false;
    std::string Bearbeiter = "Bearbeiter";
    std::string Oberflächensprache = "D";
    std::string Printersprache;
    std::filesystem::path installpfad;
    std::filesystem::path path0, pathpje, pathpjz, pathben, pathtext, pathdb;
    std::filesystem::path pathdbmaterial, pathdbek, pathdbzk, pathdbwk, pathdb2thk, pathdbkt,
        pathdbhkt, pathdbhprofkt, pathdbzkt2, pathdbzkt4, pathdbanschluss;
    QWidget* rufframe = nullptr;
    int16_t flexindex = 0;
    int16_t drucktastenwert = 0;
    bool V2025 = true;
    int32_t hTask = 0;
    int32_t lResult = 0;

    // State of the open editor, shared by the editors and the cell editor.
    int16_t editorindex = -1;  // pressed button of the row; -1 none, 9 leaving
    bool geändert = false;
    bool zelleneingabe = false;
    bool erstezelle = false;
    bool unberührt = true;
    std::string datensatzname;
    int16_t anschlussvariante = 0;
    int16_t breitbild = 0;
    // The editors' number boxes, each entered once with its limits: the same entry checks a box
    // that is left and, for those shown, the record before it is written.
    common::Eingabeliste zahlfelder;

    // Yes/no question through the question box; 6 yes, 7 no.
    int16_t emsgbox(const std::string& text, int32_t taste);
    void druckertaste() override;

    // The editor behind a button of the row (0 to 19).
    void editoreinsetzen(int index, Tabelleneditor* editor);
    Tabelleneditor* editor(int index) const;
    // A printout that the preview's print button repeats on the printer.
    struct Druckart {
        int32_t höhe = 500;    // preview height: 500 for sheets, 1500 for tables
        bool tabelle = false;  // tables count their pages from 0
        std::function<void()> drucken;
    };
    void druckarteinsetzen(int16_t art, Druckart druckart);
    // "Ansicht" of a table: shows the printout of the kind in the preview, whose print
    // button then prints it again.
    void tabellenansicht(int16_t art);

    // The window's controls used by the editors.
    QLabel* Datum = nullptr;
    QLabel* namebearbeiter = nullptr;
    QPushButton* Übernehmen = nullptr;
    QPushButton* Verwerfen = nullptr;
    QWidget* Übernahmeframe = nullptr;
    QLabel* tastedown = nullptr;
    platform::PictureBox* Prinzip = nullptr;
    QPushButton* tastenreihe(int index) const;
    Zelleneditor& zelleneditor() { return *zelleneditor_; }

    // Events of the shell.
    void tastenreihe_Click(int index);
    void Übernehmen_Click();
    void Verwerfen_Click();

    // Layout for the screen width: from 15360 twips on the frames are 1600 twips wider.
    void breitbildeinrichten(int bildschirmbreite);

    // Shows a message of the window's messages file.
    void meldung(int16_t nummer);
    // A table file could not be rewritten: the old one stays.
    void schreibfehler();

    // Form::connectEvents with every handler guarded: a file-system error in an editor
    // ends the handler with a message naming the file instead of ending the program.
    void connectEvents(QWidget* control, platform::ControlEvents events);

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;
    void changeEvent(QEvent* event) override;

  private:
    void steuerelementeanlegen();
    void ordnereinrichten();
    void sprachdateienlesen();
    void combolistenfüllen();
    bool datenbanksperren();
    void inischreiben();
    void zumstarter();
    void unterknöpfezeigen(std::initializer_list<int> knöpfe, int links);
    void unterknöpfeverbergen();
    bool benutzerordnersicher() const;

    std::map<int, Tabelleneditor*> editoren_;
    std::map<int16_t, Druckart> druckarten_;
    std::unique_ptr<platform::FileLock> sperre_;
    std::unique_ptr<Zelleneditor> zelleneditor_;
    std::vector<std::unique_ptr<Tabelleneditor>> eigeneEditoren_;
};

}  // namespace torvel::database
