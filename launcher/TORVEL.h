#pragma once
// The launcher window: users and log-in, interface language, project list, program starts,
// update check and support mail.

#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/Fenster.h"
#include "common/Handover.h"
#include "launcher/Einstellungen.h"
#include "launcher/Programmstart.h"
#include "platform/Download.h"
#include "platform/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace torvel::launcher {

class TORVEL : public platform::Form, public common::Eingabefenster, public common::Fragefenster {
    Q_OBJECT
  public:
    explicit TORVEL(QWidget* parent = nullptr);
    ~TORVEL() override;

    // Start-up: folders, language, hand-over, users, texts, update check.
    void Form_Load();
    // Wide layout for a screen of 15360 twips or more.
    void bildschirmanpassen(int bildschirmbreite);
    // What ends the program after the window has unloaded (the application's quit).
    std::function<void()> programmende;

    std::string Bearbeiter;
    std::string Oberflächensprache;
    std::string Printersprache = "D";
    std::filesystem::path path0, pathtext, pathepj, pathzpj, pathdb, pathdbek, pathdbzk, pathdbwk;
    QWidget* rufform = nullptr;

    // Asks the question box; 6 yes, 7 no.
    int16_t emsgbox(const std::string& text, int16_t taste);

    void übergabeschreiben(const std::string& projekt);
    void sprachespeichern();
    void sprachelesen();
    void passwortfelderzeigen(int welche, int wählen);
    void projektlistefüllen(int familie, int typ);
    void projektlistefiltern(int familie, int typ, int untergrenze, int obergrenze);

    bool angemeldet() const { return angemeldet_; }
    bool updateprüfungLäuft() const { return Timer2.isActive(); }
    bool beendet() const { return beendet_; }

    // Event handlers.
    void Bearbeitercombo_Click();
    void Passwort1_Click();
    void Passwort1_LostFocus();
    void Passwort2_KeyUp(int keyCode);
    void Passwort2_LostFocus();
    void PWchange_Click();
    void NeuerUser_Click();
    void Userkill_Click();
    void Username_KeyUp(int keyCode);
    void Username_LostFocus();
    void Sprachcombo_Click();
    void Sprachcombo_Validate(bool& cancel);
    void Sprachwechseltimer_Timer();
    void Option1_Click(int familie);
    void Krantypcombo_Click();
    void Tragfähigkeitscombo_Click();
    void Projektname_GotFocus();
    void Projektname_LostFocus();
    void Projektcombo_GotFocus();
    void Projektcombo_Click();
    void Zusatztext_LostFocus();
    void Projektkommand_Click(int index);
    void Programmknopf_Click(Programm programm);
    void Timer2_Timer();
    void Updaten_Click();
    void mailaufruf_Click();

  protected:
    void formUnload(bool& cancel) override;

  private:
    void steuerelementeAnlegen();
    void ereignisseVerbinden();
    void übergabeÜbernehmen(const common::Handover& übergabe, bool& updateprüfung);
    void texteLaden();
    void updateprüfungStarten();
    void updateinfoauswerten();
    void updateZähler(int tick, int fertig, int perioden);
    void updatehinweisZeigen(const std::string& kurz, const std::string& ganz);

    // Runs an event handler; a file or folder that cannot be read or written is reported.
    void geschützt(const std::function<void()>& handler);
    void dateifehler(const std::string& was);
    // The Administrator logged in with his password.
    bool administratorRechte() const;
    // Actions that need a log-in or the Administrator's rights are enabled only with them.
    void rechteZeigen();

    // Operations on the user file; a corrupt file is reported, deleted and ends the launcher.
    template <class Aktion>
    bool benutzerdatei(Aktion aktion);
    void benutzerlisteFüllen();
    int bearbeiterIndex(const std::string& name) const;
    int bearbeitersuchen() const;
    void neuesPasswortÜbernehmen();

    void starten(Programm programm, const std::string& projekt);
    void beenden();
    int familie() const;
    std::filesystem::path familienordner() const;
    void projektlisteSetzen(const std::vector<std::string>& liste);
    bool projektInListe(const std::string& name) const;
    void projektBearbeiten();
    void projektKopieren();
    void projektLöschen();

    std::filesystem::path install_;
    Konfiguration konfiguration_;
    bool angemeldet_ = false;
    bool beendet_ = false;
    bool breitbild_ = false;
    // The next change of the capacity filter or focus loss of Passwort1 is the launcher's own.
    bool unterdrücken_ = false;
    // The Administrator came back through the hand-over file: logged in without his rights.
    bool administratorOhneRechte_ = false;
    int tickzähler_ = 0;
    int fertigzähler_ = 0;
    int periodenzähler_ = 0;
    std::unique_ptr<platform::Download> UserControl11;
    std::filesystem::path updateinfoDatei_;
    QTimer Timer2;
    QTimer Sprachwechseltimer;

    QLabel* KOPFlabel;
    QComboBox* Sprachcombo;
    QGroupBox* Passwortframe;
    QComboBox* Bearbeitercombo;
    QLabel* Passwort0;
    QLabel* PW1label;
    QLineEdit* Passwort1;
    QLabel* PW2label;
    QLineEdit* Passwort2;
    QPushButton* PWchange;
    QGroupBox* adminframe;
    QLineEdit* Username;
    QCheckBox* PWCheckbox;
    QGroupBox* Weiterleitframe;
    QLineEdit* Projektname;
    QRadioButton* Option1[2];
    QComboBox* Projektcombo;
    QPlainTextEdit* Zusatztext;
    QGroupBox* FilterFrame;
    QComboBox* Krantypcombo;
    QComboBox* Tragfähigkeitscombo;
    QPushButton* Updaten;
    QLabel* Updatehinweis;
    QLabel* ZusatzLabel[3];
    QPushButton* mailaufruf;
};

}  // namespace torvel::launcher
