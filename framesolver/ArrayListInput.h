#pragma once
// List-directed input with a READ of a whole array in one record, which core::ListInput does
// not offer yet. Same rules as core::ListInput: a record starts on a new line, takes its
// values across as many lines as it needs and skips the rest of the line of its last value;
// values are separated by blanks, commas or line ends; two commas with only blanks between
// them give a null value, which leaves its element unchanged.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace torvel::framesolver {

class ArrayListInput {
  public:
    explicit ArrayListInput(const std::filesystem::path& path);
    static ArrayListInput fromString(std::string text);

    bool isOpen() const { return open_; }

    // One record of two integers.
    bool read(int32_t& first, int32_t& second);
    // One record of values.size() reals. False at the end of the file inside the record or
    // for a value that is not a real; the elements read before keep what they got.
    bool readArray(std::span<double> values);

  private:
    ArrayListInput() = default;

    enum class Item { Value, Null, Missing };

    // The next item of the current record; a Value leaves its text in token_.
    Item nextItem();
    template <class T>
    bool readRecord(std::span<T> values, bool (*parse)(std::string_view, T&));
    void skipBlanks();
    void skipRestOfLine();

    std::string data_;
    std::size_t pos_ = 0;
    bool open_ = false;
    bool firstItem_ = true;
    std::string_view token_;
};

}  // namespace torvel::framesolver
