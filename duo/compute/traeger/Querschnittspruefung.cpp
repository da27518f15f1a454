/*
 * Answers three questions about a box of the page without touching the page itself: whether a
 * value is refused, what an accepted value brings with it, and where the keys lead next.
 * feldgrenze, feldfolgen and feldziele dispatch on the kind of box to fixed limits and target
 * tables, and a kind without rules falls through to 0 or to nothing. namensänderung stands apart
 * and examines the girder name's text. No state is kept between calls, so what is shown on the
 * page has to come in with the arguments.
 */
#include "duo/compute/traeger/Querschnittspruefung.h"

#include <cmath>
#include <vector>

#include "core/Querschnittscode.h"

namespace torvel::duo {

namespace {

using Art = Feld::Art;

// The position and first length exclude their bounds, so a Stort of 2 or 98 is refused, while
// StLang2 takes 0 and StDick takes 1.
bool imBereich(Art art, float v) {
    switch (art) {
        case Art::Stort:
            return v > 2 && v < 98;
        case Art::StLang1:
            return v > 1;
        case Art::StLang2:
            return v >= 0;
        default:
            return v >= 1;  // StDick
    }
}

// Boxes 15, 17 and 18 have ranges only where the record takes them as typed.
bool mitSekundärgrenzen(core::Querschnittscode q) { return core::eigeneStegdicken(q); }

// The angle in box 14 may have any sign, hence no limit. Boxes 15 and 18 may be 0 but not
// negative, and box 15 must stay below 100: 100 gives message 2, -1 gives message 13. Box 17 is
// never refused, and every other box needs a value above 0.
int16_t abmessungsgrenze(int i, float v, core::Querschnittscode q) {
    if (i == 14) return 0;
    if (i == 15 || i == 17 || i == 18) {
        if (!mitSekundärgrenzen(q) || i == 17) return 0;
        if (v < 0) return 13;
        return i == 15 && v >= 100 ? 2 : 0;
    }
    return v <= 0 ? 12 : 0;
}

Feld abm(int i) { return {Art::Abmessung, i}; }
Feld hw(int i) { return {Art::hwert, i}; }

std::optional<Feldziele> abmessungsziele(int i, const Feldsichtbarkeit& s) {
    // Enter, Right, Left, Up, Down; -1 stands for Stort(0).
    static constexpr std::array<std::array<int, 5>, 25> tabelle = {{
        {1, 1, 0, 12, 2},    {2, 1, 0, 13, 3},     {3, 3, 2, 0, 4},      {4, 3, 2, 1, 5},
        {5, 5, 4, 2, 14},    {14, 5, 4, 3, 8},     {14, 6, 5, 6, 9},     {8, 8, 7, 14, 7},
        {9, 9, 7, 5, 8},     {15, 15, 8, 9, 9},    {11, 11, 10, 10, 10}, {17, 17, 10, 17, 17},
        {13, 13, 12, 12, 0}, {16, 13, 12, 13, 1},  {7, 14, 14, 4, 7},    {10, 15, 9, 15, 15},
        {0, 16, 12, 13, 1},  {-1, 17, 11, 17, 17}, {-1, 18, 11, 18, 18}, {12, 12, 19, 19, 12},
        {21, 21, 20, 4, 7},  {22, 22, 20, 21, 21}, {23, 23, 21, 5, 22},  {24, 24, 22, 23, 16},
        {7, 24, 23, 6, 24},
    }};
    if (i < 0 || i > 24) return std::nullopt;
    auto z = tabelle[static_cast<std::size_t>(i)];
    // With box 6 shown, box 5 passes Enter and Right to it instead of following its own table row.
    if (i == 5 && s.abmessung6) z = {6, 6, 4, 3, 8};
    // Enter on box 11 normally leads to box 17. While that is hidden, box 18 takes its place, so a
    // hidden box does not get the focus.
    if (i == 11 && !s.abmessung17) {
        if (!s.abmessung18) return std::nullopt;
        z = {18, 18, 10, 18, 18};
    }
    const auto f = [](int k) { return k < 0 ? Feld{Art::Stort, 0} : abm(k); };
    return Feldziele{f(z[0]), f(z[1]), f(z[2]), f(z[3]), f(z[4])};
}

// Row i holds the targets of hwert(i) in the order Enter, Right, Left, Up, Down. A target equal to
// i keeps the focus where it is, as Down does in box 1... box 4 on Enter.
std::optional<Feldziele> hwertziele(int i) {
    static constexpr std::array<std::array<int, 5>, 12> tabelle = {{
        {1, 1, 0, 0, 1},
        {2, 2, 0, 0, 2},
        {3, 3, 1, 1, 3},
        {4, 4, 2, 2, 4},
        {4, 4, 3, 3, 4},
        {6, 6, 4, 4, 6},
        {6, 6, 5, 4, 6},
        {7, 7, 4, 11, 7},
        {9, 9, 0, 8, 9},
        {10, 10, 1, 8, 10},
        {11, 11, 2, 9, 11},
        {7, 11, 3, 10, 7},
    }};
    if (i < 0 || i > 11) return std::nullopt;
    const auto& z = tabelle[static_cast<std::size_t>(i)];
    return Feldziele{hw(z[0]), hw(z[1]), hw(z[2]), hw(z[3]), hw(z[4])};
}

// suchesteifenzeilen: the nearest shown row below and above r, else r itself.
std::optional<Feldziele> steifenziele(Art art, int r, const Feldsichtbarkeit& s) {
    if (r < 0 || r > 4) return std::nullopt;
    int unten = r, oben = r;
    // Each search stops at the first shown row, because unten or oben then differs from r. With
    // rows 0, 2 and 4 shown, r = 2 gives oben = 0 and unten = 4. Down from Stort(2) then stays at
    // 2, since that column does not step down into row 4, while StLang1(2) goes on to row 4.
    for (int k = r + 1; k <= 4 && unten == r; ++k)
        if (s.stort[static_cast<std::size_t>(k)]) unten = k;
    for (int k = r - 1; k >= 0 && oben == r; --k)
        if (s.stort[static_cast<std::size_t>(k)]) oben = k;
    const Feld selbst{art, r};
    switch (art) {
        case Art::Stort:
            return Feldziele{{Art::StLang1, r},
                             {Art::StLang1, r},
                             selbst,
                             {art, oben},
                             {art, unten == 4 ? r : unten}};
        case Art::StLang1:
            return Feldziele{
                {Art::StLang2, r}, {Art::StLang2, r}, {Art::Stort, r}, {art, oben}, {art, unten}};
        case Art::StLang2:
            return Feldziele{
                {Art::StDick, r}, {Art::StDick, r}, {Art::StLang1, r}, {art, oben}, {art, unten}};
        default:
            return Feldziele{selbst, selbst, {Art::StLang2, r}, {art, oben}, {art, unten}};
    }
}

}  // namespace

int16_t feldgrenze(Feld feld, float v, core::Querschnittscode qtyp) {
    switch (feld.art) {
        case Art::Abmessung:
            return abmessungsgrenze(feld.index, v, qtyp);
        case Art::hwert:
            return v <= 0 ? 4 : 0;
        case Art::Stort:
        case Art::StLang1:
        case Art::StLang2:
        case Art::StDick:
            return imBereich(feld.art, v) ? 0 : 2;
        default:
            return 0;
    }
}

Feldfolgen feldfolgen(Feld feld, float v, core::Querschnittscode qtyp) {
    Feldfolgen f;
    if (feld.art != Art::Abmessung) return f;
    if (feld.index == 14 && std::fabs(v) > 30) f.warnung = 26;
    // zqualität stays empty for the other boxes and sections, which is different from false: empty
    // changes nothing, false hides the list. A thickness of 15 already shows it.
    if (feld.index == 3 && core::untergurtkastenOderKeiner(qtyp)) f.zqualität = v >= 15;
    return f;
}

bool schienenmaß(Feld feld) {
    return feld.art == Art::Abmessung && (feld.index == 10 || feld.index == 11);
}

Feldprüfung namensänderung(const std::string& text, bool tagZuerst) {
    Feldprüfung p;
    p.text = text;
    std::string t = text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    // The first separator found must join all parts. In "1.2-3" the second part is "2-3", which is
    // not a number, so the name stands as typed.
    const auto trenner = t.find_first_of("./-");
    if (trenner == std::string::npos) return p;
    const char zeichen = t[trenner];
    // One closing full stop is dropped so that "3.4." reads as day 3 and month 4.
    if (zeichen == '.' && t.back() == '.') t.pop_back();
    std::vector<int> teile;
    std::size_t anfang = 0;
    // The bound includes t.size() so that an empty part after a last separator is seen: "3/4/"
    // ends in one and is no date. The limit of four digits also keeps std::stoi within range.
    while (anfang <= t.size()) {
        std::size_t ende = t.find(zeichen, anfang);
        if (ende == std::string::npos) ende = t.size();
        const std::string teil = t.substr(anfang, ende - anfang);
        if (teil.empty() || teil.size() > 4 ||
            teil.find_first_not_of("0123456789") != std::string::npos)
            return p;
        teile.push_back(std::stoi(teil));
        anfang = ende + 1;
    }
    if (teile.size() < 2 || teile.size() > 3) return p;
    const int tag = tagZuerst ? teile[0] : teile[1], monat = tagZuerst ? teile[1] : teile[0];
    static constexpr int tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February admits 29 whatever the year, and the year itself is not examined. "31.2" remains a
    // name, since 31 exceeds 29.
    if (monat >= 1 && monat <= 12 && tag >= 1 && tag <= tage[monat - 1]) {
        p.meldung = 2;
        p.text.clear();
    }
    return p;
}

std::optional<Feldziele> feldziele(Feld feld, const Feldsichtbarkeit& sichtbar) {
    switch (feld.art) {
        case Art::Abmessung:
            return abmessungsziele(feld.index, sichtbar);
        case Art::hwert:
            return hwertziele(feld.index);
        case Art::Stort:
        case Art::StLang1:
        case Art::StLang2:
        case Art::StDick:
            return steifenziele(feld.art, feld.index, sichtbar);
        default:
            return std::nullopt;
    }
}

}  // namespace torvel::duo
