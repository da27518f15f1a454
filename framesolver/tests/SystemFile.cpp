#include "framesolver/tests/SystemFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>
#include <random>
#include <sstream>
#include <stdexcept>

namespace torvel::framesolver::test {

LinearSystem randomSystem(int n, int nrhs, unsigned seed) {
    std::mt19937 generator(seed);
    const auto uniform = [&generator](double low, double high) {
        return low + (high - low) * (static_cast<double>(generator()) / 4294967296.0);
    };
    const auto value = [&] {
        return roundedToReportDigits(uniform(-1, 1) * std::pow(10.0, std::floor(uniform(-2, 7))));
    };
    LinearSystem system{n, nrhs, {}, {}};
    system.a.resize(static_cast<std::size_t>(n * n));
    system.b.resize(static_cast<std::size_t>(n * nrhs));
    for (double& v : system.a) v = value();
    for (double& v : system.b) v = value();
    return system;
}

std::string reportNumber(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    return buf;
}

double roundedToReportDigits(double v) { return std::strtod(reportNumber(v).c_str(), nullptr); }

std::string reportLayout(const LinearSystem& system) {
    std::string text = std::to_string(system.n) + "," + std::to_string(system.nrhs) + "\r\n";
    for (double v : system.a) text += reportNumber(v) + "\r\n";
    for (double v : system.b) text += reportNumber(v) + "\r\n";
    return text;
}

std::optional<Solution> parseSolution(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Solution solution;
    if (!(in >> solution.n >> solution.nrhs) || solution.n < 0 || solution.nrhs < 0)
        return std::nullopt;
    solution.x.resize(static_cast<std::size_t>(solution.n) * solution.nrhs);
    for (double& v : solution.x)
        if (!(in >> v)) return std::nullopt;
    std::string rest;
    if (in >> rest) return std::nullopt;
    return solution;
}

ProcessResult runNetsolveProcess(const std::filesystem::path& folder,
                                 const std::vector<std::string>& arguments,
                                 std::optional<long> fileSizeLimit,
                                 std::optional<long> memoryLimit) {
    // Everything the child needs is prepared before the fork.
    const std::string executable = NETSOLVE_EXECUTABLE;
    const std::string folderName = folder.string();
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::FILE* console = std::tmpfile();
    if (console == nullptr) throw std::runtime_error("no temporary file for the console");

    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = fileno(console);
        if (dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0 ||
            chdir(folderName.c_str()) != 0)
            _exit(126);
        if (fileSizeLimit) {
            const rlimit limit{static_cast<rlim_t>(*fileSizeLimit),
                               static_cast<rlim_t>(*fileSizeLimit)};
            // A write beyond the limit then fails with EFBIG instead of ending the program.
            if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(125);
        }
        if (memoryLimit) {
            const rlimit limit{static_cast<rlim_t>(*memoryLimit),
                               static_cast<rlim_t>(*memoryLimit)};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
        }
        execv(executable.c_str(), argv.data());
        _exit(127);
    }
    ProcessResult result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    std::rewind(console);
    for (int c; (c = std::fgetc(console)) != EOF;) result.console += static_cast<char>(c);
    std::fclose(console);
    return result;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace torvel::framesolver::test
