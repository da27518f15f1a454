#pragma once
// System files as the frame analysis writes them, solution files as it reads them, and runs
// of the built NETSOLVE in a folder of its own.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::framesolver::test {

// A dense system A·X = B; every value is exactly what its 15-digit text reads back as.
struct LinearSystem {
    int n = 0;
    int nrhs = 0;
    std::vector<double> a;  // row by row: a[i * n + j] = A(i+1, j+1)
    std::vector<double> b;  // right-hand side by right-hand side: b[k * n + i] = B(i+1, k+1)

    double A(int i, int j) const { return a[static_cast<std::size_t>(i * n + j)]; }
    double B(int i, int k) const { return b[static_cast<std::size_t>(k * n + i)]; }
};

// A general unsymmetric system with entries over several orders of magnitude, which the
// factorisation can only solve with row interchanges.
LinearSystem randomSystem(int n, int nrhs, unsigned seed);

// A value as the frame analysis writes it: 15 significant digits, "E" exponent if needed.
std::string reportNumber(double v);
double roundedToReportDigits(double v);

// The frame analysis' layout: "N,NRHS", then one value a line, lines ending in CR LF.
std::string reportLayout(const LinearSystem& system);

struct Solution {
    int n = 0;
    int nrhs = 0;
    std::vector<double> x;  // x[k * n + i] = X(i+1, k+1)
};

// The two integers and the N·NRHS values of a solution file; nothing for anything else.
std::optional<Solution> parseSolution(const std::string& text);

struct ProcessResult {
    int exitStatus = -1;
    std::string console;  // standard output and error together
};

// Starts the built NETSOLVE with `arguments` and `folder` as its current folder, and waits.
// A file size limit (in bytes) makes every write beyond it fail, as on a full disk; a memory
// limit (bytes of address space) makes every allocation beyond it fail.
ProcessResult runNetsolveProcess(const std::filesystem::path& folder,
                                 const std::vector<std::string>& arguments,
                                 std::optional<long> fileSizeLimit = std::nullopt,
                                 std::optional<long> memoryLimit = std::nullopt);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace torvel::framesolver::test
