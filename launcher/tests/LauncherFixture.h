#pragma once
// Temporary folders, a test installation with the shipped texts and stand-in programs, and
// waiting on the event loop.
#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "launcher/Benutzerdatei.h"
#include "launcher/TORVEL.h"
#include "platform/Dialogs.h"

namespace torvel::launcher::test {

namespace fs = std::filesystem;

struct Temp {
    Temp();
    QTemporaryDir ordner;
    fs::path pfad;
};

std::string dateiinhalt(const fs::path& datei);
void schreiben(const fs::path& datei, const std::string& inhalt);

// Runs the event loop until the condition holds or the time has passed.
bool warten(const std::function<bool()>& bedingung, int millisekunden);

// <root>/exefiles is the current folder, <root>/Daten the data folder, a copy of the shipped
// data. No update address is configured, so no start reaches the network.
class Installation {
  public:
    Installation();
    ~Installation();

    // Every program the launcher starts, as the stand-in that records its start.
    void standins() const;
    // The record a stand-in left (folder, arguments, hand-over file), or empty after the wait.
    std::string aufzeichnung(const std::string& programm, int millisekunden = 5000) const;
    // inifile0 with the language entry.
    void sprache(const std::string& eintrag = "D - Deutsch") const;
    // The launcher window after its start-up.
    std::unique_ptr<TORVEL> launcher() const;
    // inifile0 in German and a user file with the Administrator (password "geheim1").
    Benutzerdatei mitAdministrator() const;
    // A started launcher with the Administrator (password "geheim1") logged in.
    std::unique_ptr<TORVEL> alsAdministrator() const;

    Temp temp;
    fs::path root, exefiles, daten;
    platform::ScriptedDialogs dialogs;

  private:
    fs::path vorher_;
};

// Writes beyond this many bytes fail while it lives, as on a full disk (root passes by any
// file permission, not by this limit).
class Dateigrenze {
  public:
    explicit Dateigrenze(rlim_t bytes);
    ~Dateigrenze();
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

  private:
    rlimit alt_{};
    sighandler_t signal_;
};

}  // namespace torvel::launcher::test
