#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "framesolver/NETSOLVE.h"
#include "framesolver/tests/SystemFile.h"

namespace torvel::framesolver::test {
namespace {

namespace fs = std::filesystem;

const std::string kReadWriteFailure = "  Fehler Beim Lesen/Schreiben von   Inputfile   \r\n";

std::string callFailure(const std::string& parameter) {
    return " ** Fehler bei Aufruf DGESV Parameter " + parameter + "mit illegalem Wert\r\n";
}

// ||A·x - b|| / (||A||·||x||) in the maximum norm for right-hand side k, summed in long
// double so that the check does not share the solver's rounding.
double backwardError(const LinearSystem& s, const Solution& solution, int k) {
    long double residual = 0;
    long double normA = 0;
    long double normX = 0;
    for (int i = 0; i < s.n; ++i) {
        long double row = -static_cast<long double>(s.B(i, k));
        long double rowSum = 0;
        for (int j = 0; j < s.n; ++j) {
            row += static_cast<long double>(s.A(i, j)) * solution.x[k * s.n + j];
            rowSum += std::fabs(static_cast<long double>(s.A(i, j)));
        }
        residual = std::max(residual, std::fabs(row));
        normA = std::max(normA, rowSum);
        normX = std::max(normX, std::fabs(static_cast<long double>(solution.x[k * s.n + i])));
    }
    return static_cast<double>(residual / (normA * normX));
}

class NetsolveProcess : public ::testing::Test {
  protected:
    fs::path input() const { return temp / "Übergabe2.dat"; }
    fs::path output() const { return temp / "Übergabe3.dat"; }

    ProcessResult solve(const std::string& systemText) {
        writeFile(input(), systemText);
        return runNetsolveProcess(temp.path(), {input().string(), output().string()});
    }

    // A run that wrote its output: status 0, nothing on the console, the input gone.
    void expectFinished(const ProcessResult& result) { expectFinishedAt(result, input()); }
    void expectFinishedAt(const ProcessResult& result, const fs::path& systemFile) {
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.console, "");
        EXPECT_FALSE(fs::exists(systemFile));
    }

    core::test::TempDir temp;
};

TEST_F(NetsolveProcess, SolvesTheReportSizesToMachinePrecision) {
    const double eps = std::numeric_limits<double>::epsilon();
    for (const int n : {1, 89, 144}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const LinearSystem system = randomSystem(n, 67, 1234);
        expectFinished(solve(reportLayout(system)));

        const std::optional<Solution> solution = parseSolution(readFile(output()));
        ASSERT_TRUE(solution.has_value()) << readFile(output());
        ASSERT_EQ(solution->n, system.n);
        ASSERT_EQ(solution->nrhs, system.nrhs);
        for (int k = 0; k < system.nrhs; ++k)
            EXPECT_LT(backwardError(system, *solution, k), 8 * eps) << "right-hand side " << k + 1;
    }
}

// An unsymmetric matrix and a known solution whose every value names its row and column:
// a transposed matrix or right-hand sides taken in another order cannot give it back.
TEST_F(NetsolveProcess, KeepsRowAndRightHandSideOrder) {
    const int n = 30;
    const int nrhs = 5;
    LinearSystem system{n, nrhs, std::vector<double>(n * n), std::vector<double>(n * nrhs)};
    const auto known = [](int i, int k) { return 1000.0 * (k + 1) + (i + 1); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            system.a[i * n + j] = i == j ? 4.0 * n : roundedToReportDigits(std::sin(i + 2.0 * j));
    for (int k = 0; k < nrhs; ++k)
        for (int i = 0; i < n; ++i) {
            long double sum = 0;
            for (int j = 0; j < n; ++j)
                sum += static_cast<long double>(system.A(i, j)) * known(j, k);
            system.b[k * n + i] = roundedToReportDigits(static_cast<double>(sum));
        }
    expectFinished(solve(reportLayout(system)));

    const std::string text = readFile(output());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), " 30 5");
    const std::optional<Solution> solution = parseSolution(text);
    ASSERT_TRUE(solution.has_value());
    for (int k = 0; k < nrhs; ++k)
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(solution->x[k * n + i], known(i, k), 1e-9 * known(i, k))
                << "X(" << i + 1 << "," << k + 1 << ")";
}

