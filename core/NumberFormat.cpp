#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace torvel::core {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

// |v| as decimal digits: value = 0.<digits> x 10^pointPos, 15 significant digits.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

Decimal toDecimal(double v) {
    if (v == 0) return {std::string(15, '0'), 1};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    const std::string s = buf;
    const std::size_t e = s.find('e');
    return {s.substr(0, 1) + s.substr(2, e - 2), std::stoi(s.substr(e + 1)) + 1};
}

// Keeps the first `keep` digits, rounding half away from zero; a carry adds a leading digit.
void roundDigits(Decimal& d, int keep) {
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        char& c = d.digits[static_cast<std::size_t>(i)];
        if (c == '9') {
            c = '0';
        } else {
            ++c;
            break;
        }
    }
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointPos;
    }
}

// Digit i of the number (0 the first after the leading position); zeros outside.
char digitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                           : '0';
}

struct Mask {
    std::string prefix;
    std::string suffix;
    int intPlaces = 0;
    int intForced = 0;  // digits shown at least before the point
    bool grouping = false;
    bool point = false;
    int decPlaces = 0;
    int decForced = 0;  // decimals shown at least
    bool scientific = false;
    char expLetter = 'E';
    bool expPlus = false;
    int expForced = 0;
};

// Copies literal text, resolving "\x" and "...", up to the first character of the number.
std::size_t readLiteral(std::string_view mask, std::size_t i, std::string& out, bool stopAtNumber) {
    while (i < mask.size()) {
        const char c = mask[i];
        if (stopAtNumber && (isPlaceholder(c) || c == '.')) break;
        if (c == '\\' && i + 1 < mask.size()) {
            out += mask[i + 1];
            i += 2;
        } else if (c == '"') {
            const std::size_t close = mask.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? mask.size() : close;
            out.append(mask.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? mask.size() : close + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return i;
}

Mask parseMask(std::string_view text) {
    Mask m;
    std::size_t i = readLiteral(text, 0, m.prefix, true);
    bool seenIntPlace = false;
    bool pendingComma = false;
    for (; i < text.size() && (isPlaceholder(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            pendingComma = seenIntPlace;
            continue;
        }
        if (pendingComma) m.grouping = true;
        seenIntPlace = true;
        ++m.intPlaces;
        if (text[i] == '0' || m.intForced > 0) ++m.intForced;
    }
    if (i < text.size() && text[i] == '.') {
        m.point = true;
        for (++i; i < text.size() && isPlaceholder(text[i]); ++i) {
            ++m.decPlaces;
            if (text[i] == '0') m.decForced = m.decPlaces;
        }
    }
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E') &&
        (text[i + 1] == '+' || text[i + 1] == '-')) {
        m.scientific = true;
        m.expLetter = text[i];
        m.expPlus = text[i + 1] == '+';
        for (i += 2; i < text.size() && isPlaceholder(text[i]); ++i)
            if (text[i] == '0') ++m.expForced;
    }
    readLiteral(text, i, m.suffix, false);
    return m;
}

std::string groupDigits(const std::string& digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// The decimals of the mask: the forced ones always, the others while they are significant.
std::string decimalsShown(std::string decimals, int forced) {
    while (static_cast<int>(decimals.size()) > forced && decimals.back() == '0')
        decimals.pop_back();
    return decimals;
}

bool allZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string formatFixed(double v, const Mask& m, const NumberLocale& locale, bool& zero) {
    Decimal d = toDecimal(v);
    roundDigits(d, d.pointPos + m.decPlaces);
    std::string intDigits;
    for (int i = 0; i < d.pointPos; ++i) intDigits += digitAt(d, i);
    const std::size_t lead = intDigits.find_first_not_of('0');
    intDigits = lead == std::string::npos ? "" : intDigits.substr(lead);
    if (static_cast<int>(intDigits.size()) < m.intForced)
        intDigits.insert(0, static_cast<std::size_t>(m.intForced) - intDigits.size(), '0');
    std::string decimals;
    for (int i = 0; i < m.decPlaces; ++i) decimals += digitAt(d, d.pointPos + i);
    zero = allZero(intDigits) && allZero(decimals);
    std::string out = m.grouping ? groupDigits(intDigits, locale.groupSeparator) : intDigits;
    if (m.point) out += locale.decimalPoint + decimalsShown(decimals, m.decForced);
    return out;
}

std::string formatScientific(double v, const Mask& m, const NumberLocale& locale, bool& zero) {
    const int intDigits = std::max(m.intPlaces, 1);
    Decimal d = toDecimal(v);
    zero = v == 0;
    int exponent = 0;
    if (!zero) {
        roundDigits(d, intDigits + m.decPlaces);
        exponent = d.pointPos - intDigits;
    }
    std::string out;
    for (int i = 0; i < intDigits; ++i) out += digitAt(d, i);
    if (m.point) {
        std::string decimals;
        for (int i = 0; i < m.decPlaces; ++i) decimals += digitAt(d, intDigits + i);
        out += locale.decimalPoint + decimalsShown(decimals, m.decForced);
    }
    out += m.expLetter;
    if (exponent < 0)
        out += '-';
    else if (m.expPlus)
        out += '+';
    std::string expDigits = std::to_string(std::abs(exponent));
    if (static_cast<int>(expDigits.size()) < m.expForced)
        expDigits.insert(0, static_cast<std::size_t>(m.expForced) - expDigits.size(), '0');
    return out + expDigits;
}

// printf %.<precision>G with the system's exponent form; never a negative zero.
std::string generalText(double v, int precision, const std::string& decimalPoint) {
    if (v == 0) return "0";
    // printf's %G in the C locale, whatever the process's locale.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    std::string s(buf, r.ec == std::errc{} ? r.ptr : buf);
    for (char& c : s)
        if (c == 'e') c = 'E';
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, decimalPoint);
    return s;
}

std::string vbStr(std::string text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
    return negative ? text : " " + text;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool startsWith(std::string_view s, std::size_t at, std::string_view what) {
    return !what.empty() && s.substr(at, what.size()) == what;
}

}  // namespace

std::string formatMask(double v, std::string_view mask, const NumberLocale& locale) {
    if (!std::isfinite(v)) return {};
    if (mask.empty()) return numberText(v, locale);
    const Mask m = parseMask(mask);
    bool zero = false;
    const std::string number =
        m.scientific ? formatScientific(v, m, locale, zero) : formatFixed(v, m, locale, zero);
    return m.prefix + (v < 0 && !zero ? "-" : "") + number + m.suffix;
}

std::string formatMaskSingle(float v, std::string_view mask, const NumberLocale& locale) {
    if (!std::isfinite(v)) return {};
    return formatMask(parseFileNumber(numberTextSingle(v)).value_or(0), mask, locale);
}

std::string numberText(double v, const NumberLocale& locale) {
    return generalText(v, 15, locale.decimalPoint);
}

std::string numberTextSingle(float v, const NumberLocale& locale) {
    return generalText(v, 7, locale.decimalPoint);
}

std::string strText(double v) { return vbStr(generalText(v, 15, ".")); }

std::string strTextSingle(float v) { return vbStr(generalText(v, 7, ".")); }

std::optional<double> parseNumber(std::string_view text, const NumberLocale& locale) {
    text = trimBlanks(text);
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            plain += text[i++];
            ++digits;
        } else if (digits > 0 && startsWith(text, i, locale.groupSeparator)) {
            i += locale.groupSeparator.size();
        } else {
            break;
        }
    }
    if (startsWith(text, i, locale.decimalPoint)) {
        plain += '.';
        i += locale.decimalPoint.size();
        while (i < text.size() && isDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        const std::size_t expStart = i;
        while (i < text.size() && isDigit(text[i])) plain += text[i++];
        if (i == expStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc{} || ptr != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::optional<double> parseFileNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return 0.0;
    std::string withPoint(text);
    for (char& c : withPoint)
        if (c == ',') c = '.';
    return parseNumber(withPoint, NumberLocale{".", ""});
}

double roundHalfEven(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

}  // namespace torvel::core
