#pragma once
// Runs the real TORVELCALC on an order in a temporary folder whose path holds
// a blank, and the result lines the engine would write for given values.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Fortran.h"
#include "sectionengine/TORVELRQUERKERN.h"

extern char** environ;

namespace torvel::section::test {

// Starts the real engine with blanks in its paths written as "?" and waits for it;
// ends it after 10 s (longer under the address sanitizer). The exit status, or -1 when it does not
// start, hangs or crashes.
inline int starteTorvelcalc(const std::filesystem::path& auftrag,
                            const std::filesystem::path& ergebnis) {
    auto blankAlsFrage = [](std::string s) {
        for (char& c : s)
            if (c == ' ') c = '?';
        return s;
    };
    const std::string programm = std::string(TORVEL_BUILD_DIR) + "/exefiles/TORVELCALC";
    std::string a1 = blankAlsFrage(auftrag.string()), a2 = blankAlsFrage(ergebnis.string());
    char* argv[] = {const_cast<char*>(programm.c_str()), a1.data(), a2.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, environ) != 0) {
        ADD_FAILURE() << "TORVELCALC does not start";
        return -1;
    }
#ifdef __SANITIZE_ADDRESS__
    constexpr auto grenze = std::chrono::seconds(120);  // the sanitizer build runs far slower
#else
    constexpr auto grenze = std::chrono::seconds(10);
#endif
    const auto ende = std::chrono::steady_clock::now() + grenze;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "TORVELCALC hangs";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(WIFEXITED(status)) << "TORVELCALC crashed";
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines of a result file without their CR LF; a last line without one is marked.
inline std::vector<std::string> ergebnisLesen(const std::filesystem::path& ergebnis) {
    std::ifstream in(ergebnis, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    std::vector<std::string> zeilen;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t e = s.find("\r\n", pos);
        if (e == std::string::npos) {
            zeilen.push_back(s.substr(pos) + "<no CRLF>");
            break;
        }
        zeilen.push_back(s.substr(pos, e - pos));
        pos = e + 2;
    }
    return zeilen;
}

// Result lines of one run in a folder whose path holds a blank; empty when there is no
// result.
inline std::vector<std::string> engineLauf(const std::string& auftrag) {
    namespace fs = std::filesystem;
    const fs::path ordner =
        fs::temp_directory_path() / ("torvel-familie-" + std::to_string(::getpid())) / "mit blank";
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const fs::path ein = ordner / "Übergabe2.dat", aus = ordner / "Übergabe1.dat";
    std::ofstream(ein, std::ios::binary) << auftrag;
    if (starteTorvelcalc(ein, aus) < 0) return {};
    EXPECT_FALSE(fs::exists(ein)) << "order not deleted";
    std::vector<std::string> zeilen = ergebnisLesen(aus);
    fs::remove_all(ordner.parent_path());
    return zeilen;
}

// The lines of a result: code, tan W, the section values, the five row numbers
// and NRES columns of the unit-stress table, each as E15.8.
inline std::vector<std::string> ergebniszeilen(float K, float TANW, const Querschnittswerte& w,
                                               const std::array<float, 5>& STNR,
                                               const Einheitsspannungen& ESP, int NRES) {
    std::vector<std::string> z;
    auto e = [&z](float v) { z.push_back(core::formatE(v, 15, 8)); };
    for (float v : {K, TANW, w.F, w.AY, w.AZ, w.IT, w.IY, w.IZ, w.YS, -w.ZS, w.ALPHA, w.YM, w.ZM})
        e(v);
    for (float v : STNR) e(v);
    for (int j = 1; j <= NRES; ++j)
        for (int r = 1; r <= 7; ++r) e(ESP(r, j));
    return z;
}

// One value a line, as the desktop programs write an order.
inline std::string auftrag(std::initializer_list<double> werte) {
    std::ostringstream o;
    for (double v : werte) o << v << "\r\n";
    return o.str();
}

}  // namespace torvel::section::test
