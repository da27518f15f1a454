#pragma once
// The report window of TorvelSolo: chapters, output target, printer, print language, logo
// size, first page number and the options of the static and runway chapters; its button
// prints the report, its tab row leads back to the main window.
#include "project/pages/Berichtsdialog.h"
#include "solo/report/Berichtsablauf.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

class Form1 : public project::Berichtsdialog {
    Q_OBJECT
  public:
    explicit Form1(project::Hauptfenster& rufendeform);

    Berichtszustand bericht;
    Kapitelprozeduren prozeduren;

    void Form_Load();
    // Caption and status vector, again at every activation.
    void Form_Activate() override;
    void Ausgabentaste_Click();
    // The chapters of the last output run again, on the printer chosen in the preview.
    void druckertaste() override;

    // The window's choices as the run takes them.
    Berichtsauswahl auswahl() const;

  private:
    void steuerelementeanlegen();
    void berichtvorbereiten();
};

}  // namespace torvel::solo
