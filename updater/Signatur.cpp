#include "updater/Signatur.h"

#include <sodium.h>

#include <fstream>
#include <vector>

namespace torvel::updater {
namespace {

std::optional<std::string> sha256Hex(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    if (!in) return std::nullopt;
    crypto_hash_sha256_state zustand;
    crypto_hash_sha256_init(&zustand);
    std::vector<char> puffer(1 << 16);
    while (in) {
        in.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        const auto n = in.gcount();
        if (n > 0)
            crypto_hash_sha256_update(&zustand, reinterpret_cast<unsigned char*>(puffer.data()),
                                      static_cast<unsigned long long>(n));
    }
    if (in.bad()) return std::nullopt;
    unsigned char summe[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&zustand, summe);
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, summe, sizeof summe);
    return std::string(hex);
}

}  // namespace

std::optional<std::string> prüfsummentext(const std::filesystem::path& liste,
                                          const std::filesystem::path& archiv) {
    const auto a = sha256Hex(liste), b = sha256Hex(archiv);
    if (!a || !b) return std::nullopt;
    return *a + "  updateliste1\n" + *b + "  TORVEL.zip\n";
}

bool signaturGültig(const std::filesystem::path& liste, const std::filesystem::path& archiv,
                    const std::filesystem::path& signatur, const std::string& schlüsselHex) {
    if (sodium_init() < 0) return false;
    unsigned char schlüssel[crypto_sign_PUBLICKEYBYTES];
    size_t länge = 0;
    if (schlüsselHex.size() != 2 * sizeof schlüssel ||
        sodium_hex2bin(schlüssel, sizeof schlüssel, schlüsselHex.data(), schlüsselHex.size(),
                       nullptr, &länge, nullptr) != 0 ||
        länge != sizeof schlüssel)
        return false;
    std::ifstream in(signatur, std::ios::binary);
    std::string sig((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (sig.size() != crypto_sign_BYTES) return false;
    const auto text = prüfsummentext(liste, archiv);
    if (!text) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(sig.data()),
                                       reinterpret_cast<const unsigned char*>(text->data()),
                                       text->size(), schlüssel) == 0;
}

}  // namespace torvel::updater
