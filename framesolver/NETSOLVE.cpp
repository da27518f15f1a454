#include "framesolver/NETSOLVE.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FileLookup.h"
#include "core/Fortran.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace torvel::framesolver {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";

// Sizes far beyond the largest frame (144 unknowns, 67 load cases) mark a damaged file;
// nothing is allocated or solved for them.
constexpr int32_t kMaxUnknowns = 2000;
constexpr int32_t kMaxRightHandSides = 2000;

constexpr int kValuesPerLine = 3;

// Creates or replaces the file; true once it is completely written and closed. A file that
// could not be completed is removed, so no caller ever reads part of an answer.
bool writeFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out.fail()) return true;
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(path, ec))) fs::remove(path, ec);
    return false;
}

// The failed-file field "Inputfile   " right-aligned in 14 columns: 48 characters.
std::string readWriteFailureLine() {
    const std::string failedFile = "Inputfile   ";
    return "  Fehler Beim Lesen/Schreiben von " + std::string(14 - failedFile.size(), ' ') +
           failedFile + std::string(kLineEnd);
}

// The argument checks of DGESV, in its order, before the call: N < 0 is argument 1,
// NRHS < 0 argument 2, LDA = N < 1 argument 4. Sizes beyond what this program accepts are
// illegal values of the same arguments.
int illegalArgument(int32_t n, int32_t nrhs) {
    if (n < 0 || n > kMaxUnknowns) return 1;
    if (nrhs < 0 || nrhs > kMaxRightHandSides) return 2;
    if (n == 0) return 4;
    return 0;
}

// N and NRHS from the first lines of the file alone, so that a size refused is refused before
// the whole system is read. Nothing when they do not stand in that part of the file; the full
// read then decides.
constexpr std::size_t kHeaderBytes = 4096;

std::optional<std::pair<int32_t, int32_t>> readHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    // More follows: end at the last line end, so that no number is cut.
    if (in) {
        const std::size_t lineEnd = head.rfind('\n');
        head.resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
    }
    int32_t n = 0;
    int32_t nrhs = 0;
    core::ListInput input = core::ListInput::fromString(std::move(head));
    if (!input.read(n, nrhs)) return std::nullopt;
    return std::pair{n, nrhs};
}

// 17 significant digits, which read back to the same double, with a point and an "E".
std::string solutionValue(double v) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 16);
    std::string text(buf, result.ptr);
    if (const std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

// N and NRHS, then X(1,1), …, X(N,1), X(1,2), …, X(N,NRHS) from a new line, a few a line.
std::string solutionText(int32_t n, int32_t nrhs, std::span<const double> x) {
    std::string text = " " + std::to_string(n) + " " + std::to_string(nrhs);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i % kValuesPerLine == 0) text += kLineEnd;
        text += ' ';
        text += solutionValue(x[i]);
    }
    text += kLineEnd;
    return text;
}

// A column by column, B right-hand side by right-hand side, as the solver takes them.
struct Gleichungssystem {
    std::vector<double> a;
    std::vector<double> b;
};

// The N·N values of A and the N·NRHS values of B after the header; nothing when the file
// cannot hold that many values or one is missing or unreadable.
std::optional<Gleichungssystem> leseMatrizen(core::ListInput& input, const fs::path& datei,
                                             int32_t n, int32_t nrhs) {
    const std::size_t order = static_cast<std::size_t>(n);
    const std::size_t values = order * order + order * static_cast<std::size_t>(nrhs);
    // Every value takes at least one byte of the file: a larger count cannot be read and
    // nothing is allocated for it.
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(datei, ec);
    if (ec || values > bytes + 1) return std::nullopt;
    Gleichungssystem system;
    // Read row by row into column-major storage: the transpose, turned in place below.
    system.a.resize(order * order);
    system.b.resize(order * static_cast<std::size_t>(nrhs));
    if (!input.readArray(std::span<double>(system.a)) ||
        !input.readArray(std::span<double>(system.b)))
        return std::nullopt;
    for (std::size_t i = 0; i < order; ++i)
        for (std::size_t j = i + 1; j < order; ++j)
            std::swap(system.a[i * order + j], system.a[j * order + i]);
    return system;
}

// The file pair of one run. Every exit writes the output first; only a complete output lets
// the input go, so the caller's wait ends only when there is something to read.
class Run {
  public:
    Run(fs::path inputPath, fs::path outputPath)
        : inputPath_(std::move(inputPath)), outputPath_(std::move(outputPath)) {}

    int NETSOLVE() {
        // An answer written over the system would destroy it: nothing is written or deleted.
        if (core::sameFile(inputPath_, outputPath_)) return 1;
        // A folder or device is never read, and so never deleted.
        std::error_code ec;
        if (!fs::is_regular_file(inputPath_, ec)) return openFailure();
        if (const auto header = readHeader(inputPath_))
            if (const int argument = illegalArgument(header->first, header->second))
                return FEHLERABBRUCH("DGESV", argument);
        core::ListInput input(inputPath_);
        if (!input.isOpen()) return openFailure();
        int32_t n = 0;
        int32_t nrhs = 0;
        if (!input.read(n, nrhs)) return finish(readWriteFailureLine());
        if (const int argument = illegalArgument(n, nrhs)) return FEHLERABBRUCH("DGESV", argument);
        return LAPACK(input, n, nrhs);
    }

  private:
    int LAPACK(core::ListInput& input, int32_t n, int32_t nrhs) {
        std::optional<Gleichungssystem> system = leseMatrizen(input, inputPath_, n, nrhs);
        if (!system) return finish(readWriteFailureLine());
        std::vector<int> ipiv(static_cast<std::size_t>(n));
        int info = 0;
        dgesv_(&n, &nrhs, system->a.data(), &n, ipiv.data(), system->b.data(), &n, &info);
        if (info != 0) return FEHLERABBRUCH("DGESV", info);
        // An overflowing solution is no answer: the unknown it first shows in is reported as
        // a zero pivot would be.
        const auto x = std::find_if(system->b.begin(), system->b.end(),
                                    [](double v) { return !std::isfinite(v); });
        if (x != system->b.end())
            return FEHLERABBRUCH("DGESV", static_cast<int>((x - system->b.begin()) % n) + 1);
        return finish(solutionText(n, nrhs, system->b));
    }

    int FEHLERABBRUCH(std::string_view name, int info) {
        return finish(" ** Fehler bei Aufruf " + std::string(name) + " Parameter " +
                      core::formatI(info, 2) + "mit illegalem Wert" + std::string(kLineEnd));
    }

    // The input was never opened: it stays where it is.
    int openFailure() { return writeFile(outputPath_, readWriteFailureLine()) ? 0 : 1; }

    int finish(const std::string& outputText) {
        if (!writeFile(outputPath_, outputText)) return 1;
        std::error_code ec;
        fs::remove(inputPath_, ec);
        return 0;
    }

    fs::path inputPath_;
    fs::path outputPath_;
};

}  // namespace

int runNetsolve(const fs::path& input, const fs::path& output) {
    return Run(input, output).NETSOLVE();
}

}  // namespace torvel::framesolver
