#pragma once
// Traditional zip encryption: three keys set from a password and advanced by every
// plain byte; each byte is combined with a key-stream byte.

#include <cstdint>
#include <string>
#include <vector>

namespace torvel::updater {

class Cls_Encrypt {
  public:
    // Sets the keys from the password and decrypts bytes 0 to 11 of Data in place.
    // Data holds at least 12 bytes.
    void ZipPrepareKey(std::vector<std::uint8_t>& Data, const std::string& PassWord);
    // Decrypts every byte in place, running on from the current keys.
    void ZipDecryptArray(std::vector<std::uint8_t>& Data);
    void ZipDecryptArray(std::uint8_t* data, std::size_t n);
    // Puts a 12-byte header (11 random bytes, then the CRC's high byte) in front of the
    // data and encrypts header and data.
    void ZipEncryptArray(std::vector<std::uint8_t>& Data, const std::string& PassWord,
                         std::uint32_t CRC32);

    std::uint32_t key0() const { return key0_; }
    std::uint32_t key1() const { return key1_; }
    std::uint32_t key2() const { return key2_; }
    // Sets the keys from the password alone.
    void setKeys(const std::string& PassWord);
    std::uint8_t DecryptByte() const;

  private:
    void UpdateKeys(std::uint8_t b);

    std::uint32_t key0_ = 0x12345678;
    std::uint32_t key1_ = 0x23456789;
    std::uint32_t key2_ = 0x34567890;
};

// The CRC-32 table of the reflected polynomial 0xEDB88320.
const std::uint32_t* crcTabelle();
// CRC-32 of a byte range, starting from 0.
std::uint32_t crc32Von(const std::uint8_t* data, std::size_t n);

}  // namespace torvel::updater
