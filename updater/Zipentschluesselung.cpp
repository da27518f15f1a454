#include "updater/Zipentschluesselung.h"

#include <sodium.h>
#include <zlib.h>

#include <stdexcept>

namespace torvel::updater {

const std::uint32_t* crcTabelle() {
    static const std::uint32_t* tabelle = [] {
        static_assert(sizeof(z_crc_t) == sizeof(std::uint32_t));
        return reinterpret_cast<const std::uint32_t*>(get_crc_table());
    }();
    return tabelle;
}

std::uint32_t crc32Von(const std::uint8_t* data, std::size_t n) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (n > 0) {
        const uInt stück = n > 0x40000000u ? 0x40000000u : static_cast<uInt>(n);
        crc = crc32(crc, data, stück);
        data += stück;
        n -= stück;
    }
    return static_cast<std::uint32_t>(crc);
}

void Cls_Encrypt::UpdateKeys(std::uint8_t b) {
    const std::uint32_t* T = crcTabelle();
    key0_ = T[(key0_ ^ b) & 0xFF] ^ (key0_ >> 8);
    key1_ = (key1_ + (key0_ & 0xFF)) * 134775813u + 1u;
    key2_ = T[(key2_ ^ (key1_ >> 24)) & 0xFF] ^ (key2_ >> 8);
}

std::uint8_t Cls_Encrypt::DecryptByte() const {
    const std::uint32_t t = (key2_ & 0xFFFF) | 2;
    return static_cast<std::uint8_t>(((t * (t ^ 1)) >> 8) & 0xFF);
}

void Cls_Encrypt::setKeys(const std::string& PassWord) {
    key0_ = 0x12345678;
    key1_ = 0x23456789;
    key2_ = 0x34567890;
    // The password's bytes as typed (UTF-8).
    for (const char c : PassWord) UpdateKeys(static_cast<std::uint8_t>(c));
}

void Cls_Encrypt::ZipPrepareKey(std::vector<std::uint8_t>& Data, const std::string& PassWord) {
    if (Data.size() < 12) throw std::invalid_argument("encryption header too short");
    setKeys(PassWord);
    ZipDecryptArray(Data.data(), 12);
}

void Cls_Encrypt::ZipDecryptArray(std::uint8_t* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t p = data[i] ^ DecryptByte();
        UpdateKeys(p);
        data[i] = p;
    }
}

void Cls_Encrypt::ZipDecryptArray(std::vector<std::uint8_t>& Data) {
    ZipDecryptArray(Data.data(), Data.size());
}

void Cls_Encrypt::ZipEncryptArray(std::vector<std::uint8_t>& Data, const std::string& PassWord,
                                  std::uint32_t CRC32) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium unavailable");
    Data.insert(Data.begin(), 12, 0);
    randombytes_buf(Data.data(), 11);
    Data[11] = static_cast<std::uint8_t>(CRC32 >> 24);
    setKeys(PassWord);
    for (auto& p : Data) {
        const std::uint8_t c = p ^ DecryptByte();
        UpdateKeys(p);
        p = c;
    }
}

}  // namespace torvel::updater