// One value a line, several a line with junk after the last value of a record, and commas
// (also at line ends) give the same solution file to the byte.
TEST_F(NetsolveProcess, LayoutsOfTheSystemFileGiveTheSameSolution) {
    const LinearSystem system = randomSystem(12, 4, 99);
    const auto values = [](const std::vector<double>& v, std::size_t from, std::size_t count,
                           const std::string& separator) {
        std::string text;
        for (std::size_t i = from; i < from + count; ++i)
            text += (i > from ? separator : "") + reportNumber(v[i]);
        return text;
    };
    std::string several = "12 4   first line ends here\n";
    for (int row = 0; row < 12; ++row) several += values(system.a, row * 12, 12, " \t ") + "\n";
    several.insert(several.size() - 1, "  7.5 not read");
    several += values(system.b, 0, 20, "  ") + "\n" + values(system.b, 20, 28, " ") +
               " 1.0 not read\nnor this line\n";
    std::string commas = "12,4,\r\n" + values(system.a, 0, 144, ",") + "\r\n";
    for (int k = 0; k < 4; ++k) commas += values(system.b, k * 12, 12, ", ") + ",\r\n";

    expectFinished(solve(reportLayout(system)));
    const std::string expected = readFile(output());
    ASSERT_TRUE(parseSolution(expected).has_value()) << expected;
    expectFinished(solve(several));
    EXPECT_EQ(readFile(output()), expected);
    expectFinished(solve(commas));
    EXPECT_EQ(readFile(output()), expected);
}

TEST_F(NetsolveProcess, ZeroPivotGivesTheCallFailureLine) {
    struct Case {
        int n;
        int pivot;
        std::string parameter;
    };
    for (const Case& c : {Case{5, 3, " 3"}, Case{144, 100, "**"}}) {
        SCOPED_TRACE("pivot " + std::to_string(c.pivot));
        LinearSystem system{c.n, 67, std::vector<double>(c.n * c.n),
                            std::vector<double>(c.n * 67, 1.0)};
        for (int i = 0; i < c.n; ++i) system.a[i * c.n + i] = i + 1 == c.pivot ? 0.0 : 2.0;
        writeFile(output(), std::string(5000, 'x'));
        expectFinished(solve(reportLayout(system)));
        EXPECT_EQ(readFile(output()), callFailure(c.parameter));
    }
}

// Every input the solver cannot use ends in one line and the deleted input, never in a
// solution taken from part of the file.
TEST_F(NetsolveProcess, UnusableInputGivesOneFailureLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string output;
    };
    const Case cases[] = {
        // Argument checks in the order of DGESV: N, NRHS, then LDA = N.
        {"negative N", "-1,67\r\n", callFailure(" 1")},
        {"negative NRHS", "5,-1\r\n", callFailure(" 2")},
        {"N zero", "0,67\r\n", callFailure(" 4")},
        {"N zero, NRHS negative", "0,-3\r\n", callFailure(" 2")},
        {"N beyond bound", "2001,67\r\n", callFailure(" 1")},
        {"NRHS beyond bound", "5,2001\r\n", callFailure(" 2")},
        // Files that end early or hold text where a number belongs.
        {"empty", "", kReadWriteFailure},
        {"header only", "2,1\r\n", kReadWriteFailure},
        {"short matrix", "2,1\r\n1\r\n2\r\n3\r\n", kReadWriteFailure},
        {"short right-hand sides", "2,2\r\n1 0 0 1\r\n5 6 7\r\n", kReadWriteFailure},
        {"right-hand sides on the matrix line", "2,1\r\n1 0 0 1 5 6\r\n", kReadWriteFailure},
        {"text in the matrix", "2,1\r\n1 zwei 0 1\r\n5 6\r\n", kReadWriteFailure},
        {"slash in the matrix", "2,1\r\n1 0 / 1\r\n5 6\r\n", kReadWriteFailure},
        {"real for N", "2.0,1\r\n1 0 0 1\r\n5 6\r\n", kReadWriteFailure},
        {"overflowing value", "1,1\r\n1E999\r\n5\r\n", kReadWriteFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFinished(solve(c.text));
        EXPECT_EQ(readFile(output()), c.output);
    }
}

