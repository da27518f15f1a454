/*
 * Proves that an update is accepted when an Ed25519 signature fits the checksum text of its list
 * and archive, and refused once either file, the signature or the key differs. SetUp lays both
 * files in a fresh folder; each test then adds TORVEL.sig there and asks gültig() with a public
 * key in hex. The checksum text is compared with real sha256sum output and the signature with one
 * made by openssl, so the code is held to the command line tools as well as to libsodium.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "core/tests/TempDir.h"
#include "updater/Signatur.h"
#include "updater/tests/Dateien.h"

namespace torvel::updater {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using test::ausgabe;
using test::inhalt;
using test::schreiben;

class SignaturTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // sodium_init() returns 1 when the library is already set up, as from the second test in
        // one process on, so 0 and 1 both pass and -1 fails.
        ASSERT_GE(sodium_init(), 0);
        schreiben(tmp / "updateliste1", "\"Neu.exe\"\r\n\"Update1.D\"\r\n");
        std::string zip(3000, '\0');
        // The archive need not be a real zip, since its bytes are merely hashed here; the pattern
        // wraps at 256, so zero bytes and high bytes occur.
        for (std::size_t i = 0; i < zip.size(); ++i) zip[i] = static_cast<char>(i * 7);
        schreiben(tmp / "TORVEL.zip", zip);
    }
    std::string ordner() const { return "cd '" + tmp.path().string() + "' && "; }
    bool gültig(const std::string& schlüssel) const {
        return signaturGültig(tmp / "updateliste1", tmp / "TORVEL.zip", tmp / "TORVEL.sig",
                              schlüssel);
    }
    TempDir tmp;
};

TEST_F(SignaturTest, SignedTextIsWhatSha256sumPrints) {
    // The cd in ordner() keeps the folder out of the printed names, and the comparison covers file
    // order, spacing and the final newline.
    const std::string erwartet = ausgabe(ordner() + "sha256sum updateliste1 TORVEL.zip");
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(prüfsummentext(tmp / "updateliste1", tmp / "TORVEL.zip"), erwartet);
    EXPECT_FALSE(prüfsummentext(tmp / "fehlt", tmp / "TORVEL.zip").has_value());
}

// The way the README signs: openssl over the sha256sum output.
TEST_F(SignaturTest, SignatureMadeWithOpensslVerifies) {
    ASSERT_EQ(std::system((ordner() +
                           "openssl genpkey -algorithm ed25519 -out key.pem 2>/dev/null && "
                           "sha256sum updateliste1 TORVEL.zip > summen && "
                           "openssl pkeyutl -sign -rawin -inkey key.pem -in summen -out TORVEL.sig")
                              .c_str()),
              0);
    // The DER form of an Ed25519 public key ends in the 32 raw key bytes; -c 64 keeps their 64 hex
    // digits on one line.
    const std::string schlüssel = ausgabe(
        ordner() + "openssl pkey -in key.pem -pubout -outform DER | tail -c 32 | xxd -p -c 64");
    // 64 digits and the newline xxd prints, which substr then cuts off.
    ASSERT_EQ(schlüssel.size(), 65u);
    EXPECT_TRUE(gültig(schlüssel.substr(0, 64)));
}

TEST_F(SignaturTest, EveryDeviationIsRefused) {
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    unsigned char pk2[crypto_sign_PUBLICKEYBYTES], sk2[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    crypto_sign_keypair(pk2, sk2);
    char hex[2 * crypto_sign_PUBLICKEYBYTES + 1], hex2[sizeof hex];
    sodium_bin2hex(hex, sizeof hex, pk, sizeof pk);
    sodium_bin2hex(hex2, sizeof hex2, pk2, sizeof pk2);
    // Taken while both files are untouched, so signatures made later still cover the original
    // contents.
    const std::string text = *prüfsummentext(tmp / "updateliste1", tmp / "TORVEL.zip");
    const auto signieren = [&](const unsigned char* key) {
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(text.data()), text.size(), key);
        return sig;
    };
    const std::string sig = signieren(sk);
    schreiben(tmp / "TORVEL.sig", sig);
    EXPECT_TRUE(gültig(hex));

    EXPECT_FALSE(gültig(hex2));  // other key
    EXPECT_FALSE(gültig(""));    // no key: nothing verifies
    // 62 digits are a well-formed but short key of 31 bytes.
    EXPECT_FALSE(gültig(std::string(hex).substr(0, 62)));
    schreiben(tmp / "TORVEL.sig", signieren(sk2));  // foreign signature
    EXPECT_FALSE(gültig(hex));
    // One byte beyond the 64 of a signature: the right beginning is not enough.
    schreiben(tmp / "TORVEL.sig", sig + "x");
    EXPECT_FALSE(gültig(hex));
    fs::remove(tmp / "TORVEL.sig");
    EXPECT_FALSE(gültig(hex));

    // The valid signature goes back first, so the next refusal can come from the list alone.
    schreiben(tmp / "TORVEL.sig", sig);
    const std::string liste = "\"Neu.exe\"\r\n\"Update1.D\"\r\n";
    schreiben(tmp / "updateliste1", liste + "\"TorvelPatch\"\r\n");  // tampered list
    EXPECT_FALSE(gültig(hex));
    schreiben(tmp / "updateliste1", liste);
    std::string zip(3000, '\0');
    for (std::size_t i = 0; i < zip.size(); ++i) zip[i] = static_cast<char>(i * 7);
    zip[1500] ^= 1;
    schreiben(tmp / "TORVEL.zip", zip);  // tampered archive
    EXPECT_FALSE(gültig(hex));
    // A second XOR undoes the first (byte 1500 goes 4, 5, 4); the final acceptance shows that the
    // refusals came from the changes and not from a broken setup.
    zip[1500] ^= 1;
    schreiben(tmp / "TORVEL.zip", zip);
    EXPECT_TRUE(gültig(hex));
}

}  // namespace
}  // namespace torvel::updater
