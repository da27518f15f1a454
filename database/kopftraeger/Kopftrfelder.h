#pragma once
// An end-carriage record of the database (box, H-profile or suspension-crane end carriage)
// read once: its fields as stored, as far as the file goes. The editors, the proofs, the
// transport tables and the drawings take their items from it, each by its own rules.
// Plain C++.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::database {

struct Kopftrfelder {
    std::vector<std::string> felder;  // every field of the file in order, texts unquoted

    // Field i (from 0), nullptr beyond the end of the file.
    const std::string* feld(std::size_t i) const {
        return i < felder.size() ? &felder[i] : nullptr;
    }
};

// The record, or nothing when there is no such file or it cannot be opened.
std::optional<Kopftrfelder> kopftrfelderlesen(const std::filesystem::path& datei);

// Takes the fields of a record in order. The first field asked for beyond the end ends the
// taking: gut() turns false and every later text reads empty.
class Kopftrfolge {
  public:
    // Without a record nothing is there to take.
    explicit Kopftrfolge(const std::optional<Kopftrfelder>& satz)
        : satz_(satz ? &*satz : nullptr), gut_(satz_ != nullptr) {}
    explicit Kopftrfolge(std::optional<Kopftrfelder>&&) = delete;  // keeps the record it takes from

    // The next field, nullptr beyond the end (or once the taking has ended).
    const std::string* nächstes();
    std::string text();
    void überspringen(int felder);
    bool gut() const { return gut_; }

  private:
    const Kopftrfelder* satz_;
    std::size_t stelle_ = 0;
    bool gut_;
};

}  // namespace torvel::database
