// The three optimisers on every code of every sample project's optimiser folder, against the
// files each run wrote when they were stored: a run today must write the same bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Prozess.h"
#include "core/tests/TempDir.h"

namespace torvel::optimiser::test {
namespace {

namespace fs = std::filesystem;

// Stored runs: <program>/<project>/<code>/ with the files the run wrote or changed and
// "status", its exit status.
const fs::path ABLAGE = fs::path(TORVEL_SOURCE_DIR) / "optimiser/common/tests/beispielausgaben";

const std::map<std::string, std::pair<std::string, std::string>> PROGRAMME = {
    {"TORVELOPTDUO", {TORVELOPTDUO_EXECUTABLE, "ZPROJEKTE"}},
    {"TORVELOPTSOLO", {TORVELOPTSOLO_EXECUTABLE, "EPROJEKTE"}},
    {"TORVELOPTANG", {TORVELOPTANG_EXECUTABLE, "EPROJEKTE"}},
};

std::set<std::string> dateinamen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& f : fs::directory_iterator(ordner)) namen.insert(f.path().filename().string());
    return namen;
}

TEST(Optimierer, SampleProjectsGiveTheStoredFilesByteForByte) {
    int laeufe = 0;
    for (const auto& [name, programm] : PROGRAMME) {
        for (const auto& projekt : fs::directory_iterator(ABLAGE / name)) {
            const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data" / programm.second /
                                    projekt.path().filename() / "optimierung";
            for (const auto& lauf : fs::directory_iterator(projekt.path())) {
                const std::string code = lauf.path().filename().string();
                SCOPED_TRACE(name + " " + projekt.path().filename().string() + " " + code);
                const core::test::TempDir ordner;
                for (const auto& f : fs::directory_iterator(quelle))
                    if (f.path().extension() == ".dat")
                        fs::copy_file(f.path(), ordner / f.path().filename());
                const std::set<std::string> vorher = dateinamen(ordner.path());
                schreibeDatei(ordner / "transfer.txt",
                              ordner.path().string() + "/\r\n" + code + "\r\n");
                const Prozessergebnis r =
                    starte(programm.first, {(ordner / "transfer.txt").string()}, ordner.path());
                EXPECT_EQ(std::to_string(r.exitStatus) + "\n", liesDatei(lauf.path() / "status"));
                // Every stored file is written again as it was; no other file is new or changed.
                std::set<std::string> gespeichert = dateinamen(lauf.path());
                gespeichert.erase("status");
                for (const std::string& datei : dateinamen(ordner.path())) {
                    if (datei == "transfer.txt" || datei == ".konsole.txt") continue;
                    const bool neu = !vorher.count(datei);
                    const bool geaendert =
                        !neu && liesDatei(ordner / datei) != liesDatei(quelle / datei);
                    EXPECT_EQ(neu || geaendert, gespeichert.count(datei) == 1) << datei;
                }
                for (const std::string& datei : gespeichert)
                    EXPECT_EQ(liesDatei(ordner / datei), liesDatei(lauf.path() / datei)) << datei;
                ++laeufe;
            }
        }
    }
    EXPECT_GT(laeufe, 0);
}

}  // namespace
}  // namespace torvel::optimiser::test
