#pragma once
// Editor 1 of the database window: per plate thickness the offered steel grades with
// cost and plate format, in Blechdickendaten.
#include <vector>

#include "database/Blechdickendaten.h"
#include "database/Tabelleneditor.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace torvel::platform {
class Grid;
}

namespace torvel::database {

class Datenbank;
class Werkstoffeditor;

class Blecheditor : public Tabelleneditor {
  public:
    Blecheditor(Datenbank& fenster, Werkstoffeditor& werkstoffe);

    void starten() override;     // blechstart
    bool verlassen() override;   // verlasseblech
    void übernehmen() override;  // blechspeichern
    void verwerfen() override;   // leereblech

    bool stahlzeilenladen();
    void blechlistelesen();
    void blechdateischreiben(Dateimodus modus);
    void blechtabelle();

    // Events.
    void Blechname_Change();
    void Blechname_LostFocus();
    void Blechname_Click();
    void Blechdickenliste_Click();
    void Blechkorrektur_Click();
    void Blechlöschen_Click();
    void Blechansicht_Click();

    QWidget* Blechframe;
    QListWidget* Blechdickenliste;
    QLineEdit* Blechname;
    platform::Grid* Flexgrid1;

  private:
    void steuerelementeanlegen();
    bool gitterklick(int zeile, int spalte);
    std::vector<Angebotszeile> zeilen() const;
    void zeilensetzen(const std::vector<Angebotszeile>& zeilen);
    void wertspaltenleeren();
    void dickeladen(float dicke);
    // The plate table and the grades its rows come from: each damaged one shows its
    // message. True when one is damaged, which refuses a save.
    bool schädenmelden();

    Datenbank& fenster_;
    Werkstoffeditor& werkstoffe_;
};

}  // namespace torvel::database
