#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Feldwert.h"
#include "core/SaveTemporary.h"
#include "core/SeqText.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

std::vector<std::string> allFields(SeqReader reader) {
    std::vector<std::string> fields;
    std::string f;
    while (reader.readField(f)) fields.push_back(f);
    return fields;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

using Fields = std::vector<std::string>;

TEST(SeqReader, FieldsOfEveryLayout) {
    struct Case {
        const char* bytes;
        Fields fields;
    };
    const Case cases[] = {
        {"\"Anna\"\r\n\"D\"\r\n", {"Anna", "D"}},
        {"\"Anna\"\n\"D\"\n", {"Anna", "D"}},
        {"\"Anna\"\r\"D\"", {"Anna", "D"}},
        {"1,2,3\r\n4", {"1", "2", "3", "4"}},
        {"  12  , \"a, b\" ,x\r\n", {"12", "a, b", "x"}},
        {"\"two\r\nlines\",1\r\n", {"two\r\nlines", "1"}},  // a quoted field spans lines
        {"\"a\"junk,b\r\n", {"a", "b"}},                    // rest after the quote dropped
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},                 // an empty line is an empty field
        {"a,\r\nb", {"a", "", "b"}},
        {"\xEF\xBB\xBF\"x\"\r\n", {"x"}},  // byte-order mark skipped
        {"#TRUE#,#FALSE#", {"#TRUE#", "#FALSE#"}},
        {"", {}},
        {"\"open to the end", {"open to the end"}},  // truncated inside a quote
    };
    for (const auto& c : cases)
        EXPECT_EQ(allFields(SeqReader::fromBytes(c.bytes)), c.fields) << c.bytes;
}

TEST(SeqReader, LegacyBytesAreWindows1252) {
    EXPECT_EQ(allFields(SeqReader::fromBytes("\"M\xFCller\",\"Stra\xDF"
                                             "e\",\x80\r\n")),
              (Fields{"Müller", "Straße", "€"}));
    EXPECT_EQ(allFields(SeqReader::fromBytes("\"Müller\",\"Übergabe\"\r\n")),
              (Fields{"Müller", "Übergabe"}));
    EXPECT_EQ(fromLegacyBytes("\x93quoted\x94 \x81"), "\u201Cquoted\u201D \u0081");
    // A truncated UTF-8 sequence and an overlong form are legacy bytes too.
    EXPECT_EQ(fromLegacyBytes("a\xC3"), "a\u00C3");
    EXPECT_EQ(fromLegacyBytes("\xC0\xAF"), "\u00C0\u00AF");
    SeqReader lines = SeqReader::fromBytes(
        "Gr\xF6\xDF"
        "e\r\n");
    std::string line;
    ASSERT_TRUE(lines.readLine(line));
    EXPECT_EQ(line, "Größe");
}

TEST(SeqReader, NumbersAndBooleans) {
    auto r = SeqReader::fromBytes("12,-3,\"1,5\",2.5,3.5,7.85,#TRUE#,#FALSE#,-1,0,\r\n");
    int16_t i16 = 0;
    int32_t i32 = 0;
    double d = 0;
    float f = 0;
    std::string feld;
    ASSERT_TRUE(r.readInt16(i16));
    EXPECT_EQ(i16, 12);
    ASSERT_TRUE(r.readInt32(i32));
    EXPECT_EQ(i32, -3);
    ASSERT_TRUE(r.readDouble(d));
    EXPECT_EQ(d, 1.5);
    ASSERT_TRUE(r.readInt16(i16));
    EXPECT_EQ(i16, 2);  // half to even
    ASSERT_TRUE(r.readInt16(i16));
    EXPECT_EQ(i16, 4);
    ASSERT_TRUE(r.readFloat(f));
    EXPECT_EQ(f, 7.85f);
    // A flag is read as a field and taken as a Boolean.
    for (bool expected : {true, false, true, false}) {
        ASSERT_TRUE(r.readField(feld));
        EXPECT_EQ(fieldBool(feld), expected);
    }
    ASSERT_TRUE(r.readDouble(d));  // the empty field after the last comma
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.readDouble(d));
    EXPECT_FALSE(r.readField(feld));
}

TEST(SeqReader, GarbledNumbersFail) {
    auto r = SeqReader::fromBytes("abc,40000,32767,-32769,12abc,1e39,3e9,#MAYBE#,\"Fehler\"\r\n7");
    int16_t i16 = 0;
    int32_t i32 = 0;
    float f = 0;
    std::string feld;
    EXPECT_FALSE(r.readInt16(i16));
    EXPECT_FALSE(r.readInt16(i16));
    EXPECT_TRUE(r.readInt16(i16));
    EXPECT_EQ(i16, 32767);
    EXPECT_FALSE(r.readInt16(i16));
    double d = 0;
    EXPECT_FALSE(r.readDouble(d));
    EXPECT_FALSE(r.readFloat(f));
    EXPECT_FALSE(r.readInt32(i32));
    ASSERT_TRUE(r.readField(feld));
    EXPECT_EQ(fieldBool(feld), std::nullopt);
    EXPECT_FALSE(r.readInt32(i32));
    EXPECT_TRUE(r.readInt32(i32));  // each failed field was consumed
    EXPECT_EQ(i32, 7);
}

