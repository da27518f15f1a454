#pragma once
// The user file inifile1: 100 user records hidden among random filler in one line of digits.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::launcher {

// The file does not hold exactly 100 records between its markers; the caller deletes it.
class BenutzerdateiKorrupt : public std::runtime_error {
  public:
    BenutzerdateiKorrupt() : std::runtime_error("user file corrupt") {}
};

// The file could not be written; it keeps its previous content.
class BenutzerdateiNichtGeschrieben : public std::runtime_error {
  public:
    BenutzerdateiNichtGeschrieben() : std::runtime_error("user file not written") {}
};

struct Benutzer {
    std::string name;
    // Six or more characters: the user is asked for a password at log-in.
    bool mitPasswort = false;
};

// Salted one-way hash of a typed password (Argon2id), as stored in a password part.
std::string passworthash(std::string_view passwort);
// Four random digits: the password part of a user without a personal password.
std::string zufallspasswortteil();

// Each byte of the text as one four-digit group.
std::string zeichenkodieren(std::string_view text);
// The bytes of the groups as UTF-8 text (bytes that are no valid UTF-8 read as Windows-1252).
// A group that is no character code makes the file corrupt.
std::string zeichendekodieren(std::string_view gruppen);

class Benutzerdatei {
  public:
    explicit Benutzerdatei(std::filesystem::path datei) : datei_(std::move(datei)) {}

    const std::filesystem::path& datei() const { return datei_; }
    bool existiert() const;

    // benutzerdateianlegen: 100 free records, nothing done when the file exists. Throws
    // BenutzerdateiNichtGeschrieben when the file cannot be written.
    void anlegen() const;

    // The operations below read the whole file first and throw BenutzerdateiKorrupt when it
    // is not intact; those that change it rewrite it through a temporary file renamed over
    // it, and throw BenutzerdateiNichtGeschrieben when that fails (the old file stays).

    // Mode 0: false when no free record was met (nothing stored).
    bool hinzufügen(std::string_view name, std::string_view passwortteil) const;
    // Mode 1: true when the typed password fits a user of that name. A password part written
    // in clear by earlier versions is replaced by its hash at this log-in.
    bool prüfen(std::string_view name, std::string_view getippt) const;
    // Mode 2: the users in record order.
    std::vector<Benutzer> benutzer() const;
    // Mode 3.
    void entfernen(std::string_view name) const;
    // Mode 4.
    void passwortsetzen(std::string_view name, std::string_view passwortteil) const;

  private:
    std::filesystem::path datei_;
};

}  // namespace torvel::launcher
