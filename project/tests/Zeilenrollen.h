#pragma once
// A record reader checked line by line on one file: cut after every line, and every line
// replaced by a text, an empty field, a fraction, a number beyond 16 bits, one beyond single
// precision and two fields. Each line the reader takes has a role (a character): '-' passed
// over, any other a value; the lines after the roles are not read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project::test {

// What the reader gives for the lines, "none" when it gives nothing.
using Zeilenleser = std::function<std::string(const std::vector<std::string>&)>;
// The line that a replacement v of a line in the role reads as; nothing when it spoils the
// reading.
using Gleichwert = std::function<std::optional<std::string>(char rolle, const std::string& v)>;

inline void zeilenrollenprüfen(const std::vector<std::string>& zeilen, const std::string& rollen,
                               const Zeilenleser& lesen, const Gleichwert& gleich) {
    ASSERT_GT(zeilen.size(), rollen.size());
    const std::string gut = lesen(zeilen);
    ASSERT_NE(gut, "none");
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        const std::vector<std::string> teil(zeilen.begin(),
                                            zeilen.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(lesen(teil), n < rollen.size() ? "none" : gut) << "cut after " << n;
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        for (const std::string v : {"x", "", "1.7", "70000", "1E39", "a,b"}) {
            SCOPED_TRACE("line " + std::to_string(i) + " \"" + v + "\"");
            std::vector<std::string> z = zeilen;
            z[i] = v;
            const std::string gelesen = lesen(z);
            const char rolle = i < rollen.size() ? rollen[i] : '.';
            if (rolle == '.' || (rolle == '-' && v != "a,b")) {
                EXPECT_EQ(gelesen, gut);
                continue;
            }
            if (rolle == '-') {
                // The comma parts two records.
                z[i] = "b";
                z.insert(z.begin() + static_cast<std::ptrdiff_t>(i), "a");
                EXPECT_EQ(gelesen, lesen(z));
                continue;
            }
            const std::optional<std::string> wie = gleich(rolle, v);
            if (!wie) {
                EXPECT_EQ(gelesen, "none");
                continue;
            }
            z[i] = *wie;
            EXPECT_EQ(gelesen, lesen(z)) << "as " << *wie;
        }
}

// A number field: a text, a number beyond single precision and two fields spoil the reading;
// an empty field is 0.
inline std::optional<std::string> zahlgleichwert(const std::string& v) {
    if (v == "x" || v == "1E39" || v == "a,b") return std::nullopt;
    if (v == "") return "0";
    return v == "1.7" ? "1.70" : "7E4";
}

}  // namespace torvel::project::test