TEST(SeqReader, LinesAndFieldsMix) {
    auto r = SeqReader::fromBytes("\"a\",\"b\"\r\nplain, with comma\r\n\r\nlast");
    std::string s;
    ASSERT_TRUE(r.readField(s));
    EXPECT_EQ(s, "a");
    ASSERT_TRUE(r.readLine(s));
    EXPECT_EQ(s, "\"b\"");
    ASSERT_TRUE(r.readLine(s));
    EXPECT_EQ(s, "plain, with comma");
    ASSERT_TRUE(r.readLine(s));
    EXPECT_EQ(s, "");
    ASSERT_TRUE(r.readLine(s));
    EXPECT_EQ(s, "last");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.readLine(s));
}

TEST(SeqReader, RandomBytesNeverHang) {
    std::mt19937 random(20261216);
    const std::string alphabet = "\",\r\n #TRUE01.-\xFC\xC3\xA4 ";
    for (int round = 0; round < 500; ++round) {
        std::string bytes(random() % 40, ' ');
        for (char& c : bytes) c = alphabet[random() % alphabet.size()];
        auto r = SeqReader::fromBytes(bytes);
        std::size_t reads = 0;
        double d;
        std::string s;
        while (!r.atEnd()) {
            (reads % 2 ? r.readDouble(d) : r.readField(s));
            ASSERT_LE(++reads, bytes.size() + 1) << bytes;
        }
    }
}

TEST(SeqReader, FilesOnDisk) {
    const test::TempDir dir;
    SeqReader r(dir / "fehlt");
    EXPECT_FALSE(r.isOpen());
    std::string s;
    EXPECT_FALSE(r.readField(s));
    EXPECT_FALSE(SeqReader(dir.path()).isOpen());  // a folder is no file
    writeBytes(dir / "inifile2", "\"A??B\"\r\n\"D\"\r\n\"0\"\r\n");
    SeqReader handOver(dir / "inifile2");
    ASSERT_TRUE(handOver.isOpen());
    ASSERT_TRUE(handOver.readField(s));
    EXPECT_EQ(decodeCommas(s), "A,B");
    int16_t flag = -1;
    ASSERT_TRUE(handOver.readField(s));
    ASSERT_TRUE(handOver.readInt16(flag));
    EXPECT_EQ(flag, 0);
}

TEST(SeqWriter, WritesWhatTheReaderReadsBack) {
    const test::TempDir dir;
    const auto path = dir / "Basisdaten";
    {
        SeqWriter w(path);
        ASSERT_TRUE(w.isOpen());
        w.field("Müller, Anna").field("say \"hi\"");
        w.endRecord();
        w.field(true).field(false).field(int32_t{-12}).field(0.1f).field(1.0e20).field(0.5);
        w.endRecord();
        w.line(" 0 ");
        ASSERT_TRUE(w.close());
    }
    EXPECT_EQ(fileBytes(path),
              "\"Müller, Anna\",\"say 'hi'\"\r\n#TRUE#,#FALSE#,-12,0.1,1E+20,0.5\r\n 0 \r\n");
    SeqReader r(path);
    std::string s;
    int32_t i = 0;
    float f = 0;
    double d = 0;
    ASSERT_TRUE(r.readField(s));
    EXPECT_EQ(s, "Müller, Anna");
    ASSERT_TRUE(r.readField(s));
    ASSERT_TRUE(r.readField(s));
    EXPECT_EQ(fieldBool(s), true);
    ASSERT_TRUE(r.readField(s));
    EXPECT_EQ(fieldBool(s), false);
    ASSERT_TRUE(r.readInt32(i));
    EXPECT_EQ(i, -12);
    ASSERT_TRUE(r.readFloat(f));
    EXPECT_EQ(f, 0.1f);
    ASSERT_TRUE(r.readDouble(d));
    EXPECT_EQ(d, 1.0e20);
    const double third = 1.0 / 3.0;
    {
        SeqWriter w(path);
        w.field(third);
        w.endRecord();
        ASSERT_TRUE(w.close());
    }
    SeqReader again(path);
    ASSERT_TRUE(again.readDouble(d));
    EXPECT_EQ(d, third);
}

