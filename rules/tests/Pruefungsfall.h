#pragma once
// A rule text with the message its check ends on, for tables of rule checks.
#include <gtest/gtest.h>

#include <string>

#include "rules/Regelausdruck.h"

namespace torvel::rules::test {

struct Fall {
    const char* text;
    int16_t meldung;  // 0: accepted without a message
    const char* zusatz = nullptr;
};

inline std::string beschreibung(const Prüfung& p) {
    std::string s = p.ok ? "ok" : "refused";
    for (const Meldung& m : p.meldungen)
        s += " " + std::to_string(m.nummer) + "[" + m.text.value_or("-") + "]";
    return s;
}

inline void erwarte(const Prüfung& p, const Fall& fall) {
    SCOPED_TRACE(std::string(fall.text) + " -> " + beschreibung(p));
    if (fall.meldung == 0) {
        EXPECT_TRUE(p.ok);
        EXPECT_TRUE(p.meldungen.empty());
        return;
    }
    EXPECT_FALSE(p.ok);
    ASSERT_FALSE(p.meldungen.empty());
    EXPECT_EQ(p.meldungen.back().nummer, fall.meldung);
    if (fall.zusatz) {
        EXPECT_EQ(p.meldungen.back().text.value_or(""), fall.zusatz);
    }
}

}  // namespace torvel::rules::test
