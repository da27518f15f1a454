#pragma once
// Configuration values of the installation in <install>/exefiles/TorvelHub.conf, read by
// the launcher and the updater.

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::platform {
class Download;
}

namespace torvel::common {

// Each value with a built-in default. Without an update address no update check runs.
// allowLocalHttp lets tests fetch the update information from http://127.0.0.1; it is off
// unless the file sets it. Without a public key no update verifies, so none installs.
struct Konfiguration {
    std::string updateAdresse;
    std::string supportAdresse = "support@torvel.example";
    bool allowLocalHttp = false;
    // Ed25519 key of the update's maker: 64 hex digits, else empty.
    std::string updatePublicKey;
    // PEM file of the authorities trusted for update downloads instead of the system's.
    std::string updateCaFile;
};

// Lines "key=value" (update-url, support-mail, allow-local-http, update-public-key,
// update-ca-file); "#" starts a comment; unknown keys and a missing file leave the defaults.
Konfiguration konfigurationlesen(const std::filesystem::path& exefiles);

// What a download of the update check or of the updater takes from the settings, in one
// place for both: https only, with the authorities of update-ca-file in place of the
// system's. The test setting allow-local-http lets plain http through for the update
// information only, never for the update itself; the caller checks the address
// (updateadresseZulässig) before it starts the download.
enum class Updatedownload { Information, Update };
void updatedownloadEinstellen(platform::Download& download, const Konfiguration& k,
                              Updatedownload art);

// True for an address the update check may fetch: https://, or with allowLocalHttp
// http://127.0.0.1 (optionally with a port).
bool updateadresseZulässig(const std::string& adresse, bool allowLocalHttp);

// The data folder's inihttp: the base address the last update information named, when it is
// allowed; nothing when the file is missing or holds no allowed address.
std::optional<std::string> gespeicherteUpdateadresse(const std::filesystem::path& path0,
                                                     bool allowLocalHttp);

}  // namespace torvel::common