// Every finite value the writer writes reads back unchanged, the extremes included; a value
// beyond the largest float that would not round to it stays refused.
TEST(SeqWriter, ExtremeFiniteValuesReadBack) {
    const test::TempDir dir;
    const std::vector<float> floats = {
        std::numeric_limits<float>::max(),    -std::numeric_limits<float>::max(),
        std::numeric_limits<float>::min(),    std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::lowest(), -0.0f};
    const std::vector<double> doubles = {std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::lowest(),
                                         std::numeric_limits<double>::denorm_min()};
    {
        SeqWriter w(dir / "extrem");
        for (float f : floats) w.field(f);
        for (double d : doubles) w.field(d);
        w.endRecord();
        ASSERT_TRUE(w.close());
    }
    SeqReader r(dir / "extrem");
    for (float expected : floats) {
        float f = 0;
        ASSERT_TRUE(r.readFloat(f)) << expected;
        EXPECT_EQ(f, expected);
        EXPECT_EQ(std::signbit(f), std::signbit(expected));
    }
    for (double expected : doubles) {
        double d = 0;
        ASSERT_TRUE(r.readDouble(d)) << expected;
        EXPECT_EQ(d, expected);
    }

    // 3.4028235677973366E+38 is the halfway point to the next power of two: it rounds away.
    auto beyond = SeqReader::fromBytes("3.40282356779733E+38,-3.4028235677973366E+38,3.5E+38");
    float f = 0;
    ASSERT_TRUE(beyond.readFloat(f));
    EXPECT_EQ(f, std::numeric_limits<float>::max());
    EXPECT_FALSE(beyond.readFloat(f));
    EXPECT_FALSE(beyond.readFloat(f));
}

// Damaged copies of a shipped table: every read ends within the file, and the fields read
// are written and read back unchanged.
TEST(SeqReader, DamagedFilesReadToTheirEnd) {
    const std::string gut = fileBytes(std::filesystem::path(TORVEL_SOURCE_DIR) /
                                      "data/DATENBANK/Material/Steifendaten");
    ASSERT_FALSE(gut.empty());
    const test::TempDir dir;
    test::Mutator mutator(1616);
    for (int n = 0; n < 2000; ++n) {
        const std::string datei = mutator.mutate(gut);
        SCOPED_TRACE(n);
        const std::vector<std::string> felder = allFields(SeqReader::fromBytes(datei));
        ASSERT_LE(felder.size(), datei.size() + 1);

        // Typed reads consume one field each and give only values of their type's range.
        auto r = SeqReader::fromBytes(datei);
        std::size_t gelesen = 0;
        for (int16_t i = 0; !r.atEnd(); ++gelesen) {
            float f = 0;
            double d = 0;
            int32_t l = 0;
            switch (gelesen % 4) {
                case 0:
                    if (r.readFloat(f)) {
                        ASSERT_TRUE(std::isfinite(f));
                    }
                    break;
                case 1:
                    if (r.readDouble(d)) {
                        ASSERT_TRUE(std::isfinite(d));
                    }
                    break;
                case 2:
                    r.readInt16(i);
                    break;
                default:
                    r.readInt32(l);
            }
        }
        ASSERT_EQ(gelesen, felder.size());

        if (std::any_of(felder.begin(), felder.end(),
                        [](const std::string& f) { return f.find('"') != std::string::npos; }))
            continue;  // the writer turns a double quote into a single one
        {
            SeqWriter w(dir / "kopie");
            for (const std::string& f : felder) w.field(f);
            w.endRecord();
            ASSERT_TRUE(w.close());
        }
        ASSERT_EQ(allFields(SeqReader(dir / "kopie")), felder);
    }
}

// A text alone on its line reads back as it was, whatever commas, line ends and blanks it
// holds; one that no form carries fails the file.
TEST(SeqWriter, ValueLinesReadBackUnchanged) {
    const test::TempDir dir;
    const auto path = dir / "Anschluss";
    const Fields texte{"16.12.2026", "16.12.2026, 10:15\r\nUhr",
                       "a,b",        "Zeile\nzwei",
                       " 5 ",        "",
                       "say 'hi'",   "ab\"c",
                       "\t",         "M20"};
    {
        SeqWriter w(path);
        for (const std::string& t : texte) w.valueLine(t);
        w.valueLine("0");
        ASSERT_TRUE(w.close());
    }
    EXPECT_EQ(fileBytes(path).substr(0, 43),
              "16.12.2026\r\n\"16.12.2026, 10:15\r\nUhr\"\r\n\"a,b\"");
    Fields gelesen = allFields(SeqReader(path));
    ASSERT_EQ(gelesen.size(), texte.size() + 1);
    gelesen.pop_back();
    EXPECT_EQ(gelesen, texte);

    for (const char* unlesbar : {"\"16.12.2026\"", "a\",b", "x\"\r\ny"}) {
        SeqWriter w(dir / "kaputt");
        w.valueLine(unlesbar);
        EXPECT_FALSE(w.close()) << unlesbar;
    }
}

