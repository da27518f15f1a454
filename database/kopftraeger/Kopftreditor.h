#pragma once
// What the three end-carriage editors do alike: the record name and its check, the
// sorted record list with its commands "Bearbeite", "Kopiere" and "Lösch" (the in-use
// test before a delete), and the save that runs the engine, writes the record, shows its
// result sheet and clears the editor. Each editor gives its folder, its inputs and its
// engine run.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/Tabelleneditor.h"
#include "database/Verwendung.h"
#include "database/kopftraeger/Kopftrlauf.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace torvel::database {

class Datenbank;

class Kopftreditor : public Tabelleneditor {
  protected:
    explicit Kopftreditor(Datenbank& fenster) : fenster_(fenster) {}

    // Connects the name box, the record list and its command buttons knopf(0) to (2).
    void satzlisteverbinden(QLineEdit* name, QComboBox* liste, const std::string& knopf);

    // The folder the open editor keeps its records in.
    virtual std::filesystem::path satzordner() const = 0;
    // Loads the record chosen in the list.
    virtual void satzladen() = 0;
    // Clears the inputs.
    virtual void leeren() = 0;
    // The project walks of the in-use test, in their order.
    virtual std::vector<Verwendungssuche> verwendungssuchen() const = 0;
    // Folders of other end carriages whose names a new record may not take (message 75).
    virtual std::vector<std::filesystem::path> fremdordner() const { return {}; }
    // Where the focus goes after a good name.
    virtual QWidget* erstesfeld() const = 0;

    // Lost focus of the name box: refused characters (message 48), a name of another
    // kind of end carriage (75), a new record under a listed name (32).
    void namensprüfen();
    // Click of a command button: 0 edit, 1 copy, 2 delete after the in-use test and the
    // question.
    void befehl(int index);
    // True when a project names the record; the message is then shown once.
    bool benutzt(const std::string& name, int16_t meldung) const;

    // Fills the record list with the files of the folder that the filter takes.
    void satzlistefüllen(const std::filesystem::path& ordner,
                         const std::function<bool(const std::filesystem::path&)>& nimmt);

    // The save: name (message 29), the check, the engine run (message 30 on failure,
    // nothing stored), the result sheet under its print code, the name into the list and
    // the editor cleared. True when the record was written.
    using Lauf = std::function<bool(const Motorordner&, const std::filesystem::path& satzdatei)>;
    bool speichern(const std::function<bool()>& prüfen, const Lauf& lauf, int16_t druckcode,
                   const std::function<void()>& blatt);

    Datenbank& fenster_;

  private:
    QLineEdit* name_ = nullptr;
    QComboBox* liste_ = nullptr;
};

}  // namespace torvel::database
