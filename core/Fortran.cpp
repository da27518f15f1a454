#include "core/Fortran.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/FileBytes.h"

namespace torvel::core {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Blanks, line ends and the comma end an unquoted item.
constexpr std::array<bool, 256> itemEnds = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : {' ', '\t', '\r', '\n', ','}) ends[c] = true;
    return ends;
}();

bool endsItem(char c) { return itemEnds[static_cast<unsigned char>(c)]; }

// A Fortran real: optional sign, digits with an optional point, and an optional exponent
// written with E or D or as a bare signed number ("2.5+2"). A "D", a leading "+" or an
// exponent without its letter is rewritten in a copy that std::from_chars reads.
template <class Real>
bool parseFortranForm(std::string_view text, Real& v) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    const bool plus = n > 0 && text[0] == '+';
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    const std::size_t exponent = i;
    const bool letter = i < n && isExponentLetter(text[i]);
    if (i < n) {
        if (letter) ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0 || i != n) return false;
    }

    std::array<char, 64> small;
    std::string large;
    const char* first = text.data();
    const char* last = text.data() + n;
    const bool readable =
        !plus && (exponent == n || text[exponent] == 'E' || text[exponent] == 'e');
    if (!readable) {
        char* out = small.data();
        if (n + 1 > small.size()) {
            large.resize(n + 1);
            out = large.data();
        }
        first = out;
        for (std::size_t j = plus ? 1 : 0; j < n; ++j) {
            if (j == exponent) {
                *out++ = 'e';
                if (letter) continue;
            }
            *out++ = text[j];
        }
        last = out;
    }

    Real value{};
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero (or the nearest denormal), overflow is an error.
        long double wide{};
        auto [wptr, wec] = std::from_chars(first, last, wide);
        if (wec != std::errc{} || wptr != last || std::fabs(wide) >= 1.0L) return false;
        value = static_cast<Real>(wide);
    } else if (ec != std::errc{} || ptr != last) {
        return false;
    }
    v = value;
    return true;
}

template <class Real>
bool parseReal(std::string_view text, Real& v) {
    // Most values are written as std::from_chars reads them: a digit or point first (after a
    // minus), which keeps out "inf" and "nan", and the whole text taken.
    const std::size_t lead = !text.empty() && text[0] == '-';
    if (lead < text.size() && (isDigit(text[lead]) || text[lead] == '.')) {
        Real value{};
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc{} && ptr == text.data() + text.size()) {
            v = value;
            return true;
        }
    }
    return parseFortranForm(text, v);
}

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(std::max(w, 0)), '*'); }

// Right-aligns body in w columns; asterisks when it does not fit.
std::string fitField(const std::string& body, int w) {
    if (w < 0 || body.size() > static_cast<std::size_t>(w)) return asterisks(w);
    return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

// Infinity and NaN as the Fortran run time writes them.
std::string formatNonFinite(double v, int w) {
    if (std::isnan(v)) return fitField("NaN", w);
    const std::string sign = v < 0 ? "-" : "";
    return fitField(sign + (w - static_cast<int>(sign.size()) >= 8 ? "Infinity" : "Inf"), w);
}

// Drops the optional zero before the point when the field is too narrow for it.
std::string fitWithOptionalZero(const std::string& sign, const std::string& rest, int w) {
    std::string body = sign + rest;
    if (body.size() > static_cast<std::size_t>(std::max(w, 0)) && rest.rfind("0.", 0) == 0)
        body = sign + rest.substr(1);
    return fitField(body, w);
}

}  // namespace

bool parseFortranReal(std::string_view text, float& v) { return parseReal(text, v); }

bool parseFortranReal(std::string_view text, double& v) { return parseReal(text, v); }

bool parseFortranInteger(std::string_view text, int32_t& v) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '+') ++i;
    if (i == text.size() || (text[i] == '-' && i > 0)) return false;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return false;
    v = value;
    return true;
}

ListInput::ListInput(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return;
    data_ = std::move(*bytes);
    open_ = true;
}

ListInput ListInput::fromString(std::string text) {
    ListInput input;
    input.data_ = std::move(text);
    input.open_ = true;
    return input;
}