TEST(SeqWriter, FailuresAreReported) {
    const test::TempDir dir;
    SeqWriter missingFolder(dir / "fehlt" / "datei");
    EXPECT_FALSE(missingFolder.isOpen());
    missingFolder.field("x");
    EXPECT_FALSE(missingFolder.close());

    SeqWriter notFinite(dir / "zahl");
    notFinite.field(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(notFinite.close());
    EXPECT_FALSE(notFinite.close());
}

class AtomicWrite : public ::testing::Test {
  protected:
    void SetUp() override {
        target = dir / "Werkstoffdaten";
        writeBytes(target, "\"old\"\r\n");
        ::chmod(target.c_str(), 0640);
    }
    std::vector<std::filesystem::path> folderContents() const {
        std::vector<std::filesystem::path> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename());
        return names;
    }
    const test::TempDir dir;
    std::filesystem::path target;
};

TEST_F(AtomicWrite, CloseReplacesTheTargetAndKeepsItsPermissions) {
    SeqWriter w(target, SeqWriter::Mode::Atomic);
    w.field("new");
    w.endRecord();
    EXPECT_EQ(fileBytes(target), "\"old\"\r\n");  // nothing visible before close
    ASSERT_TRUE(w.close());
    EXPECT_EQ(fileBytes(target), "\"new\"\r\n");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(folderContents(), std::vector<std::filesystem::path>{"Werkstoffdaten"});
}

TEST_F(AtomicWrite, FailedWriteLeavesTheOldFile) {
    // The file-size limit makes every write beyond 64 bytes fail, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool closed = true;
    {
        SeqWriter w(target, SeqWriter::Mode::Atomic);
        for (int i = 0; i < 10000; ++i) w.field(std::string(10, 'x'));
        w.endRecord();
        closed = w.close();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(closed);
    EXPECT_EQ(fileBytes(target), "\"old\"\r\n");
    EXPECT_EQ(folderContents(), std::vector<std::filesystem::path>{"Werkstoffdaten"});
}

TEST_F(AtomicWrite, WriterDestroyedWithoutCloseLeavesTheOldFile) {
    {
        SeqWriter w(target, SeqWriter::Mode::Atomic);
        w.field("half");
    }
    EXPECT_EQ(fileBytes(target), "\"old\"\r\n");
    EXPECT_EQ(folderContents(), std::vector<std::filesystem::path>{"Werkstoffdaten"});
}

TEST_F(AtomicWrite, NewFileAndUnrenamableTarget) {
    const auto fresh = dir / "Blechdicken";
    SeqWriter w(fresh, SeqWriter::Mode::Atomic);
    w.field(int32_t{5});
    w.endRecord();
    ASSERT_TRUE(w.close());
    EXPECT_EQ(fileBytes(fresh), "5\r\n");

    // A folder in the target's place cannot be replaced: false, the folder stays.
    const auto folder = dir / "Ordner";
    std::filesystem::create_directory(folder);
    writeBytes(folder / "inside", "x");
    SeqWriter blocked(folder, SeqWriter::Mode::Atomic);
    blocked.field("x");
    EXPECT_FALSE(blocked.close());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folderContents().size(), 3u);
}

// The temporary of an open save names its writer; no other name is taken for one.
TEST_F(AtomicWrite, TheTemporaryNamesItsWriter) {
    SeqWriter w(target, SeqWriter::Mode::Atomic);
    std::vector<std::filesystem::path> names = folderContents();
    std::erase(names, std::filesystem::path("Werkstoffdaten"));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(temporaryWriterId(names[0].string()), long(::getpid()));
    for (const char* name : {"Werkstoffdaten", "handle.tmp", "Girder.tmp", "Girder.tmp12",
                             "Girder.tmp12-", "Girder.tmp-3", "Girder.tmp12-3x", "Girder.tmpa-3",
                             ".tmp12-3", "Girder.tmp99999999999999999999999-1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(temporaryWriterId(name), 0);
    }
    EXPECT_EQ(temporaryWriterId("Übergabe0.dat.tmp4711-12"), 4711);
    const std::string longest = temporaryName(std::string(255, 'x'), 4711, 12);
    EXPECT_EQ(longest.size(), 255u);
    EXPECT_EQ(temporaryWriterId(longest), 4711);
}

TEST(CommaHiding, RoundTrip) {
    EXPECT_EQ(encodeCommas("Meier, Hans, Dr."), "Meier?? Hans?? Dr.");
    EXPECT_EQ(decodeCommas("Meier?? Hans?? Dr."), "Meier, Hans, Dr.");
    EXPECT_EQ(decodeCommas("Was???"), "Was,?");
    EXPECT_EQ(encodeCommas(""), "");
}

}  // namespace
}  // namespace torvel::core
