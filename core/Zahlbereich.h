#pragma once
// The range a box takes, as a refusal names it after the box. Plain C++.
#include <string>
#include <string_view>

namespace torvel::core {

// "125 … 150 %", "≤ 50000 mm", "≥ 1", "> 2, < 98 %HS": no words, so every language reads it.
struct Zahlbereich {
    float unten = 0;
    float oben = 0;
    bool mitunten = false, mitoben = false;      // which bounds there are
    bool untenoffen = false, obenoffen = false;  // the bound itself is refused
};
std::string bereichstext(const Zahlbereich& b, std::string_view einheit = {});

}  // namespace torvel::core
