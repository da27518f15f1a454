#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Cabinet.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// A compressed cabinet with two files, made by gcab.
class CabinetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("gcab").isEmpty()) GTEST_SKIP() << "gcab not installed";
        const fs::path source = root / "quelle";
        fs::create_directories(source);
        fs::create_directories(target);
        std::ofstream(source / "TorvelHub") << std::string(5000, 'x') << "Ende";
        std::ofstream(source / "liesmich.txt") << "Version 7.2.0\n";
        const int result =
            QProcess::execute("gcab", {"-c", "-z", "-n", QString::fromStdString(cabinet.string()),
                                       QString::fromStdString((source / "TorvelHub").string()),
                                       QString::fromStdString((source / "liesmich.txt").string())});
        ASSERT_EQ(result, 0);
    }
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    const fs::path cabinet = root / "update.cab";
    const fs::path target = root / "Ziel Ordner";
};

TEST_F(CabinetTest, ExtractsOneNamedFile) {
    EXPECT_EQ(extractFromCabinet(cabinet, "TorvelHub", target), "");
    EXPECT_EQ(contentOf(target / "TorvelHub"), std::string(5000, 'x') + "Ende");
    EXPECT_FALSE(fs::exists(target / "liesmich.txt"));
    EXPECT_EQ(extractFromCabinet(cabinet, "LIESMICH.TXT", target), "");
    EXPECT_EQ(contentOf(target / "LIESMICH.TXT"), "Version 7.2.0\n");
}

TEST_F(CabinetTest, ReportsWhatWentWrong) {
    EXPECT_NE(extractFromCabinet(cabinet, "fehlt.dat", target), "");
    EXPECT_NE(extractFromCabinet(root / "keine.cab", "TorvelHub", target), "");
    std::ofstream(root / "kaputt.cab") << "MSCF kein Kabinett";
    EXPECT_NE(extractFromCabinet(root / "kaputt.cab", "TorvelHub", target), "");
    EXPECT_NE(extractFromCabinet(cabinet, "../TorvelHub", target), "");
    EXPECT_FALSE(fs::exists(root / "TorvelHub"));
    EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(CabinetTest, ExplicitTargetIsReplacedOnlyByAWholeFile) {
    const fs::path datei = target / "Hub.neu";
    std::ofstream(datei) << "alt";
    // The data cut short: the cabinet opens, the file does not extract.
    const std::string ganz = contentOf(cabinet);
    std::ofstream(root / "kurz.cab", std::ios::binary) << ganz.substr(0, ganz.size() - 40);
    EXPECT_NE(extractFromCabinetTo(root / "kurz.cab", "TorvelHub", datei), "");
    EXPECT_EQ(contentOf(datei), "alt");
    EXPECT_EQ(extractFromCabinetTo(cabinet, "TorvelHub", datei), "");
    EXPECT_EQ(contentOf(datei), std::string(5000, 'x') + "Ende");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace torvel::platform
