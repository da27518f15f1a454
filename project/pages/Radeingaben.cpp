/*
 * Holds the rules for the wheel page's number fields as functions without any widget: is an entry
 * acceptable, does rk suit the usable width, and which field gets the focus next. The two
 * neighbour functions return five field numbers, and a target equal to the field itself means that
 * the focus stays.
 */
#include "project/pages/Radeingaben.h"

#include <algorithm>

#include "common/Eingabe.h"
#include "core/Zahltext.h"

namespace torvel::project {

// The work is done on a copy, so a refused text stays as typed. "12,5" comes back as "12.5" with
// 0; "0" gives 12 in field 3 but is accepted in field 2.
int16_t radfeldprüfung(int feld, std::string& text, int anzahlfeld) {
    if (text.empty()) return 0;
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    // Counting after the replacement catches mixed separators: "1.234,5" has become "1.234.5" with
    // two points and is refused.
    if (std::count(t.begin(), t.end(), '.') >= 2 || !common::prüfezahl(t)) return 1;
    const float v = core::textzuzahl(t);
    const bool nullerlaubt = feld == 2 || feld == 11 || feld == 17;
    if (nullerlaubt ? v < 0 : v <= 0) return 12;
    // The test for anzahlfeld > 0 matters: without it, a page passing 0 would have field 0, a
    // diameter, limited to 2.
    if (anzahlfeld > 0 && feld == anzahlfeld && v > 2) return 2;
    text = t;
    return 0;
}

// Both bounds are themselves allowed: with b = 50, rk may run from 250 to 10000.
int16_t rkprüfung(float rk, float b) {
    if (rk > 200 * b) return 241;
    if (rk < 5 * b) return 240;
    return 0;
}

// The larger radius decides: bh = 60, r3 = 5 and r3w = 8 give 50 and 44, so 44. Large radii can
// make the result zero or negative, which callers must catch.
float nutzbarebreite(float bh, float r3, float r3w) { return std::min(bh - 2 * r3, bh - 2 * r3w); }

std::optional<std::array<int, 5>> radnachbarn(int feld, core::Krantyp krantyp) {
    struct Zeile {
        int feld;
        std::array<int, 5> ziel;
    };
    static constexpr Zeile tabelle[] = {
        {2, {3, 3, 2, 2, 3}},       {3, {4, 4, 2, 2, 4}},       {4, {5, 5, 4, 3, 5}},
        {5, {5, 5, 4, 4, 4}},       {9, {10, 10, 9, 9, 11}},    {11, {11, 11, 11, 9, 11}},
        {22, {11, 11, 10, 22, 22}}, {26, {12, 12, 26, 10, 12}}, {17, {18, 18, 17, 17, 17}},
        {18, {18, 18, 17, 18, 18}}, {23, {24, 24, 22, 23, 33}}, {24, {25, 25, 23, 24, 34}},
        {25, {25, 25, 24, 25, 35}}, {33, {34, 34, 33, 23, 43}}, {34, {35, 35, 33, 24, 44}},
        {35, {35, 35, 34, 25, 35}}, {43, {44, 44, 43, 33, 43}}, {44, {45, 45, 43, 34, 44}},
        {45, {45, 45, 44, 35, 45}},
    };
    // This is the one field whose targets depend on the crane type: Enter leads to 22 and Down to
    // 26 with such a trolley, otherwise Enter leads to 11 and Down stays.
    if (feld == 10)
        return core::mitHängekatze(krantyp) ? std::array<int, 5>{22, 22, 9, 10, 26}
                                            : std::array<int, 5>{11, 10, 9, 10, 10};
    for (const Zeile& z : tabelle)
        if (z.feld == feld) return z.ziel;
    return std::nullopt;
}

std::optional<std::array<int, 5>> radnachbarnET(int feld) {
    struct Zeile {
        int feld;
        std::array<int, 5> ziel;
    };
    static constexpr Zeile tabelle[] = {
        {2, {3, 3, 2, 2, 3}},       {3, {4, 4, 2, 2, 4}},      {4, {5, 5, 3, 4, 5}},
        {5, {5, 5, 4, 4, 4}},       {9, {10, 10, 9, 9, 12}},   {10, {11, 11, 9, 10, 13}},
        {11, {12, 11, 10, 11, 14}}, {12, {13, 13, 12, 9, 12}},
    };
    for (const Zeile& z : tabelle)
        if (z.feld == feld) return z.ziel;
    // Trolley sets: on to the next field, back to the previous one, Up and Down stay.
    for (int satz : {20, 30, 40}) {
        // Field 34 gives k = 14 for set 20 and k = 4 for set 30, so its targets are 35, 35, 33, 34
        // and 34. A field number can fit one set at most.
        const int k = feld - satz;
        if (k == 3) return std::array<int, 5>{feld + 1, feld + 1, feld, feld, feld};
        if (k == 4) return std::array<int, 5>{feld + 1, feld + 1, feld - 1, feld, feld};
        if (k == 5) return std::array<int, 5>{feld, feld, feld - 1, feld, feld};
    }
    return std::nullopt;
}

}  // namespace torvel::project
