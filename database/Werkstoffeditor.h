#pragma once
// Editor 0 of the database window: the steel grades of Werkstoffdaten, with their
// lists, the name and norm inputs, the strength grid, load, delete, save and the
// table printout.
#include <optional>

#include "database/Tabelleneditor.h"
#include "database/Werkstoffdaten.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::database {

class Datenbank;

class Werkstoffeditor : public Tabelleneditor {
  public:
    explicit Werkstoffeditor(Datenbank& fenster);

    void starten() override;     // werkstoffstart
    bool verlassen() override;   // verlassewerkstoff
    void übernehmen() override;  // werkstoffspeichern
    void verwerfen() override;   // werkstoffverwerfen

    // Werkstoffdaten, with the factory copy in place of a missing file; the critical box
    // when both are missing.
    std::optional<Werkstofftabelle> öffnewerkstoffdaten();
    void werkstofflesen();
    void leerewerkstoff();
    void werkstoffdateischreiben(Dateimodus modus);
    bool tabellebelegt() const;
    void werkstofftabelle();

    // Events.
    void Stahlliste_Click(QListWidget* liste);
    void Stahlkorrektur_Click();
    void Stahllöschen_Click();
    void Stahlview_Click();
    void Stahlname_Click();
    void Stahlnorm_Click();

    QWidget* Werkstoffframe;
    QListWidget* StahllisteStahl;
    QListWidget* StahllisteNorm;
    QLineEdit* Stahlname;
    QLineEdit* Stahlnorm;
    platform::Grid* Flexgrid2;

  private:
    void steuerelementeanlegen();
    void eingabeEreignisse(QLineEdit* box, QLineEdit* hoch, QLineEdit* runter);
    void gitterleeren();
    void beideabwählen();

    Datenbank& fenster_;
};

}  // namespace torvel::database
