#pragma once
// The crane-rail list ASchiene of the texts folder: per rail its designation and eight
// values (0 head width k, 1 head corner radius r1, 2 head crown radius r2, 3 height h1,
// 4 height h2, 5 foot width b1, 6 area in mm², 7 mass in kg/m). Every program reads it through this
// one reader. Plain C++.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

using Schienenwerte = std::array<std::string, 8>;

// The rail choices of the pages: "A-Sch", a rail by its own dimensions, then the list's rails.
inline const std::vector<std::string> schienentypen = {"A-Sch", "A45",  "A55",  "A65",
                                                       "A75",   "A100", "A120", "A150"};

// The values of the first record named exactly atext, as the texts stand. Nothing when
// the list or the rail is missing, or when that record holds fewer than eight values.
std::optional<Schienenwerte> leseASchiene(const std::filesystem::path& pathtext,
                                          const std::string& atext);

// As above into the caller's array, which keeps what it held when nothing is found.
bool leseASchiene(const std::filesystem::path& pathtext, const std::string& atext,
                  Schienenwerte& awert);

// Value k as a number; 0 when it is not one.
float schienenwert(const Schienenwerte& werte, int k);

// The area in mm² (value 6) of the list's rail that a girder file stores as the negated
// number of its name (-55 for "A55"); 0 when the list lacks it.
float listenschienenfläche(const std::filesystem::path& pathtext, float code);

}  // namespace torvel::project
