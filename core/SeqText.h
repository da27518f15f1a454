#pragma once
// The sequential-text files every program reads and writes: fields separated by commas and
// line ends, texts in double quotes, booleans as #TRUE# / #FALSE#.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvel::core {

// Reads fields and lines ("Input #", "Line Input"). Accepts LF, CRLF and CR line ends and a
// leading UTF-8 byte-order mark; bytes that are not valid UTF-8 are taken as Windows-1252.
class SeqReader {
  public:
    explicit SeqReader(const std::filesystem::path& path);
    static SeqReader fromBytes(std::string bytes);
    // A read of a file: its bytes, or none (not open, as a file that cannot be read).
    static SeqReader fromRead(std::optional<std::string> bytes);

    bool isOpen() const { return open_; }
    bool atEnd() const { return pos_ >= data_.size(); }

    // Next field: leading blanks skipped; a field that begins with a double quote runs to the
    // closing quote (commas and line ends included) and is taken without its quotes; any
    // other field runs to the next comma or line end, trailing blanks dropped. An empty line
    // is an empty field. False at the end of the file.
    bool readField(std::string& field);

    // Numbers are read with "," or "." as decimal point; an empty field reads as 0. Integers
    // take a number with decimals rounded half to even. False at the end of the file and for
    // a field that is no number in the type's range; the field is consumed either way.
    bool readInt16(int16_t& v);
    bool readInt32(int32_t& v);
    bool readFloat(float& v);
    bool readDouble(double& v);

    // The rest of the current line without its line end. False at the end of the file.
    bool readLine(std::string& line);

  private:
    SeqReader() = default;
    bool readRawField(std::string& raw);
    void skipLineEnd();

    std::string data_;
    std::size_t pos_ = 0;
    bool open_ = false;
};

// A number as SeqWriter::field writes it.
std::string fieldText(float v);

// Writes fields and lines ("Write #", "Print #") in UTF-8 with CRLF line ends.
class SeqWriter {
  public:
    enum class Mode {
        Replace,  // the target is created or truncated at once
        Atomic,   // written to a temporary file beside the target; close() renames it over
                  // the target, so a failure at any point leaves the old file as it was
    };

    explicit SeqWriter(const std::filesystem::path& path, Mode mode = Mode::Replace);
    // Closes a Replace writer; an Atomic writer that was not closed leaves the old file.
    ~SeqWriter();
    SeqWriter(const SeqWriter&) = delete;
    SeqWriter& operator=(const SeqWriter&) = delete;

    bool isOpen() const { return file_ != nullptr; }

    // One field of the current record, separated from the previous one by a comma. A text
    // stands in double quotes; a double quote inside it, which no reader could tell from the
    // closing one, is written as a single quote.
    SeqWriter& field(std::string_view text);
    SeqWriter& field(const char* text) { return field(std::string_view(text)); }
    // Numbers with "." and as many digits as read back to the same value. A number that is
    // not finite cannot be read back: it makes close() fail.
    SeqWriter& field(double v);
    SeqWriter& field(float v);
    SeqWriter& field(int32_t v);
    SeqWriter& field(bool v);
    void endRecord();
    // A plain line, written as it stands.
    void line(std::string_view text);
    // A text alone on its line, so that readField takes it back unchanged: as it stands, or in
    // double quotes where it holds a comma, a line end or blanks at its ends. A text that
    // neither form carries (such a text with a double quote, or one that begins with a double
    // quote) makes close() fail.
    void valueLine(std::string_view text);
    // Bytes as they stand, such as the whole of another file.
    void bytes(std::string_view data) { put(data); }

    // False on any failure since the writer was opened (the target then is, in Atomic mode,
    // the old file unchanged).
    bool close();

  private:
    void put(std::string_view bytes);
    void separate();
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    Mode mode_;
    bool failed_ = false;
    bool recordStarted_ = false;
};

// Text from older installations: valid UTF-8 kept, every other byte taken as Windows-1252.
std::string fromLegacyBytes(std::string_view bytes);

// User texts in some files carry "??" in place of each ",".
std::string encodeCommas(std::string_view text);
std::string decodeCommas(std::string_view text);

}  // namespace torvel::core
