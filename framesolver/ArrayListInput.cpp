#include "framesolver/ArrayListInput.h"

#include <fstream>
#include <iterator>

#include "core/Fortran.h"

namespace torvel::framesolver {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

ArrayListInput::ArrayListInput(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    open_ = !in.bad();
}

ArrayListInput ArrayListInput::fromString(std::string text) {
    ArrayListInput input;
    input.data_ = std::move(text);
    input.open_ = true;
    return input;
}

void ArrayListInput::skipBlanks() {
    while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

void ArrayListInput::skipRestOfLine() {
    const std::size_t eol = data_.find('\n', pos_);
    pos_ = eol == std::string::npos ? data_.size() : eol + 1;
}

ArrayListInput::Item ArrayListInput::nextItem() {
    skipBlanks();
    // The comma that separates this item from the previous one.
    if (!firstItem_ && pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
        skipBlanks();
    }
    firstItem_ = false;
    if (pos_ >= data_.size()) return Item::Missing;
    if (data_[pos_] == ',') return Item::Null;
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !isBlank(data_[pos_]) && data_[pos_] != ',') ++pos_;
    token_ = std::string_view(data_).substr(start, pos_ - start);
    return Item::Value;
}

template <class T>
bool ArrayListInput::readRecord(std::span<T> values, bool (*parse)(std::string_view, T&)) {
    firstItem_ = true;
    bool ok = true;
    for (T& v : values) {
        const Item item = nextItem();
        ok = item == Item::Null || (item == Item::Value && parse(token_, v));
        if (!ok) break;
    }
    skipRestOfLine();
    return ok;
}

bool ArrayListInput::read(int32_t& first, int32_t& second) {
    int32_t pair[2] = {first, second};
    const bool ok = readRecord(std::span<int32_t>(pair), core::parseFortranInteger);
    first = pair[0];
    second = pair[1];
    return ok;
}

bool ArrayListInput::readArray(std::span<double> values) {
    return readRecord(values, core::parseFortranReal);
}

}  // namespace torvel::framesolver
