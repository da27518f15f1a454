#pragma once
// Reader of zip archives: the central directory into an entry table, chosen entries
// unpacked (stored, Deflate, Deflate64; traditional encryption) into a folder.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "updater/Zipentschluesselung.h"

namespace torvel::updater {

struct ZipEintrag {
    std::uint16_t versionMadeBy = 0;
    std::uint16_t versionNeeded = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t zeit = 0;
    std::uint16_t datum = 0;
    std::uint32_t crc32 = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    std::uint16_t diskNumberStart = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t localHeaderOffset = 0;
    std::string name;
    std::string extra;
    std::string comment;
};

class Cls_Zip {
  public:
    // Asks for the password; empty when cancelled.
    using Passwortfrage = std::function<std::string()>;

    Cls_Zip();

    int Get_Contents(const std::string& ZipName);
    // ZippedFile[i] selects entry i + 1. 0 done, -1 password missing or wrong,
    // -10 nothing loaded or a selection of another length.
    int UnPack(const std::vector<bool>& ZippedFile, const std::string& ToPath);

    int FileCount() const { return geladen_ ? static_cast<int>(einträge_.size()) : 0; }
    std::string filename(int FileNum) const;
    bool IsDir(int FileNum) const;
    std::uint32_t CRC32(int FileNum) const;
    bool Encrypted(int FileNum) const;
    bool geladen() const { return geladen_; }
    void entladen() {
        geladen_ = false;
        einträge_.clear();
    }

    // False, after "Error in zipfile", when the name of any entry, a folder's as well as a
    // file's, would leave the target folder: such an archive is not to be unpacked at all.
    bool NamenPrüfen() const;

    // Selected entries the last UnPack did not write.
    int Fehler() const { return fehler_; }

  private:
    bool CheckIndex(int FileNum) const;
    bool verzeichnisLesen(const std::vector<std::uint8_t>& d, std::size_t anfang, std::size_t ende,
                          std::size_t anzahl);
    bool WriteEntry(const ZipEintrag& e, const std::vector<std::uint8_t>& puffer,
                    const std::string& ToPath);

    bool geladen_ = false;
    std::string archiv_;
    std::vector<ZipEintrag> einträge_;
    int fehler_ = 0;
    Passwortfrage frage_;
};

// Front end: recognises the archive by its first two bytes and forwards to the reader.
class Cls_GetFileType {
  public:
    int Get_Contents(const std::string& ZipName);
    int FileCount() const;
    std::string filename(int FileNum) const;
    bool IsDir(int FileNum) const;
    bool Encrypted(int FileNum) const;
    int UnPack(const std::vector<bool>& ZippedFile, const std::string& ToPath);
    bool NamenPrüfen() const { return !leser_ || leser_->NamenPrüfen(); }
    int Fehler() const { return leser_ ? leser_->Fehler() : 0; }
    Cls_Zip& reader() { return zip_; }

  private:
    Cls_Zip zip_;
    Cls_Zip* leser_ = nullptr;
};

// True for a name that stays inside the target folder: not absolute, no ":" or "\",
// no ".." component, not empty.
bool nameZulässig(const std::string& name);

}  // namespace torvel::updater
