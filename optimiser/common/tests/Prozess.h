#pragma once
// Runs of the built optimiser in a folder of its own, with a time limit.

#include <filesystem>
#include <string>
#include <vector>

namespace torvel::optimiser::test {

struct Prozessergebnis {
    int exitStatus = -1;  // -1 killed after the time limit or by a signal
    double sekunden = 0;  // processor time of the run; wall time when killed
    std::string konsole;
};

// What "within a second" allows a run; the sanitizers' checks make every run several times
// slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double zeitgrenze = 10.0;
#else
inline constexpr double zeitgrenze = 1.0;
#endif

Prozessergebnis starte(const std::filesystem::path& programm,
                       const std::vector<std::string>& argumente,
                       const std::filesystem::path& ordner, double grenzeSekunden = 10.0,
                       const std::vector<std::string>& umgebung = {});

std::string liesDatei(const std::filesystem::path& pfad);
void schreibeDatei(const std::filesystem::path& pfad, const std::string& text);
// The lines of a CRLF text, without their ends (a last line without one is left out).
std::vector<std::string> zeilen(const std::string& text);

}  // namespace torvel::optimiser::test
