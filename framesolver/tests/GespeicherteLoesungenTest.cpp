// Every system the tests and the frame analysis of the sample projects send NETSOLVE, with the
// solution file and exit status NETSOLVE gave for it when they were stored: a run today must
// give the same bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/tests/Ablage.h"
#include "core/tests/TempDir.h"
#include "framesolver/tests/SystemFile.h"

namespace torvel::framesolver::test {
namespace {

namespace fs = std::filesystem;

TEST(NETSOLVE, StoredSystemsGiveTheStoredSolutionsByteForByte) {
    const fs::path ablage = fs::path(TORVEL_SOURCE_DIR) / "framesolver/tests/loesungen";
    const auto erwartet = core::test::gespeicherteFaelle(ablage);
    ASSERT_FALSE(erwartet.empty());
    const core::test::TempDir ordner;
    for (const auto& [fall, code] : erwartet) {
        SCOPED_TRACE(fall);
        fs::remove(ordner / "Übergabe3.dat");
        writeFile(ordner / "Übergabe2.dat", readFile(ablage / (fall + ".system")));
        EXPECT_EQ(runNetsolveProcess(ordner.path(), {"Übergabe2.dat", "Übergabe3.dat"}).exitStatus,
                  code);
        const fs::path gespeichert = ablage / (fall + ".loesung");
        ASSERT_EQ(fs::exists(ordner / "Übergabe3.dat"), fs::exists(gespeichert));
        if (fs::exists(gespeichert)) {
            EXPECT_EQ(readFile(ordner / "Übergabe3.dat"), readFile(gespeichert));
        }
    }
}

}  // namespace
}  // namespace torvel::framesolver::test
