/*
 * Checks the traditional zip encryption against fixed numbers and by a round trip. The key state
 * lives in the object and advances with the data, so header and content must pass through the same
 * object in that order.
 */
#include <gtest/gtest.h>

#include "updater/Zipentschluesselung.h"

namespace torvel::updater {
namespace {

TEST(Cls_Encrypt, KeysAfterPasswordAndKeyStreamByte) {
    Cls_Encrypt e;
    e.setKeys("abc");
    EXPECT_EQ(e.key0(), 0x5DD2AF4Du);
    EXPECT_EQ(e.key1(), 0x589D03B4u);
    EXPECT_EQ(e.key2(), 0x3CF5FFA4u);
    // The low half of key2, 0xFFA4, gives 0xFFA6 * 0xFFA7, whose bits 8 to 15 are 0x1F.
    EXPECT_EQ(e.DecryptByte(), 0x1F);
}

TEST(Cls_Encrypt, EncryptThenDecryptGivesTheDataBack) {
    const std::string text = "Kranbahnträger 12,5 t\nzweite Zeile";
    std::vector<std::uint8_t> plain(text.begin(), text.end());
    const std::uint32_t crc = crc32Von(plain.data(), plain.size());
    EXPECT_EQ(crc32Von(reinterpret_cast<const std::uint8_t*>("123456789"), 9), 0xCBF43926u);

    auto data = plain;
    Cls_Encrypt().ZipEncryptArray(data, "Geheim", crc);
    ASSERT_EQ(data.size(), plain.size() + 12);
    EXPECT_NE(std::vector<std::uint8_t>(data.begin() + 12, data.end()), plain);

    Cls_Encrypt d;
    // Decrypts the 12 header bytes in place and leaves the keys ready for the content; the last
    // header byte then shows the CRC's top byte.
    d.ZipPrepareKey(data, "Geheim");
    EXPECT_EQ(data[11], crc >> 24);
    std::vector<std::uint8_t> rest(data.begin() + 12, data.end());
    d.ZipDecryptArray(rest);
    EXPECT_EQ(rest, plain);

    // Two encryptions of the same data differ in their random header.
    auto again = plain;
    Cls_Encrypt().ZipEncryptArray(again, "Geheim", crc);
    EXPECT_NE(std::vector<std::uint8_t>(again.begin(), again.begin() + 11),
              std::vector<std::uint8_t>(data.begin(), data.begin() + 11));
}

}  // namespace
}  // namespace torvel::updater
