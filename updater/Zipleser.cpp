#include "updater/Zipleser.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Dialogs.h"
#include "updater/Entpacken.h"
#include "updater/Dateiablage.h"

namespace torvel::updater {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint16_t u16(const Bytes& d, std::size_t p) {
    return static_cast<std::uint16_t>(d[p] | (d[p + 1] << 8));
}
std::uint32_t u32(const Bytes& d, std::size_t p) {
    return static_cast<std::uint32_t>(d[p]) | (static_cast<std::uint32_t>(d[p + 1]) << 8) |
           (static_cast<std::uint32_t>(d[p + 2]) << 16) |
           (static_cast<std::uint32_t>(d[p + 3]) << 24);
}
bool signatur(const Bytes& d, std::size_t p, std::uint8_t c, std::uint8_t e) {
    return p + 4 <= d.size() && d[p] == 0x50 && d[p + 1] == 0x4B && d[p + 2] == c && d[p + 3] == e;
}
// True when [p, p + n) lies inside [0, ende).
bool passt(std::size_t p, std::uint64_t n, std::size_t ende) { return p <= ende && n <= ende - p; }

bool lesen(const std::string& pfad, Bytes& d) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    d.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

void melden(const std::string& text) { platform::dialogs().msgBox(text, platform::vbOKOnly, {}); }

}  // namespace

bool nameZulässig(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::size_t anfang = 0;
    while (anfang <= name.size()) {
        const auto ende = std::min(name.find('/', anfang), name.size());
        if (name.compare(anfang, ende - anfang, "..") == 0) return false;
        anfang = ende + 1;
    }
    return true;
}

Cls_Zip::Cls_Zip() {
    frage_ = [] { return platform::dialogs().passwordBox("Give Password", "Password requered"); };
}

bool Cls_Zip::CheckIndex(int FileNum) const {
    return geladen_ && FileNum >= 1 && FileNum <= static_cast<int>(einträge_.size());
}
std::string Cls_Zip::filename(int n) const { return CheckIndex(n) ? einträge_[n - 1].name : ""; }
bool Cls_Zip::IsDir(int n) const {
    if (!CheckIndex(n)) return false;
    const auto& e = einträge_[n - 1];
    return e.compressedSize == 0 && !e.name.empty() && e.name.back() == '/';
}
std::uint32_t Cls_Zip::CRC32(int n) const { return CheckIndex(n) ? einträge_[n - 1].crc32 : 0; }
bool Cls_Zip::Encrypted(int n) const { return CheckIndex(n) && (einträge_[n - 1].flags & 1); }

bool Cls_Zip::NamenPrüfen() const {
    const bool zulässig = std::all_of(einträge_.begin(), einträge_.end(),
                                      [](const ZipEintrag& e) { return nameZulässig(e.name); });
    if (!zulässig) melden("Error in zipfile");
    return zulässig;
}

bool Cls_Zip::verzeichnisLesen(const Bytes& d, std::size_t p, std::size_t ende,
                               std::size_t anzahl) {
    std::vector<ZipEintrag> tabelle;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (!passt(p, 46, ende) || !signatur(d, p, 1, 2)) return false;
        ZipEintrag e;
        e.versionMadeBy = u16(d, p + 4);
        e.versionNeeded = u16(d, p + 6);
        e.flags = u16(d, p + 8);
        e.method = u16(d, p + 10);
        e.zeit = u16(d, p + 12);
        e.datum = u16(d, p + 14);
        e.crc32 = u32(d, p + 16);
        e.compressedSize = u32(d, p + 20);
        e.uncompressedSize = u32(d, p + 24);
        const std::size_t nl = u16(d, p + 28), el = u16(d, p + 30), kl = u16(d, p + 32);
        e.diskNumberStart = u16(d, p + 34);
        e.internalAttributes = u16(d, p + 36);
        e.externalAttributes = u32(d, p + 38);
        e.localHeaderOffset = u32(d, p + 42);
        p += 46;
        if (!passt(p, nl + el + kl, ende)) return false;
        const auto* c = reinterpret_cast<const char*>(d.data());
        e.name.assign(c + p, nl);
        e.extra.assign(c + p + nl, el);
        e.comment.assign(c + p + nl + el, kl);
        p += nl + el + kl;
        tabelle.push_back(std::move(e));
    }
    einträge_ = std::move(tabelle);
    return true;
}

int Cls_Zip::Get_Contents(const std::string& ZipName) {
    geladen_ = false;
    einträge_.clear();
    archiv_ = ZipName;
    Bytes d;
    if (!lesen(ZipName, d)) return 0;

    // The end record: last 22 bytes, or behind a comment of up to 65 535 bytes.
    if (d.size() >= 22) {
        const std::size_t unten = d.size() - 22 > 65535 ? d.size() - 22 - 65535 : 0;
        for (std::size_t p = d.size() - 22 + 1; p-- > unten;) {
            if (!signatur(d, p, 5, 6) || p + 22 + u16(d, p + 20) != d.size()) continue;
            const std::size_t anzahl = u16(d, p + 8);
            const std::size_t cdGröße = u32(d, p + 12), cdAnfang = u32(d, p + 16);
            if (u16(d, p + 4) != 0 || u16(d, p + 6) != 0 || !passt(cdAnfang, cdGröße, p) ||
                !verzeichnisLesen(d, cdAnfang, cdAnfang + cdGröße, anzahl)) {
                melden("Unknown header");
                return 0;
            }
            geladen_ = true;
            return 0;
        }
    }

    // No end record: count the entries by their local headers.
    std::size_t p = 0, anzahl = 0;
    for (;;) {
        if (signatur(d, p, 3, 4) && passt(p, 30, d.size())) {
            const std::uint64_t weiter = 30ull + u16(d, p + 26) + u16(d, p + 28) +
                                         static_cast<std::uint64_t>(u32(d, p + 18));
            if (!passt(p, weiter, d.size())) break;
            p += weiter;
            ++anzahl;
        } else if (signatur(d, p, 7, 8) && passt(p, 16, d.size())) {
            p += 16;
        } else if (signatur(d, p, 1, 2)) {
            if (!verzeichnisLesen(d, p, d.size(), anzahl)) break;
            geladen_ = true;
            return 0;
        } else {
            break;
        }
    }
    melden("Unknown header");
    return 0;
}

