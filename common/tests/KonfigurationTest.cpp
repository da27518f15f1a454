#include <gtest/gtest.h>

#include <fstream>

#include "common/Konfiguration.h"
#include "core/tests/TempDir.h"
#include "platform/Download.h"

namespace torvel::common {
namespace {

TEST(Konfiguration, UpdateKeyAndAuthorityFile) {
    core::test::TempDir t;
    EXPECT_TRUE(konfigurationlesen(t.path()).updatePublicKey.empty());
    EXPECT_TRUE(konfigurationlesen(t.path()).updateCaFile.empty());
    const std::string schlüssel(64, 'a');
    struct Fall {
        std::string wert;
        std::string erwartet;
    };
    const Fall fälle[] = {
        {schlüssel, schlüssel},
        {" 0123456789ABCDEFabcdef0123456789abcdef0123456789abcdef0123456789 ",
         "0123456789ABCDEFabcdef0123456789abcdef0123456789abcdef0123456789"},
        {schlüssel.substr(1), ""},        // 63 digits
        {schlüssel + "a", ""},            // 65 digits
        {schlüssel.substr(1) + "g", ""},  // not hex
    };
    for (const auto& f : fälle) {
        std::ofstream(t / "TorvelHub.conf")
            << "update-url=https://u.example/\nupdate-public-key=" << f.wert
            << "\nupdate-ca-file=/etc/torvel/ca.pem\n";
        const Konfiguration k = konfigurationlesen(t.path());
        EXPECT_EQ(k.updatePublicKey, f.erwartet) << f.wert;
        EXPECT_EQ(k.updateCaFile, "/etc/torvel/ca.pem");
        EXPECT_EQ(k.updateAdresse, "https://u.example/");
    }
}

// The test setting opens plain http to the update information only, never to the update.
TEST(Konfiguration, UpdateDownloadsAreHttpsOnlyUnlessTheTestSettingOpensTheInformation) {
    core::test::TempDir t;
    struct Fall {
        bool allowLocalHttp;
        Updatedownload art;
        bool gestartet;
    };
    const Fall fälle[] = {
        {false, Updatedownload::Information, false},
        {true, Updatedownload::Information, true},
        {false, Updatedownload::Update, false},
        {true, Updatedownload::Update, false},
    };
    for (const Fall& f : fälle) {
        Konfiguration k;
        k.allowLocalHttp = f.allowLocalHttp;
        platform::Download download;
        updatedownloadEinstellen(download, k, f.art);
        // Nobody listens on port 1: a started download fails, a refused one never starts.
        download.start("http://127.0.0.1:1/updateinfo1", t / "updateinfo1");
        EXPECT_EQ(download.status() != platform::Download::Status::Refused, f.gestartet)
            << f.allowLocalHttp << static_cast<int>(f.art);
    }
}

}  // namespace
}  // namespace torvel::common

namespace torvel::common {
namespace {

// The stored address as both the launcher and the updater take it: the first field of
// inihttp, quoted or bare, when the rule for plain http lets it through.
TEST(Konfiguration, StoredUpdateAddress) {
    core::test::TempDir t;
    EXPECT_EQ(gespeicherteUpdateadresse(t.path(), true), std::nullopt);  // no file
    const struct {
        const char* inhalt;
        std::optional<std::string> streng, lokal;  // allowLocalHttp false, true
    } fälle[] = {
        {"\"https://u.example/t/\"\r\n", "https://u.example/t/", "https://u.example/t/"},
        {"https://u.example/,x\r\n", "https://u.example/", "https://u.example/"},
        {"\"http://127.0.0.1:8080/\"\r\n", std::nullopt, "http://127.0.0.1:8080/"},
        {"http://evil.example.org/\r\n", std::nullopt, std::nullopt},
        {"\"https://u.example/ t\"\r\n", std::nullopt, std::nullopt},  // a blank inside
        {"\r\n", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.inhalt);
        std::ofstream(t / "inihttp", std::ios::binary | std::ios::trunc) << f.inhalt;
        EXPECT_EQ(gespeicherteUpdateadresse(t.path(), false), f.streng);
        EXPECT_EQ(gespeicherteUpdateadresse(t.path(), true), f.lokal);
    }
}

}  // namespace
}  // namespace torvel::common
