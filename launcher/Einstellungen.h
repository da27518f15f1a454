#pragma once
// The launcher's own files in the data folder (inifile0, inihttp, iniupdate, TEXTE/Sprachen)
// and its configuration values in <install>/exefiles/TorvelHub.conf.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Konfiguration.h"

namespace torvel::launcher {

// Built-in entries and texts of the language combo.
inline const std::vector<std::string> kEingebauteSprachen = {"D - Deutsch", "E - English",
                                                             "F - Francais"};
inline constexpr const char* kSprachePlatzhalter = "Sprache/Language";
inline constexpr const char* kSprachenPlatzhalter = "Sprachen / Languages";

// Items of TEXTE/Sprachen in file order; nothing when the file is absent.
std::optional<std::vector<std::string>> sprachenlesen(const std::filesystem::path& pathtext);

// The hand-over file's third item switches the update check on when it reads as a 16-bit
// whole number.
bool updateschalter(const std::optional<std::string>& drittes);

// Texts of the list-text file's records with this number, in file order, ";" read as ",".
std::vector<std::string> listentextelesen(const std::filesystem::path& combodatei, int nummer);

// inifile0: the language combo's text.
bool sprachespeichern(const std::filesystem::path& path0, const std::string& combotext);
std::optional<std::string> sprachelesen(const std::filesystem::path& path0);

// Configuration values of TorvelHub.conf (common/Konfiguration.h).
using common::Konfiguration;
using common::konfigurationlesen;
using common::updateadresseZulässig;

// inihttp: the stored base address when it is allowed; else (file absent) the file is created
// with the default. A stored address that is not allowed is passed over for the default.
std::string basisadresselesen(const std::filesystem::path& path0, const Konfiguration& k);
// The address the update information names, as the only line of inihttp.
bool basisadresseschreiben(const std::filesystem::path& path0, const std::string& adresse);

// iniupdate: "Löschen", written when the updater is started.
bool updatemarkeschreiben(const std::filesystem::path& path0);
// At a start without hand-over: when iniupdate exists, makes the files of TEXTE writable
// again and deletes iniupdate. Errors are passed over.
void updatemarkeauswerten(const std::filesystem::path& path0,
                          const std::filesystem::path& pathtext);

}  // namespace torvel::launcher
