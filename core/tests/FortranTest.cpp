#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Fortran.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

struct EditCase {
    double value;
    int w;
    int d;
    const char* expected;
};

TEST(FortranFormat, EditDescriptorE) {
    const EditCase cases[] = {
        {123.45, 15, 8, " 0.12345000E+03"},
        {11.0, 15, 8, " 0.11000000E+02"},
        {-0.5, 15, 8, "-0.50000000E+00"},
        {0.0, 15, 8, " 0.00000000E+00"},
        {-1.0, 15, 8, "-0.10000000E+01"},
        {9.999999999, 15, 8, " 0.10000000E+02"},  // rounding carries into the exponent
        {0.99995, 10, 3, " 0.100E+01"},
        {0.12345, 10, 3, " 0.123E+00"},
        {0.125, 10, 3, " 0.125E+00"},
        {1.5e-7, 15, 8, " 0.15000000E-06"},
        {1.0e100, 15, 8, " 0.10000000+101"},  // three-digit exponent drops the letter
        {-1.0e100, 15, 8, "-0.10000000+101"},
        {1.0e-300, 15, 8, " 0.10000000-299"},
        {-0.5, 14, 8, "-.50000000E+00"},  // the leading zero goes first
        {-0.5, 13, 8, "*************"},
        {0.5, 12, 8, "************"},
        {1.0e308, 15, 8, " 0.10000000+309"},
        {1.0e100, 13, 8, ".10000000+101"},
        {1.0e100, 12, 8, "************"},
        {1.0e308 * 10, 15, 8, "       Infinity"},
        {-1.0e308 * 10, 5, 8, " -Inf"},
        {0.2f, 15, 8, " 0.20000000E+00"},
        {0.25, 27, 20,
         " 0.25000000000000000000E+00"},  // a single-precision value shown to 8 digits
        {1.0f / 3.0f, 15, 8, " 0.33333334E+00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatE(c.value, c.w, c.d), c.expected) << c.value << " E" << c.w << "." << c.d;
}

TEST(FortranFormat, EditDescriptorF) {
    const EditCase cases[] = {
        {0.125, 5, 2, " 0.12"},  // ties of the binary value round to even, as printf
        {0.375, 5, 2, " 0.38"},        {-0.125, 5, 2, "-0.12"},     {2.5, 3, 0, " 2."},
        {-2.5, 4, 0, " -2."},          {0.5, 4, 2, "0.50"},         {0.5, 3, 2, ".50"},
        {-0.5, 4, 2, "-.50"},          {-0.001, 8, 2, "   -0.00"},  {12345.678, 8, 2, "12345.68"},
        {123.45, 5, 2, "*****"},       {1.0e300, 8, 3, "********"}, {0.0, 8, 2, "    0.00"},
        {-17.25, 10, 3, "   -17.250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatF(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
    EXPECT_EQ(formatF(std::numeric_limits<double>::max(), 400, 1).size(), 400u);
}

TEST(FortranFormat, EditDescriptorI) {
    EXPECT_EQ(formatI(42, 5), "   42");
    EXPECT_EQ(formatI(-1234, 5), "-1234");
    EXPECT_EQ(formatI(123456, 5), "*****");
    EXPECT_EQ(formatI(-10, 2), "**");
    EXPECT_EQ(formatI(3, 2), " 3");
    EXPECT_EQ(formatI(0, 1), "0");
}

TEST(FortranParse, RealsAndIntegers) {
    struct RealCase {
        const char* text;
        bool ok;
        double value;
    };
    const RealCase reals[] = {
        {"1.5E3", true, 1500},    {"1.5D3", true, 1500},
        {"1.5d-3", true, 0.0015}, {"-.5", true, -0.5},
        {"+7", true, 7},          {"7.", true, 7},
        {"2.5+2", true, 250},     {"0.12345000E+03", true, 123.45},
        {"1.0D+03", true, 1000},  {"-2.5d-2", true, -0.025},
        {"+1.E+2", true, 100},    {"3.-1", true, 0.3},
        {"inf", false, 0},        {"nan", false, 0},
        {"1.5E+", false, 0},      {"0x1p3", false, 0},
        {"1.5Q3", false, 0},      {"1e-400", true, 0},
        {"1e400", false, 0},      {"abc", false, 0},
        {".", false, 0},          {"1.5E", false, 0},
        {"1,5", false, 0},        {"", false, 0},
        {"--1", false, 0},        {"1.2.3", false, 0},
    };
    for (const auto& c : reals) {
        double d = -99;
        EXPECT_EQ(parseFortranReal(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
        }
    }
    float f = 0;
    EXPECT_TRUE(parseFortranReal("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_FALSE(parseFortranReal("1e39", f));

    struct IntCase {
        const char* text;
        bool ok;
        int32_t value;
    };
    const IntCase ints[] = {
        {"12", true, 12},  {"-3", true, -3}, {"+4", true, 4}, {"1.5", false, 0},
        {"1E3", false, 0}, {"1.", false, 0}, {"x", false, 0}, {"2147483648", false, 0},
        {"+-1", false, 0}, {"", false, 0},
    };
    for (const auto& c : ints) {
        int32_t i = -99;
        EXPECT_EQ(parseFortranInteger(c.text, i), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(i, c.value) << c.text;
        }
    }
}

TEST(ListInput, LayoutsOfOneRecordReadAlike) {
    for (const char* text : {"11\n0\n", "11 0\n", "11,0\n", "  11 ,  0  \r\n", "11\r\n\r\n0\r\n"}) {
        auto in = ListInput::fromString(text);
        float k = 0, w = -1;
        ASSERT_TRUE(in.read(k, w)) << text;
        EXPECT_EQ(k, 11.0f);
        EXPECT_EQ(w, 0.0f);
        EXPECT_TRUE(in.atEnd()) << text;
    }
}

TEST(ListInput, RecordSkipsRestOfItsLastLine) {
    // Row number and dimensions on one line: the row number is read, the rest skipped.
    auto in = ListInput::fromString("1 50 80 60 8\n40\n80\n60\n8\n");
    float row = 0;
    float dims[4] = {};
    ASSERT_TRUE(in.read(row));
    ASSERT_TRUE(in.read(dims[0], dims[1], dims[2], dims[3]));
    EXPECT_EQ(row, 1.0f);
    EXPECT_EQ(dims[0], 40.0f);
    EXPECT_EQ(dims[3], 8.0f);
    EXPECT_TRUE(in.atEnd());
}

TEST(ListInput, EndOfFileAndTrailingLines) {
    auto in = ListInput::fromString("1\n2");
    float a = 0, b = 0, c = 0;
    EXPECT_FALSE(in.read(a, b, c));  // cut off by the end of the file
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(in.read(a));

    // An empty line after the last record is a further record that cannot be read.
    auto withEmptyLine = ListInput::fromString("5\n\n");
    ASSERT_TRUE(withEmptyLine.read(a));
    EXPECT_FALSE(withEmptyLine.atEnd());
    EXPECT_FALSE(withEmptyLine.read(a, b));

    auto empty = ListInput::fromString("");
    EXPECT_TRUE(empty.atEnd());
    EXPECT_FALSE(empty.read(a));
}

TEST(ListInput, ValuesOfTheWrongKindFail) {
    int32_t n = 0;
    float x = 0;
    EXPECT_FALSE(ListInput::fromString("1.5\n").read(n));
    EXPECT_FALSE(ListInput::fromString("abc\n").read(x));
    EXPECT_FALSE(ListInput::fromString("\"12\"\n").read(x));
    int16_t small = 0;
    EXPECT_FALSE(ListInput::fromString("40000\n").read(small));
    EXPECT_TRUE(ListInput::fromString("-32768\n").read(small));
    EXPECT_EQ(small, -32768);
    // The error form of a result is text where the reader expects numbers.
    auto errorLine = ListInput::fromString("  Fehler Beim Lesen/Schreiben von   Inputfile   \r\n");
    int32_t nrhs = 0;
    EXPECT_FALSE(errorLine.read(n, nrhs));
}

TEST(ListInput, TextsQuotedAndPaths) {
    auto in = ListInput::fromString(
        "/home/anna/Daten/EPROJEKTE/Kran?1/optimierung/\n"
        "\"Ab, \"\"cd\"\" ef\" 'x y' 3\n"
        "a/b,c\n");
    std::string path, quoted, single, a, b;
    int32_t n = 0;
    ASSERT_TRUE(in.read(path));
    EXPECT_EQ(path, "/home/anna/Daten/EPROJEKTE/Kran?1/optimierung/");
    ASSERT_TRUE(in.read(quoted, single, n));
    EXPECT_EQ(quoted, "Ab, \"cd\" ef");
    EXPECT_EQ(single, "x y");
    EXPECT_EQ(n, 3);
    ASSERT_TRUE(in.read(a, b));
    EXPECT_EQ(a, "a/b");
    EXPECT_EQ(b, "c");
}

TEST(ListInput, NullValuesKeepTheirVariables) {
    auto in = ListInput::fromString("1,,3\n,7\n4,\n5\n");
    float a = 0, b = -1, c = 0;
    ASSERT_TRUE(in.read(a, b, c));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, -1.0f);
    EXPECT_EQ(c, 3.0f);
    float d = -2, e = 0;
    ASSERT_TRUE(in.read(d, e));
    EXPECT_EQ(d, -2.0f);
    EXPECT_EQ(e, 7.0f);
    // A comma at a line end separates: the record continues on the next line.
    ASSERT_TRUE(in.read(a, b));
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(b, 5.0f);
}

TEST(ListInput, RepeatCounts) {
    auto in = ListInput::fromString(
        "3*1.5 2*\n"
        "2*7,5\n"
        "2*'a b' x\n"
        "4*9 1\n8\n"
        "2*\n3\n"
        "1.0D+03 2*2.5D-1\n"
        "0*5\n");
    float a = 0, b = 0, c = 0, d = -1, e = -1;
    ASSERT_TRUE(in.read(a, b, c, d, e));
    EXPECT_EQ(std::vector<float>({a, b, c, d, e}), std::vector<float>({1.5f, 1.5f, 1.5f, -1, -1}));
    int32_t i = 0, j = 0, k = 0;
    ASSERT_TRUE(in.read(i, j, k));
    EXPECT_EQ(std::vector<int32_t>({i, j, k}), std::vector<int32_t>({7, 7, 5}));
    std::string s, t, u;
    ASSERT_TRUE(in.read(s, t, u));
    EXPECT_EQ(std::vector<std::string>({s, t, u}), std::vector<std::string>({"a b", "a b", "x"}));
    // Repeats left at the end of a record go with the rest of its line.
    ASSERT_TRUE(in.read(a));
    ASSERT_TRUE(in.read(b));
    EXPECT_EQ(a, 9.0f);
    EXPECT_EQ(b, 8.0f);
    // Null repeats, and a record that goes on over the next line after them.
    a = b = -1;
    ASSERT_TRUE(in.read(a, b, c));
    EXPECT_EQ(std::vector<float>({a, b, c}), std::vector<float>({-1, -1, 3}));
    std::vector<double> x(3);
    ASSERT_TRUE(in.readArray(std::span<double>(x)));
    EXPECT_EQ(x, (std::vector<double>{1000, 0.25, 0.25}));
    EXPECT_FALSE(in.read(a));  // a count of 0 repeats nothing: not a number
}

// Random numbers in every form a Fortran writer uses, between every kind of separator, with
// random repeat counts: each reads back as the C library reads its plain form.
TEST(ListInput, RandomNumbersReadBackAsTheCLibraryReadsThem) {
    std::mt19937 zufall(73);
    std::uniform_real_distribution<double> mantisse(1, 10);
    std::uniform_int_distribution<int> stellen(0, 17), form(0, 5), trenner(0, 6),
        wiederholung(1, 4);
    const char* const trennzeichen[] = {" ", ",", "   ", "\r\n", "\n", " , ", "\t"};
    // A plain C form of a value and the Fortran form written for it.
    auto schreibe = [&](int exponentbereich, std::string& plain) {
        std::uniform_int_distribution<int> exponent(-exponentbereich, exponentbereich);
        const double wert =
            (zufall() % 2 ? -1 : 1) * mantisse(zufall) * std::pow(10.0, exponent(zufall));
        char text[64];
        const int art = form(zufall);
        if (art == 5 && std::fabs(wert) < 1e6) {
            std::snprintf(text, sizeof text, "%.*f", stellen(zufall) % 7, wert);
            plain = text;
            return std::string(wert > 0 && zufall() % 2 ? "+" : "") + plain;
        }
        std::snprintf(text, sizeof text, "%.*E", stellen(zufall), wert);
        plain = text;
        std::string fortran = plain;
        const std::size_t e = fortran.find('E');
        if (art == 1) fortran[e] = 'D';
        if (art == 2) fortran[e] = 'd';
        if (art == 3) fortran.erase(e, 1);  // exponent without its letter
        if (art == 4) fortran[e] = 'e';
        if (wert > 0 && zufall() % 2) fortran.insert(0, "+");
        return fortran;
    };
    for (int satz = 0; satz < 2000; ++satz) {
        SCOPED_TRACE(satz);
        std::string text, plain;
        std::vector<double> doppelt;
        std::vector<float> einfach;
        for (int n = 0; n < 6;) {
            const std::string wert = schreibe(300, plain);
            const int mal = std::min(wiederholung(zufall) == 1 ? 2 : 1, 6 - n);
            text +=
                (mal > 1 ? std::to_string(mal) + "*" : "") + wert + trennzeichen[trenner(zufall)];
            for (int m = 0; m < mal; ++m, ++n)
                doppelt.push_back(std::strtod(plain.c_str(), nullptr));
        }
        text += "\n";
        const std::string f = schreibe(37, plain);
        einfach.push_back(std::strtof(plain.c_str(), nullptr));
        const int32_t ganz = static_cast<int32_t>(zufall());
        const int16_t klein = static_cast<int16_t>(zufall());
        text += f + trennzeichen[trenner(zufall)] + (ganz > 0 && zufall() % 2 ? "+" : "") +
                std::to_string(ganz) + trennzeichen[trenner(zufall)] + std::to_string(klein) +
                " rest of the line\r\n";
        SCOPED_TRACE(text);

        auto in = ListInput::fromString(text);
        std::vector<double> d(6);
        ASSERT_TRUE(in.readArray(std::span<double>(d)));
        EXPECT_EQ(d, doppelt);
        float x = 0;
        int32_t g = 0;
        int16_t k = 0;
        ASSERT_TRUE(in.read(x, g, k));
        EXPECT_EQ(x, einfach[0]);
        EXPECT_EQ(g, ganz);
        EXPECT_EQ(k, klein);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(ListInput, ArrayRecord) {
    auto in = ListInput::fromString("1 2\n3, 4 5\n6\n7 8\n");
    std::vector<float> a(5, 0.0f);
    ASSERT_TRUE(in.readArray(std::span<float>(a)));
    EXPECT_EQ(a, (std::vector<float>{1, 2, 3, 4, 5}));  // the rest of the line is skipped
    std::vector<int32_t> b(4, -1);
    EXPECT_FALSE(in.readArray(std::span<int32_t>(b)));  // ends inside the record
    EXPECT_EQ(b, (std::vector<int32_t>{6, 7, 8, -1}));
}

TEST(ListInput, ReadsAFileAndRejectsAMissingOne) {
    const test::TempDir dir;
    const auto file = dir / "Übergabe2.dat";
    {
        std::ofstream out(file, std::ios::binary);
        out << "2,1\r\n4\r\n1\r\n1\r\n2\r\n7\r\n5\r\n";
    }
    ListInput in(file);
    ASSERT_TRUE(in.isOpen());
    int32_t n = 0, nrhs = 0;
    double m[4] = {}, rhs[2] = {};
    ASSERT_TRUE(in.read(n, nrhs));
    ASSERT_TRUE(in.readArray(std::span<double>(m)));
    ASSERT_TRUE(in.readArray(std::span<double>(rhs)));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(nrhs, 1);
    EXPECT_EQ(m[3], 2.0);
    EXPECT_EQ(rhs[1], 5.0);
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(ListInput(dir / "fehlt.dat").isOpen());
    EXPECT_FALSE(ListInput(dir.path()).isOpen());
}

}  // namespace
}  // namespace torvel::core