bool Cls_Zip::WriteEntry(const ZipEintrag& e, const Bytes& puffer, const std::string& ToPath) {
    const std::size_t n = puffer.size();
    bool gut = true;
    if (n == 0 && e.crc32 != 0) {
        melden("CRC error");
        gut = false;
    } else if (n > 0 && crc32Von(puffer.data(), n) != e.crc32) {
        melden("CRC calculation failed");
        gut = false;
    }
    if (n != e.uncompressedSize) {
        melden("Error in decompressed size");
        gut = false;
    }
    // A damaged entry is not written: the old file stays.
    if (!gut) return false;
    if (WriteUnpackedFile(e.name, ToPath, puffer, e.datum, e.zeit) != 0) {
        melden("error writing file");
        return false;
    }
    return true;
}

int Cls_Zip::UnPack(const std::vector<bool>& ZippedFile, const std::string& ToPath) {
    fehler_ = 0;
    if (!geladen_ || einträge_.empty() || ZippedFile.size() != einträge_.size()) return -10;
    Bytes d;
    if (!lesen(archiv_, d)) {
        melden("Error in zipfile");
        fehler_ = static_cast<int>(std::count(ZippedFile.begin(), ZippedFile.end(), true));
        return 0;
    }
    std::string ziel = ToPath;
    if (ziel.empty() || (ziel.back() != '\\' && ziel.back() != '/')) ziel += PathSeparator();
    std::string passwort;
    Cls_Encrypt schlüssel;

    for (std::size_t i = 0; i < einträge_.size(); ++i) {
        if (!ZippedFile[i]) continue;
        const ZipEintrag& e = einträge_[i];
        if (!nameZulässig(e.name)) {
            melden("Error in zipfile");
            ++fehler_;
            continue;
        }
        if (IsDir(static_cast<int>(i) + 1)) {
            if (!CreateFolderTree(ziel + e.name)) ++fehler_;
            continue;
        }
        const std::size_t lh = e.localHeaderOffset;
        if (!passt(lh, 30, d.size()) || !signatur(d, lh, 3, 4)) {
            melden("Error in zipfile");
            ++fehler_;
            continue;
        }
        const std::size_t anfang = lh + 30 + u16(d, lh + 26) + u16(d, lh + 28);
        if (!passt(anfang, e.compressedSize, d.size())) {
            melden("Error in zipfile");
            ++fehler_;
            continue;
        }
        Bytes puffer(d.begin() + anfang, d.begin() + anfang + e.compressedSize);

        if (e.flags & 1) {
            if (passwort.empty()) passwort = frage_ ? frage_() : std::string();
            // With a data descriptor the check byte is the time's high byte.
            const std::uint8_t prüf = (e.flags & 8) ? static_cast<std::uint8_t>(e.zeit >> 8)
                                                    : static_cast<std::uint8_t>(e.crc32 >> 24);
            bool richtig = !passwort.empty() && puffer.size() >= 12;
            if (richtig) {
                schlüssel.ZipPrepareKey(puffer, passwort);
                richtig = puffer[11] == prüf;
            }
            if (!richtig) {
                std::fill(passwort.begin(), passwort.end(), '\0');
                melden("Password is incorrect");
                return -1;
            }
            puffer.erase(puffer.begin(), puffer.begin() + 12);
            schlüssel.ZipDecryptArray(puffer);
        }

        if (e.method == 8)
            puffer = inflateRoh(puffer.data(), puffer.size(), e.uncompressedSize);
        else if (e.method == 9)
            puffer = inflate64(puffer.data(), puffer.size(), e.uncompressedSize);
        else if (e.method != 0)
            continue;
        if (!WriteEntry(e, puffer, ziel)) ++fehler_;
    }
    std::fill(passwort.begin(), passwort.end(), '\0');
    return 0;
}

int Cls_GetFileType::Get_Contents(const std::string& ZipName) {
    if (ZipName.empty()) return -1;
    std::ifstream f(ZipName, std::ios::binary);
    char kopf[2] = {0, 0};
    f.read(kopf, 2);
    const bool pk = f.gcount() == 2 && kopf[0] == 'P' && kopf[1] == 'K';
    f.close();
    zip_.entladen();
    if (pk) {
        zip_.Get_Contents(ZipName);
        leser_ = &zip_;
    }
    if (!zip_.geladen()) leser_ = nullptr;
    return 0;
}

int Cls_GetFileType::FileCount() const { return leser_ ? leser_->FileCount() : 0; }
std::string Cls_GetFileType::filename(int n) const { return leser_ ? leser_->filename(n) : ""; }
bool Cls_GetFileType::IsDir(int n) const { return leser_ && leser_->IsDir(n); }
bool Cls_GetFileType::Encrypted(int n) const { return leser_ && leser_->Encrypted(n); }
int Cls_GetFileType::UnPack(const std::vector<bool>& ZippedFile, const std::string& ToPath) {
    return leser_ ? leser_->UnPack(ZippedFile, ToPath) : 0;
}

}  // namespace torvel::updater
