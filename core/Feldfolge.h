#pragma once
// A record file read once: its fields as stored, as far as the file goes, and a taker that
// hands them out in order by the rules SeqReader reads fields with. Every record reader, whole
// or in part, builds on these and keeps its own rule for what a bad field means. Plain C++.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Checked.h"

namespace torvel::core {

// Every field of the file in order; a file that ends early gives the fields up to its end.
// nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> felderlesen(const std::filesystem::path& datei);

// Takes fields in order. The first field missing or unreadable ends the taking: gut() turns
// false, and that field and every later one read empty, 0 or false.
class Feldfolge {
  public:
    explicit Feldfolge(const std::vector<std::string>& felder) : felder_(&felder) {}
    explicit Feldfolge(std::vector<std::string>&&) = delete;  // keeps the fields it takes from
    // Without fields (nullptr) nothing is there to take: gut() is false from the start.
    explicit Feldfolge(const std::vector<std::string>* felder);
    // The fields felderlesen read; without a file nothing is there to take.
    explicit Feldfolge(const std::optional<std::vector<std::string>>& felder)
        : Feldfolge(felder ? &*felder : nullptr) {}
    explicit Feldfolge(std::optional<std::vector<std::string>>&&) = delete;

    bool gut() const { return gut_; }

    // The next field, nullptr once the taking has ended or the fields are used up.
    const std::string* nächstes();
    std::string text();
    // "," or "." as decimal point, an empty field is 0; unreadable beyond single precision.
    float zahl();
    // #TRUE# / #FALSE#, True / False, or a number (0 is false).
    bool flag();
    // A number rounded half to even; unreadable beyond 16 bits.
    int16_t ganz();
    // A count of table rows: a whole number as ganz() takes it; a negative one is unreadable.
    int16_t anzahl();
    // A number with its fraction dropped; unreadable beyond Int's range.
    template <class Int>
    Int ganzzahl() {
        const float wert = zahl();
        const auto v = truncateTo<Int>(wert);
        if (!v) gut_ = false;
        return gut_ ? *v : 0;
    }
    void überspringen(int n);

  private:
    const std::vector<std::string>* felder_;
    std::size_t stelle_ = 0;
    bool gut_ = true;
};

}  // namespace torvel::core
