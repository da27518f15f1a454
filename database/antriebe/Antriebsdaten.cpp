#include "database/antriebe/Antriebsdaten.h"

namespace torvel::database {

std::vector<int> fehlendeAntriebsangaben(bool kranfahrt, const std::array<std::string, 9>& werte) {
    std::vector<int> fehlend;
    const auto leer = [&](int i) { return werte[static_cast<std::size_t>(i)].empty(); };
    if (kranfahrt) {
        for (int i : {0, 1, 7}) {
            if (leer(i)) fehlend.push_back(i);
        }
    }
    if (leer(2)) fehlend.push_back(2);
    if (leer(3) && leer(5)) fehlend.push_back(3);
    if (leer(4) && leer(6)) fehlend.push_back(4);
    return fehlend;
}

std::string kennlinienzeile(int index) { return " " + std::to_string(index); }

}  // namespace torvel::database
