#include "core/SeqText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Checked.h"
#include "core/Feldwert.h"
#include "core/FileBytes.h"
#include "core/NumberFormat.h"
#include "core/SaveTemporary.h"

namespace torvel::core {

namespace {

bool isFieldBlank(char c) { return c == ' ' || c == '\t'; }

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isFieldBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isFieldBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Unicode code points of Windows-1252 0x80 to 0x9F; the five unused bytes map to the C1
// control of the same number, as Windows itself maps them.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at the start of s (overlong forms, surrogates and
// code points beyond U+10FFFF are invalid), or 0.
std::size_t validUtf8Length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, cp = c & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

template <class Int>
bool toInteger(const std::optional<double>& number, Int& v) {
    const auto whole = number ? roundTo<Int>(*number) : std::nullopt;
    if (whole) v = *whole;
    return whole.has_value();
}

// Decimal text that reads back as the same value; "E" exponents as the system writes them.
template <class Real>
std::string shortestText(Real v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string text(buf, ec == std::errc{} ? end : buf);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace

std::string fieldText(float v) { return shortestText(v); }

std::string fromLegacyBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t n = validUtf8Length(bytes);
        if (n > 0) {
            out.append(bytes.substr(0, n));
            bytes.remove_prefix(n);
            continue;
        }
        const auto c = static_cast<unsigned char>(bytes.front());
        appendUtf8(out, c < 0xA0 ? kCp1252High[c - 0x80] : char32_t{c});
        bytes.remove_prefix(1);
    }
    return out;
}

std::string encodeCommas(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ',')
            out += "??";
        else
            out += c;
    }
    return out;
}

std::string decodeCommas(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '?' && i + 1 < text.size() && text[i + 1] == '?') {
            out += ',';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// --- SeqReader ---

SeqReader::SeqReader(const std::filesystem::path& path) {
    if (auto bytes = readFileBytes(path)) *this = fromBytes(std::move(*bytes));
}

SeqReader SeqReader::fromRead(std::optional<std::string> bytes) {
    if (!bytes) return SeqReader();
    return fromBytes(std::move(*bytes));
}

SeqReader SeqReader::fromBytes(std::string bytes) {
    SeqReader reader;
    reader.data_ = std::move(bytes);
    if (reader.data_.rfind("\xEF\xBB\xBF", 0) == 0) reader.pos_ = 3;
    reader.open_ = true;
    return reader;
}

void SeqReader::skipLineEnd() {
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

bool SeqReader::readRawField(std::string& raw) {
    if (atEnd()) return false;
    while (pos_ < data_.size() && isFieldBlank(data_[pos_])) ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        const std::size_t close = data_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? data_.size() : close;
        raw.assign(data_, pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? data_.size() : close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of the field.
        while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
        raw = trimBlanks(std::string_view(data_).substr(start, pos_ - start));
    }
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    return true;
}

bool SeqReader::readField(std::string& field) {
    std::string raw;
    if (!readRawField(raw)) return false;
    field = fromLegacyBytes(raw);
    return true;
}

bool SeqReader::readInt16(int16_t& v) {
    std::string raw;
    return readRawField(raw) && toInteger(parseFileNumber(raw), v);
}

bool SeqReader::readInt32(int32_t& v) {
    std::string raw;
    return readRawField(raw) && toInteger(parseFileNumber(raw), v);
}

bool SeqReader::readDouble(double& v) {
    std::string raw;
    if (!readRawField(raw)) return false;
    const auto number = parseFileNumber(raw);
    if (!number) return false;
    v = *number;
    return true;
}

bool SeqReader::readFloat(float& v) {
    std::string raw;
    if (!readRawField(raw)) return false;
    const std::optional<float> wert = fieldFloat(raw);
    if (wert) v = *wert;
    return wert.has_value();
}

bool SeqReader::readLine(std::string& line) {
    if (atEnd()) return false;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !isLineEnd(data_[pos_])) ++pos_;
    line = fromLegacyBytes(std::string_view(data_).substr(start, pos_ - start));
    skipLineEnd();
    return true;
}

// --- SeqWriter ---

namespace {

// A new file beside the target that no other writer uses; created with the permissions a
// new target would get, or those of the existing target.
std::FILE* createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = target.parent_path() /
              temporaryName(target.filename().string(), long(::getpid()), counter++);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
        std::FILE* file = ::fdopen(fd, "wb");
        if (!file) {
            ::close(fd);
            ::unlink(tmp.c_str());
        }
        return file;
    }
    return nullptr;
}

}  // namespace

SeqWriter::SeqWriter(const std::filesystem::path& path, Mode mode) : target_(path), mode_(mode) {
    if (mode_ == Mode::Atomic)
        file_ = createTemporaryBeside(target_, temporary_);
    else
        file_ = std::fopen(target_.c_str(), "wb");
    failed_ = file_ == nullptr;
}

SeqWriter::~SeqWriter() {
    if (mode_ == Mode::Atomic)
        discard();
    else
        close();
}

void SeqWriter::put(std::string_view bytes) {
    if (!file_) {
        failed_ = true;
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void SeqWriter::separate() {
    if (recordStarted_) put(",");
    recordStarted_ = true;
}

SeqWriter& SeqWriter::field(std::string_view text) {
    separate();
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? '\'' : c;
    quoted += '"';
    put(quoted);
    return *this;
}

SeqWriter& SeqWriter::field(double v) {
    separate();
    if (!std::isfinite(v)) failed_ = true;
    put(shortestText(v));
    return *this;
}

SeqWriter& SeqWriter::field(float v) {
    separate();
    if (!std::isfinite(v)) failed_ = true;
    put(shortestText(v));
    return *this;
}

SeqWriter& SeqWriter::field(int32_t v) {
    separate();
    put(std::to_string(v));
    return *this;
}

SeqWriter& SeqWriter::field(bool v) {
    separate();
    put(v ? "#TRUE#" : "#FALSE#");
    return *this;
}

void SeqWriter::endRecord() {
    put("\r\n");
    recordStarted_ = false;
}

void SeqWriter::line(std::string_view text) {
    put(text);
    endRecord();
}

void SeqWriter::valueLine(std::string_view text) {
    const bool needsQuotes =
        text.find_first_of(",\r\n") != std::string_view::npos ||
        (!text.empty() && (isFieldBlank(text.front()) || isFieldBlank(text.back())));
    const bool holdsQuote = text.find('"') != std::string_view::npos;
    if ((needsQuotes && holdsQuote) || (!text.empty() && text.front() == '"')) {
        failed_ = true;
        return;
    }
    if (needsQuotes) {
        put("\"");
        put(text);
        put("\"");
    } else {
        put(text);
    }
    endRecord();
}

void SeqWriter::discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool SeqWriter::close() {
    if (!file_) return !failed_;
    if (std::fflush(file_) != 0) failed_ = true;
    if (mode_ == Mode::Atomic && ::fsync(::fileno(file_)) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    if (mode_ == Mode::Atomic) {
        if (!failed_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) failed_ = true;
        if (failed_) ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    return !failed_;
}

}  // namespace torvel::core
