#pragma once
// A trolley record read once: its items as stored, as far as the file goes, and a reader that
// takes them in order. Every reader of the record, whole or in part, builds on these.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Checked.h"

namespace torvel::database {

// Every item of the record in file order; a record that ends early gives the items up to its
// end. nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> katzfelderlesen(const std::filesystem::path& datei);

// Takes items in order. The first item missing or unreadable ends the taking: gut turns false,
// and that item and every later one read empty, 0 or false.
class Katzfolge {
  public:
    explicit Katzfolge(const std::vector<std::string>& felder) : felder_(felder) {}

    bool gut = true;

    std::string text();
    // "," or "." as decimal point, an empty item is 0; unreadable beyond single precision.
    float zahl();
    // #TRUE# / #FALSE#, True / False, or a number (0 is false).
    bool flag();
    // A number rounded half to even; unreadable beyond 16 bits.
    int16_t ganz();
    // A number with its fraction dropped; unreadable beyond Int's range.
    template <class Int>
    Int ganzzahl() {
        const float wert = zahl();
        const auto v = core::truncateTo<Int>(wert);
        if (!v) gut = false;
        return gut ? *v : 0;
    }
    void überspringen(int n);

  private:
    // The next item, nullptr once the taking has ended or the items are used up.
    const std::string* nächstes();

    const std::vector<std::string>& felder_;
    std::size_t stelle_ = 0;
};

}  // namespace torvel::database
