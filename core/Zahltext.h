#pragma once
// Number texts as they are typed and kept in files: "," or "." as the decimal sign.
#include <string>
#include <string_view>

namespace torvel::core {

std::string entferneleerzeichen(std::string_view text);
// The text with "." for ","; "0" for an empty text.
std::string kommazupunkt(std::string_view text);
// The number a text typed with "," or "." as decimal sign stands for; 0 for no number.
float textzuzahl(std::string_view text);
// The number a text begins with, as strtod reads it in the C locale ("." the decimal sign,
// whatever locale the program runs in); 0 where it begins with none.
double anfangszahl(std::string_view text);

}  // namespace torvel::core
