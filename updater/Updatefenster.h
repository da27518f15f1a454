#pragma once
// The window of TorvelPatch: fetches the update list, the archive and its signature, checks
// the signature, unpacks the cabinet and installs every listed file, all or nothing; at its
// end it writes the hand-over file and starts TorvelHub again.
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Konfiguration.h"
#include "common/Hintergrundfenster.h"
#include "platform/Form.h"
#include "updater/Zipleser.h"
#include "updater/Downloadabfrage.h"
#include "updater/Herunterladen.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace torvel::updater {

class Update1 : public platform::Form {
    Q_OBJECT
  public:
    Update1();
    ~Update1() override;

    // Start: backdrop, folders, hand-over file, texts, first download. False when the program
    // is to end at once (no hand-over file).
    bool laden();

    // The text with every "," as "??", as the hand-over file holds the user name.
    std::string nameohnekomma(std::string name) const;

    // Result of the last installation: nonzero when the listed files were written.
    int32_t wert = 0;
    // Polling interval of both timers in ms; tests may shorten it, the tick counts stay.
    int abfragetakt = 100;

    void Abbrechen_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    bool abgebrochen() const { return abbruch_; }
    bool fertig() const { return fertig_; }
    const std::filesystem::path& laufordner() const;
    QLabel* Label(int nummer) const;
    QTreeWidget* lstInZip() const;

  protected:
    bool queryUnload(int unloadMode) override;
    void formUnload(bool& cancel) override;

  private:
    enum class Phase { Liste, Archiv, Signatur, Installation, Ende };

    void steuerelementeanlegen();
    void herunterladen(const std::string& name);
    // One tick of a download's polling; true once it has completed. A failure stops it.
    bool abfragen(Downloadabfrage& abfrage, QTimer& timer);
    void fehlgeschlagen(QTimer& timer);
    // Message 2 in the status line; the run waits for the user to close the window.
    void aufSchließenWarten();
    void updatefileladen();
    void signaturladen();
    void updateinstallieren();
    // Lists the archive and unpacks its cabinet into the run folder; the cabinet row's text.
    std::string archiventpacken();
    // The names of the update list, value by value.
    std::vector<std::string> listenamen() const;
    // A copy of the download just completed under that name in the run folder.
    bool übernehmen(const std::string& name);
    void inispeichern();

    std::unique_ptr<common::form6> hintergrund;
    std::unique_ptr<Laufordner> lauf_;
    std::unique_ptr<UserControl1> UserControl11;
    Cls_GetFileType archiv_;
    QTimer Timer1, Timer2;
    Downloadabfrage listenabfrage_{Downloadabfrage::Art::Liste};
    Downloadabfrage archivabfrage_{Downloadabfrage::Art::Archiv};
    Phase phase_ = Phase::Liste;
    common::Konfiguration konfiguration_;
    std::string bearbeiter_ = "Bearbeiter";
    std::string sprache_ = "D";
    std::string basisadresse_;
    std::filesystem::path path00_, path0_, exefiles_, pathtext_;
    bool abbruch_ = false;
    bool fertig_ = false;
    bool beendet_ = false;
};

}  // namespace torvel::updater
