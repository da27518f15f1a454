#pragma once
// Deterministic damage for file readers: a fixed seed turns a good file into many damaged
// ones (cut short, lines deleted, doubled or swapped, fields garbled, huge numbers), so a
// reader's test can require "the whole table or a reported damage" for every one of them.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace torvel::core::test {

class Mutator {
  public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    // One damaged copy of `file`, never equal to it unless the file is empty.
    std::string mutate(const std::string& file) {
        if (file.empty()) return "\"0\"\r\n";
        std::vector<std::string> lines = splitLines(file);
        switch (pick(8)) {
            case 0:  // cut short anywhere
                return file.substr(0, pick(file.size()));
            case 1:  // a line deleted
                lines.erase(lines.begin() + pick(lines.size()));
                break;
            case 2:  // a line doubled
            {
                const auto i = pick(lines.size());
                lines.insert(lines.begin() + i, lines[i]);
                break;
            }
            case 3:  // two lines swapped
                std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
                break;
            case 4:  // a line replaced by a huge, negative or odd number
                lines[pick(lines.size())] = oddNumber();
                break;
            case 5:  // a field garbled
                lines[pick(lines.size())] = garble(lines[pick(lines.size())]);
                break;
            case 6:  // a comma or quote inserted or removed
            {
                auto& line = lines[pick(lines.size())];
                const char ch = "\",\r"[pick(3)];
                if (!line.empty() && pick(2) == 0)
                    line.erase(pick(line.size()), 1);
                else
                    line.insert(pick(line.size() + 1), 1, ch);
                break;
            }
            default:  // a field added to a line
                lines[pick(lines.size())] += "," + oddNumber();
                break;
        }
        std::string out = joinLines(lines);
        if (out == file) out += oddNumber() + "\r\n";
        return out;
    }

    std::size_t pick(std::size_t n) {
        if (n == 0) return 0;
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

  private:
    static std::vector<std::string> splitLines(const std::string& file) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < file.size()) {
            std::size_t end = file.find('\n', start);
            if (end == std::string::npos) end = file.size();
            std::string line = file.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            start = end + 1;
        }
        if (lines.empty()) lines.emplace_back();
        return lines;
    }

    static std::string joinLines(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& line : lines) out += line + "\r\n";
        return out;
    }

    std::string oddNumber() {
        static const char* const numbers[] = {"2147483647", "-2147483648", "99999999999999999999",
                                              "1e300",      "-1e300",      "1e-300",
                                              "65538",      "-1",          "0",
                                              "1.5",        "eins",        "",
                                              "NaN",        "inf",         "3.4028235e38",
                                              "\"\"",       "#TRUE#",      "32768"};
        return numbers[pick(std::size(numbers))];
    }

    std::string garble(std::string line) {
        if (line.empty()) return oddNumber();
        const std::size_t count = 1 + pick(3);
        for (std::size_t k = 0; k < count; ++k)
            line[pick(line.size())] = static_cast<char>(" ,.\"-+eE09x\xC3\xA4\x80"[pick(14)]);
        return line;
    }

    std::mt19937 rng_;
};

}  // namespace torvel::core::test
