#pragma once
// Whole runs of an optimiser program: start, reading, search, refinement, girder file and
// return line, on a copy of a sample project's optimiser folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/SeqText.h"

namespace torvel::bench {

// Runs `programm` on the transfer file `uebergabe` once per iteration; afterwards `traeger`
// (a girder file in `ordner`) must exist. Removes `ordner` at the end.
inline void programmlaeufe(benchmark::State& state, const char* programm,
                           const std::filesystem::path& uebergabe,
                           const std::filesystem::path& ordner, const std::string& traeger) {
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl(programm, programm, uebergabe.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the optimiser failed");
            break;
        }
    }
    if (!std::filesystem::exists(ordner / traeger)) state.SkipWithError("no girder file");
    std::filesystem::remove_all(ordner);
}

// A fresh private folder for one bench's run files; empty when none could be made.
inline std::filesystem::path laufordner(benchmark::State& state, const char* name) {
    std::string vorlage = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
    if (mkdtemp(vorlage.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return {};
    }
    return vorlage;
}

// Runs `programm` on section code `code` with the inputs of folder `quelle` once per
// iteration; `traeger` is the girder file the run must leave.
inline void programmlauf(benchmark::State& state, const char* programm,
                         const std::filesystem::path& quelle, int code,
                         const std::string& traeger) {
    namespace fs = std::filesystem;
    const fs::path ordner = laufordner(state, "optbench");
    if (ordner.empty()) return;
    for (const auto& f : fs::directory_iterator(quelle))
        fs::copy_file(f.path(), ordner / f.path().filename());
    const fs::path uebergabe = ordner / "EOPTÜbergabe.dat";
    core::SeqWriter w(uebergabe.string());
    w.line(ordner.string() + "/");
    w.line(std::to_string(code));
    w.close();
    programmlaeufe(state, programm, uebergabe, ordner, traeger);
}

}  // namespace torvel::bench
