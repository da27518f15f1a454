#pragma once
// The report window of TorvelDuo: chapters, output target, printer, print language, logo
// size and first page number; its button prints the report, its tab row leads back to the
// main window.
#include <array>

#include "duo/report/Berichtsablauf.h"
#include "duo/report/Berichtszustand.h"
#include "project/pages/Berichtsdialog.h"

class QRadioButton;

namespace torvel::duo {

class Form1 : public project::Berichtsdialog {
    Q_OBJECT
  public:
    explicit Form1(project::Hauptfenster& rufendeform);

    Berichtszustand bericht;
    Kapitelprozeduren prozeduren = kapitelprozeduren();

    QWidget* Frame_Katzpos = nullptr;
    std::array<QRadioButton*, 2> Katzposausgabe{};
    std::array<QRadioButton*, 3> Brwahl{};

    void Form_Load();
    // Caption, status vector and the crane plan choice, again at every activation.
    void Form_Activate() override;
    void Ausgabentaste_Click();
    // The chapters of the last run again, on the printer chosen in the preview.
    void druckertaste() override;

    // The window's choices as the run takes them.
    Berichtsauswahl auswahl() const;
    // Pages the progress bar reckons with.
    int fortschrittsgewicht() const;

  private:
    void steuerelementeanlegen();
    void berichtvorbereiten();
};

}  // namespace torvel::duo
