#pragma once
// The wheel fatigue page's values in the project file KranradSmc (19 lines, one value a line):
// editor, date, sc and class of crane wheels, crane rail, guide rollers, trolley rail and the
// wheels of trolleys 1 to 3, then the three scaling inputs. The page's texts, the writer, the
// reader and the scaling inputs' checks; both project programs share them. Plain C++.
#include <array>
#include <filesystem>
#include <string>

namespace torvel::project {

// The page's boxes as texts; SmWert and SCombo use the indexes 4 to 10, ADKrRad 1 to 3.
struct Radseite {
    std::string bearbeiter, datum;
    std::array<std::string, 11> SmWert{};
    std::array<std::string, 11> SCombo{};
    std::array<std::string, 4> ADKrRad{"", "1", "100", "1"};
};

inline constexpr std::array<float, 4> adkrradvorgabe{0, 1, 100, 1};

std::filesystem::path kranradsmcpfad(const std::filesystem::path& pathakt);

// Writes the file from the page, dated heute; the scaling inputs get "." for "," in the page
// itself first. A row with an empty sc keeps the sc and class lines the file holds, in the page
// as well. False (old file kept) when it cannot be written.
bool kranradsmcschreiben(const std::filesystem::path& pathakt, Radseite& seite,
                         const std::string& heute);

struct Radsmclesung {
    bool ok = false;  // false: missing file, or one that breaks off before its scaling values
    std::string bearbeiter, datum;
    std::array<float, 8> smc{};                         // 1 to 7
    std::array<std::string, 8> smcklasse{};             // 1 to 7
    std::array<float, 4> ADKrRadwert = adkrradvorgabe;  // 1 to 3
};

// A scaling value that is missing, no number or not above 0 (a runway share above 100) keeps
// its default: later rescaling divides by it.
Radsmclesung Radsmcrücklesen(const std::filesystem::path& pathakt);

// The sc text of a box: mask "#0.0###0" with "." whatever the locale.
std::string smctext(float sc);

// A box's text after its leave check: "," becomes "."; a positive number sets the Sc class of
// its row. False for a text that is no positive number (box and class keep the old text).
bool smwertübernehmen(Radseite& seite, int index, const std::string& text);

// The leave check of a scaling input: 0 accepted ("," turned into "." in text), 1 no number,
// 2 not a whole number of at least 1 (indexes 1 and 3) or outside 1 to 100 (index 2).
int adkrradprüfen(int index, std::string& text);

// The rescaling after an accepted change of ADKrRad(index) from alt to neu (both already
// checked): 1 divides the crane-wheel sc, 2 multiplies the rail sc, 3 divides the wheel rows
// of the trolleys that are shown (sichtbar, indexes 8 to 10) by neu / alt. The same value
// leaves every text as it is.
void adkrradskalieren(Radseite& seite, int index, float neu, float alt,
                      const std::array<bool, 11>& sichtbar);

}  // namespace torvel::project
