#pragma once
// An end-carriage record of the database (box, H-profile or suspension-crane end carriage)
// read once: its fields as stored, as far as the file goes. The editors, the proofs, the
// transport tables and the drawings take their items from it in order, each by its own rules.
// Plain C++.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Feldfolge.h"
#include "core/FileBytes.h"

namespace torvel::database {

struct Kopftrfelder {
    std::vector<std::string> felder;  // every field of the file in order, texts unquoted

    // Field i (from 0), nullptr beyond the end of the file.
    const std::string* feld(std::size_t i) const {
        return i < felder.size() ? &felder[i] : nullptr;
    }
};

// The record, or nothing when there is no such file or it cannot be opened; bytes: how the
// file's bytes are taken (a report run's read of it).
std::optional<Kopftrfelder> kopftrfelderlesen(const std::filesystem::path& datei,
                                              const core::Bytequelle& bytes = core::readFileBytes);

// Takes the fields of a record in order (see core::Feldfolge); without a record nothing is
// there to take.
class Kopftrfolge : public core::Feldfolge {
  public:
    explicit Kopftrfolge(const std::optional<Kopftrfelder>& satz)
        : core::Feldfolge(satz ? &satz->felder : nullptr) {}
    explicit Kopftrfolge(std::optional<Kopftrfelder>&&) = delete;  // keeps the record it takes from
};

}  // namespace torvel::database
