#pragma once
// The report window of TorvelDuo: chapters, output target, printer, print language, logo
// size and first page number; its button prints the report, its tab row leads back to the
// main window.
#include <array>
#include <memory>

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

    // Caption, status vector and the crane plan choice, again at every activation.
    void Form_Activate() override;

    // The window's choices as the run takes them.
    Berichtsauswahl auswahl() const;
    int fortschrittsgewicht() const override;

  private:
    void steuerelementeanlegen();
    project::Berichtsgrundlage& grundlage() override { return bericht; }
    void berichtvorbereiten() override;
    std::unique_ptr<project::Kapitellauf> laufanlegen(const std::array<bool, 16>* boxen) override;
    // Message 21 and no output when a record's number lies outside its range.
    Laufgang vordemdrucker(const std::array<bool, 16>& boxen) override;
    // The end stops before the proof chapters; then message 27 when no chapter is chosen.
    Laufgang nachdemdrucker(const std::array<bool, 16>& boxen) override;
    Laufgang vordemdruckerlauf(const std::array<bool, 16>& boxen) override;
    int16_t verlassen() const override { return bericht.verlassen; }
    void nachderausgabe() override { noentry = false; }
};

}  // namespace torvel::duo
