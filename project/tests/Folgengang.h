#pragma once
// Walks through a record's items by a taker, and records cut or damaged line by line: for
// tests that run two takers side by side.
#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/NumberFormat.h"
#include "project/files/Krandatenfolge.h"
#include "project/tests/Altfolge.h"
#include "project/tests/Dateitext.h"

namespace torvel::project::test {

// A walk through a record: t text, f flag, z number, g whole number, i whole number of int's
// range, a count, A a count and the five items of each row skipped, s skip; each with a
// repeat count ("s3 z13 f2").
template <class Folge>
std::string gehen(Folge& f, const std::string& weg, bool& gut) {
    std::istringstream schritte(weg);
    std::string aus;
    for (std::string schritt; schritte >> schritt;) {
        const int n = std::stoi(schritt.substr(1));
        for (int i = 0; i < n; ++i) {
            switch (schritt[0]) {
                case 't':
                    aus += f.text() + "|";
                    break;
                case 'f':
                    aus += f.flag() ? "1|" : "0|";
                    break;
                case 'z':
                    aus += core::numberTextSingle(f.zahl()) + "|";
                    break;
                case 'g':
                    aus += std::to_string(f.template ganzzahl<int16_t>()) + "|";
                    break;
                case 'i':
                    aus += std::to_string(f.template ganzzahl<int>()) + "|";
                    break;
                case 'a':
                    aus += std::to_string(f.anzahl()) + "|";
                    break;
                case 'A': {
                    const int16_t zeilen = f.anzahl();
                    aus += std::to_string(zeilen) + "|";
                    f.überspringen(5 * zeilen);
                    break;
                }
                default:
                    f.überspringen(1);
            }
        }
    }
    gut = [&] {
        if constexpr (std::is_same_v<Folge, Krandatenfolge>)
            return f.gut;
        else
            return f.gut();
    }();
    return aus;
}

// The first `bis` lines of `satz`, line `zeile` (from 1; 0 for none) replaced by `neu`.
inline std::string geschnitten(const std::string& satz, std::size_t bis, std::size_t zeile,
                               const std::string& neu) {
    const std::vector<std::string> z = zeilen(satz);
    std::string text;
    for (std::size_t n = 0; n < bis && n < z.size(); ++n)
        text += (n + 1 == zeile ? neu : z[n]) + "\r\n";
    return text;
}

}  // namespace torvel::project::test
