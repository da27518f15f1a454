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
// The same from the file's bytes.
std::vector<std::string> bytefelder(std::string bytes);

// Takes fields one by one, each as the caller hands it over (nullptr for one the file does not
// hold). The first field missing or unreadable ends the taking: gut() turns false, and that
// field and every later one read empty, 0 or false.
class Feldnahme {
  public:
    bool gut() const { return gut_; }
    // Ends the taking, for data the caller's own rule finds damaged.
    void enden() { gut_ = false; }

    std::string text(const std::string* feld);
    // "," or "." as decimal point, an empty field is 0; unreadable beyond single precision.
    float zahl(const std::string* feld);
    // #TRUE# / #FALSE#, True / False, or a number (0 is false).
    bool flag(const std::string* feld);
    // A number rounded half to even; unreadable beyond 16 bits.
    int16_t ganz(const std::string* feld);
    // A count of table rows: a whole number as ganz() takes it; a negative one is unreadable.
    int16_t anzahl(const std::string* feld);
    // A number with its fraction dropped; unreadable beyond Int's range.
    template <class Int>
    Int ganzzahl(const std::string* feld) {
        const auto v = truncateTo<Int>(zahl(feld));
        if (!v) gut_ = false;
        return gut_ ? *v : 0;
    }

  private:
    bool gut_ = true;
};

// Takes fields in order by the rules of Feldnahme.
class Feldfolge : public Feldnahme {
  public:
    explicit Feldfolge(const std::vector<std::string>& felder) : felder_(&felder) {}
    explicit Feldfolge(std::vector<std::string>&&) = delete;  // keeps the fields it takes from
    // Without fields (nullptr) nothing is there to take: gut() is false from the start.
    explicit Feldfolge(const std::vector<std::string>* felder);
    // The fields felderlesen read; without a file nothing is there to take.
    explicit Feldfolge(const std::optional<std::vector<std::string>>& felder)
        : Feldfolge(felder ? &*felder : nullptr) {}
    explicit Feldfolge(std::optional<std::vector<std::string>>&&) = delete;

    // The next field, nullptr once the taking has ended or the fields are used up.
    const std::string* nächstes();
    std::string text() { return Feldnahme::text(nächstes()); }
    float zahl() { return Feldnahme::zahl(nächstes()); }
    bool flag() { return Feldnahme::flag(nächstes()); }
    int16_t ganz() { return Feldnahme::ganz(nächstes()); }
    int16_t anzahl() { return Feldnahme::anzahl(nächstes()); }
    template <class Int>
    Int ganzzahl() {
        return Feldnahme::ganzzahl<Int>(nächstes());
    }
    void überspringen(int n);

  private:
    const std::vector<std::string>* felder_;
    std::size_t stelle_ = 0;
};

}  // namespace torvel::core
