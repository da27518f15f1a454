#pragma once
// The report window of TorvelSolo: chapters, output target, printer, print language, logo
// size, first page number and the options of the static and runway chapters; its button
// prints the report, its tab row leads back to the main window.
#include <array>
#include <memory>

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

    // Caption and status vector, again at every activation.
    void Form_Activate() override;

    // The window's choices as the run takes them.
    Berichtsauswahl auswahl() const;
    int fortschrittsgewicht() const override;

  private:
    project::Berichtsgrundlage& grundlage() override { return bericht; }
    std::unique_ptr<project::Kapitellauf> laufanlegen(const std::array<bool, 16>* boxen) override;
    // No chapter chosen, or the crane data missing for the chapters that read them.
    Laufgang vordemdrucker(const std::array<bool, 16>& boxen) override;
};

}  // namespace torvel::solo