// A size beyond the bound is refused from the header alone: the system behind it is never
// read, so a file far larger than the memory the run may take gets its answer at once.
TEST_F(NetsolveProcess, OversizedSystemIsRefusedBeforeItIsRead) {
    // The sanitizers reserve far more address space than any limit a run could be given.
#if defined(__SANITIZE_ADDRESS__)
    const std::optional<long> memoryLimit;
#else
    const std::optional<long> memoryLimit = 512L << 20;
#endif
    struct Case {
        const char* name;
        std::string header;
        std::string output;
    };
    const Case cases[] = {
        {"5,000 unknowns", "5000,67\r\n", callFailure(" 1")},
        {"5,000 right-hand sides", "144,5000\r\n", callFailure(" 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(input(), c.header + "1.0\r\n");
        // A sparse tail: no room on the disk, but 2 GiB to read.
        fs::resize_file(input(), 2L << 30);
        const ProcessResult result = runNetsolveProcess(
            temp.path(), {input().string(), output().string()}, std::nullopt, memoryLimit);
        expectFinished(result);
        EXPECT_EQ(readFile(output()), c.output);
    }
}

TEST_F(NetsolveProcess, InputThatCannotBeOpenedStays) {
    fs::create_directory(input());
    writeFile(output(), std::string(5000, 'x'));
    const ProcessResult result =
        runNetsolveProcess(temp.path(), {input().string(), output().string()});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(readFile(output()), kReadWriteFailure);
    EXPECT_EQ(kReadWriteFailure.size(), 48u + 2u);
    EXPECT_TRUE(fs::is_directory(input()));

    // A missing input is not created.
    const fs::path missing = temp / "fehlt.dat";
    EXPECT_EQ(runNetsolveProcess(temp.path(), {missing.string(), output().string()}).exitStatus, 0);
    EXPECT_EQ(readFile(output()), kReadWriteFailure);
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(NetsolveProcess, OutputThatCannotBeWrittenKeepsTheInput) {
    const std::string system = reportLayout(randomSystem(3, 2, 5));
    for (const fs::path& badOutput : {temp / "Ordner", temp / "fehlt" / "Übergabe3.dat"}) {
        fs::create_directory(temp / "Ordner");
        writeFile(input(), system);
        const ProcessResult result =
            runNetsolveProcess(temp.path(), {input().string(), badOutput.string()});
        EXPECT_NE(result.exitStatus, 0) << badOutput;
        EXPECT_EQ(result.console, "");
        EXPECT_EQ(readFile(input()), system) << badOutput;
    }
}

// A solution that overflows is no answer: the call failure line names the first unknown that
// is not finite, and the input goes as after any answer.
TEST_F(NetsolveProcess, NonFiniteSolutionGivesTheCallFailureLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string parameter;
    };
    // Back substitution carries an infinite unknown into the others as 0·inf, not a number,
    // so the first unknown is the one named.
    const Case cases[] = {
        {"overflow", "1,1\r\n1e-300\r\n1e300\r\n", " 1"},
        {"overflow in the second unknown", "2,1\r\n1 0\r\n0 1e-300\r\n1 1e300\r\n", " 1"},
        {"only the second right-hand side", "2,2\r\n1 0\r\n0 1e-300\r\n1 1\r\n1 -1e300\r\n", " 1"},
        {"both unknowns", "2,1\r\n1e-300 1e-300\r\n1e-300 2e-300\r\n1e300 -1e300\r\n", " 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFinished(solve(c.text));
        EXPECT_EQ(readFile(output()), callFailure(c.parameter));
    }
}

// A disk that fills while the answer is written: no part of an answer stays, nor an old one,
// and the input stays for the caller's time-out.
TEST_F(NetsolveProcess, WriteThatFailsLeavesNoOutput) {
    const std::string system = reportLayout(randomSystem(6, 4, 3));
    for (const long limit : {0L, 100L}) {
        SCOPED_TRACE(limit);
        writeFile(output(), "1 1\r\n 1.0\r\n");
        writeFile(input(), system);
        const ProcessResult result =
            runNetsolveProcess(temp.path(), {input().string(), output().string()}, limit);
        EXPECT_NE(result.exitStatus, 0);
        EXPECT_EQ(result.console, "");
        EXPECT_FALSE(fs::exists(output()));
        EXPECT_EQ(readFile(input()), system);
    }
}

// An output path that names the input, however it is spelt, is refused before anything is
// read or written.
TEST_F(NetsolveProcess, OutputOverTheInputIsRefused) {
    const fs::path folder = temp / "mit Blank";
    fs::create_directories(folder);
    const fs::path system = folder / "Über gabe2.dat";
    fs::create_symlink(system, temp / "verweis.dat");
    const std::string text = reportLayout(randomSystem(3, 2, 13));
    const std::vector<std::string> spellings = {
        system.string(),
        (temp / "mit?Blank" / "Über?gabe2.dat").string(),
        "./mit Blank/Über gabe2.dat",
        (folder / ".." / "mit Blank" / "." / "Über gabe2.dat").string(),
        (temp / "verweis.dat").string(),
    };
    for (const std::string& outputPath : spellings) {
        SCOPED_TRACE(outputPath);
        writeFile(system, text);
        const ProcessResult result = runNetsolveProcess(temp.path(), {system.string(), outputPath});
        EXPECT_NE(result.exitStatus, 0);
        EXPECT_EQ(result.console, "");
        EXPECT_EQ(readFile(system), text);
        EXPECT_TRUE(fs::is_symlink(temp / "verweis.dat"));
    }
    // The same file name in another folder is a different file.
    writeFile(system, text);
    fs::create_directory(temp / "anders");
    expectFinishedAt(runNetsolveProcess(temp.path(), {system.string(), "anders/Über gabe2.dat"}),
                     system);
    EXPECT_TRUE(parseSolution(readFile(temp / "anders" / "Über gabe2.dat")).has_value());
}

// Damaged system files, solved in this process: every run ends with status 0, the input gone
// and either a complete finite solution of the announced size or exactly one failure line.
TEST_F(NetsolveProcess, DamagedSystemFilesKeepTheProtocol) {
    const std::string gut = reportLayout(randomSystem(6, 4, 17));
    core::test::Mutator mutator(1619);
    for (int n = 0; n < 3000; ++n) {
        SCOPED_TRACE(n);
        writeFile(input(), mutator.mutate(gut));
        fs::remove(output());
        ASSERT_EQ(runNetsolve(input(), output()), 0);
        ASSERT_FALSE(fs::exists(input()));
        const std::string answer = readFile(output());
        if (answer == kReadWriteFailure ||
            answer.rfind(" ** Fehler bei Aufruf DGESV Parameter ", 0) == 0)
            continue;
        const std::optional<Solution> solution = parseSolution(answer);
        ASSERT_TRUE(solution.has_value()) << answer;
        ASSERT_EQ(solution->x.size(), static_cast<std::size_t>(solution->n) * solution->nrhs);
        for (double v : solution->x) ASSERT_TRUE(std::isfinite(v));
    }
}

TEST_F(NetsolveProcess, QuestionMarksInPathsStandForBlanks) {
    const fs::path folder = temp / "Daten mit Blanks" / "Benutzer A";
    fs::create_directories(folder);
    const LinearSystem system = randomSystem(4, 3, 7);
    writeFile(folder / "Über gabe2.dat", reportLayout(system));
    const auto questionMarks = [](std::string path) {
        for (char& c : path)
            if (c == ' ') c = '?';
        return path;
    };
    const ProcessResult result =
        runNetsolveProcess(temp.path(), {questionMarks((folder / "Über gabe2.dat").string()),
                                         questionMarks((folder / "Über gabe3.dat").string())});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_FALSE(fs::exists(folder / "Über gabe2.dat"));
    const std::optional<Solution> solution = parseSolution(readFile(folder / "Über gabe3.dat"));
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ(solution->n, 4);
    EXPECT_EQ(solution->nrhs, 3);
}

TEST_F(NetsolveProcess, MissingArgumentsTakeTheDefaultFiles) {
    if (fs::path(NETSOLVE_DEFAULT_FOLDER).is_absolute())
        GTEST_SKIP() << "default folder outside the test folder";
    const fs::path defaults = temp / NETSOLVE_DEFAULT_FOLDER;
    const std::string system = reportLayout(randomSystem(3, 2, 11));

    writeFile(defaults / "Übergabe2.dat", system);
    EXPECT_EQ(runNetsolveProcess(temp.path(), {}).exitStatus, 0);
    EXPECT_FALSE(fs::exists(defaults / "Übergabe2.dat"));
    const std::string solution = readFile(defaults / "Übergabe3.dat");
    ASSERT_TRUE(parseSolution(solution).has_value());
    fs::remove(defaults / "Übergabe3.dat");

    writeFile(temp / "eigene.dat", system);
    EXPECT_EQ(runNetsolveProcess(temp.path(), {(temp / "eigene.dat").string()}).exitStatus, 0);
    EXPECT_FALSE(fs::exists(temp / "eigene.dat"));
    EXPECT_EQ(readFile(defaults / "Übergabe3.dat"), solution);
}

}  // namespace
}  // namespace torvel::framesolver::test