void ListInput::skipBlanks() {
    while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

void ListInput::skipRestOfLine() {
    const std::size_t eol = data_.find('\n', pos_);
    pos_ = eol == std::string::npos ? data_.size() : eol + 1;
}

ListInput::Item ListInput::nullItem() {
    Item item;
    item.kind = Item::Null;
    return item;
}

ListInput::Item ListInput::nextItem() {
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
        return repeated_;
    }
    skipBlanks();
    // The comma that separates this item from the previous one.
    if (!firstItem_ && pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
        skipBlanks();
    }
    firstItem_ = false;
    if (pos_ >= data_.size()) return {};
    if (data_[pos_] == ',') return nullItem();
    const std::size_t start = pos_;
    const Item item = valueItem();
    std::size_t count = 0;
    if (item.quoted || !isRepeat(item.text, count)) return item;
    // "r*c" gives r values c (c may be quoted), "r*" r null values.
    pos_ = start + item.text.find('*') + 1;
    repeated_ = pos_ >= data_.size() || endsItem(data_[pos_]) ? nullItem() : valueItem();
    repeatsLeft_ = count - 1;
    return repeated_;
}

// "r*..." with r a count of at least 1.
bool ListInput::isRepeat(std::string_view text, std::size_t& count) {
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos || star == 0) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + star, count);
    return ec == std::errc{} && ptr == text.data() + star && count > 0;
}

ListInput::Item ListInput::valueItem() {
    Item item;
    item.kind = Item::Value;
    const char quote = data_[pos_];
    if (quote == '"' || quote == '\'') {
        // A doubled quote stands for one; a quoted text ends at its line end at the latest.
        item.quoted = true;
        quotedText_.clear();
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '\n') {
            if (data_[pos_] == quote) {
                if (pos_ + 1 < data_.size() && data_[pos_ + 1] == quote) {
                    quotedText_ += quote;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if (data_[pos_] != '\r') quotedText_ += data_[pos_];
            ++pos_;
        }
        item.text = quotedText_;
        return item;
    }
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !endsItem(data_[pos_])) ++pos_;
    item.text = std::string_view(data_).substr(start, pos_ - start);
    return item;
}

bool ListInput::readValue(float& v) {
    const Item item = nextItem();
    if (item.kind == Item::Null) return true;
    return item.kind == Item::Value && !item.quoted && parseFortranReal(item.text, v);
}

bool ListInput::readValue(double& v) {
    const Item item = nextItem();
    if (item.kind == Item::Null) return true;
    return item.kind == Item::Value && !item.quoted && parseFortranReal(item.text, v);
}

bool ListInput::readValue(int32_t& v) {
    const Item item = nextItem();
    if (item.kind == Item::Null) return true;
    return item.kind == Item::Value && !item.quoted && parseFortranInteger(item.text, v);
}

bool ListInput::readValue(int16_t& v) {
    int32_t wide = v;
    if (!readValue(wide)) return false;
    if (wide < std::numeric_limits<int16_t>::min() || wide > std::numeric_limits<int16_t>::max())
        return false;
    v = static_cast<int16_t>(wide);
    return true;
}

bool ListInput::readValue(std::string& v) {
    const Item item = nextItem();
    if (item.kind == Item::Null) return true;
    if (item.kind != Item::Value) return false;
    v.assign(item.text);
    return true;
}

std::string formatE(double v, int w, int d) {
    if (d < 1) return asterisks(w);
    if (!std::isfinite(v)) return formatNonFinite(v, w);
    const std::string sign = std::signbit(v) ? "-" : "";
    std::string digits(static_cast<std::size_t>(d), '0');
    int exponent = 0;
    if (v != 0) {
        // printf rounds the exact binary value to d digits, as the Fortran run time does.
        std::string s(static_cast<std::size_t>(d) + 16, '\0');
        s.resize(static_cast<std::size_t>(
            std::max(std::snprintf(s.data(), s.size(), "%.*e", d - 1, std::fabs(v)), 0)));
        const std::size_t ePos = s.find('e');
        digits = s.substr(0, 1) + (d > 1 ? s.substr(2, ePos - 2) : "");
        exponent = std::stoi(s.substr(ePos + 1)) + 1;
    }
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return asterisks(w);
    char expText[8];
    if (magnitude <= 99)
        std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    else
        std::snprintf(expText, sizeof expText, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
    return fitWithOptionalZero(sign, "0." + digits + expText, w);
}

std::string formatF(double v, int w, int d) {
    if (d < 0) return asterisks(w);
    if (!std::isfinite(v)) return formatNonFinite(v, w);
    // Room for the 309 integer digits of the largest double and the d decimals; printf's
    // rounding, with a point whatever the process's locale.
    std::string text(static_cast<std::size_t>(d) + 320, '\0');
    const auto r = std::to_chars(text.data(), text.data() + text.size(), std::fabs(v),
                                 std::chars_format::fixed, d);
    text.resize(r.ec == std::errc{} ? static_cast<std::size_t>(r.ptr - text.data()) : 0);
    if (d == 0) text += '.';
    return fitWithOptionalZero(std::signbit(v) ? "-" : "", text, w);
}

std::string formatI(long long v, int w) { return fitField(std::to_string(v), w); }

}  // namespace torvel::core
