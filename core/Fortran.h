#pragma once
// Fortran-style list-directed input and the fixed edit formats of the console engines.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace torvel::core {

// List-directed READ, one record per call. A record starts on a new line, takes its values
// in order (separated by blanks, commas or line ends), continues over following lines while
// values are missing and skips the rest of the line of its last value. Texts may stand in
// double or single quotes; an unquoted text ends at a blank or comma, never at "/", so paths
// read whole. Two commas with only blanks between them give a null value, which leaves its
// variable unchanged. "r*c" stands for r values c, "r*" for r null values; repeats left
// over at the end of a record are dropped with the rest of its line.
class ListInput {
  public:
    explicit ListInput(const std::filesystem::path& path);
    static ListInput fromString(std::string text);

    bool isOpen() const { return open_; }

    // False at the end of the file inside the record, or for a value that is not readable
    // as its type (a real or a text read into an integer, a text read into a real, a number
    // beyond the type's range). The values read before the failure keep what they got.
    template <class... T>
    bool read(T&... values) {
        beginRecord();
        const bool ok = (readValue(values) && ...);
        skipRestOfLine();
        return ok;
    }

    // One record of values.size() values of one type, as READ of a whole array.
    template <class T>
    bool readArray(std::span<T> values) {
        beginRecord();
        bool ok = true;
        for (T& v : values)
            if (!(ok = readValue(v))) break;
        skipRestOfLine();
        return ok;
    }

    // True when no further record follows: every byte of the input has been consumed.
    bool atEnd() const { return pos_ >= data_.size(); }

  private:
    ListInput() = default;

    // An item's text points into the input, or for a quoted text into quotedText_.
    struct Item {
        enum Kind { Value, Null, Missing } kind = Missing;
        std::string_view text;
        bool quoted = false;
    };

    void beginRecord() {
        firstItem_ = true;
        repeatsLeft_ = 0;
    }
    Item nextItem();
    static Item nullItem();
    Item valueItem();
    static bool isRepeat(std::string_view text, std::size_t& count);
    void skipBlanks();
    void skipRestOfLine();

    bool readValue(float& v);
    bool readValue(double& v);
    bool readValue(int16_t& v);
    bool readValue(int32_t& v);
    bool readValue(std::string& v);

    std::string data_;
    std::size_t pos_ = 0;
    bool open_ = false;
    bool firstItem_ = true;
    std::string quotedText_;
    Item repeated_;
    std::size_t repeatsLeft_ = 0;
};

// Parsers of one list-directed value (no blanks around it). A real accepts an optional sign,
// digits with an optional point, and an exponent written with E or D ("1.5E3", "1.5D3",
// "-.5", "7"); an integer accepts an optional sign and digits only.
bool parseFortranReal(std::string_view text, float& v);
bool parseFortranReal(std::string_view text, double& v);
bool parseFortranInteger(std::string_view text, int32_t& v);

// Edit descriptor Ew.d: " 0.12345000E+03" for formatE(123.45, 15, 8); a three-digit exponent
// drops the letter ("0.10000000+101"); w asterisks when the value does not fit.
std::string formatE(double v, int w, int d);
// Edit descriptor Fw.d: formatF(-0.5, 8, 2) == "   -0.50"; w asterisks when it does not fit.
std::string formatF(double v, int w, int d);
// Edit descriptor Iw: right-aligned; w asterisks when it does not fit.
std::string formatI(long long v, int w);

}  // namespace torvel::core
