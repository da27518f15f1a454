#include "project/files/Projektstatus.h"

#include <cstdio>

#include "core/PathName.h"
#include "core/SeqText.h"

namespace torvel::project {

namespace fs = std::filesystem;

std::optional<std::vector<bool>> fertiglesen(const fs::path& datei, std::size_t anzahl,
                                             Fertigform form) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    core::SeqReader leser(datei);
    std::vector<bool> flags;
    if (form == Fertigform::wahrheit) {
        std::string feld;
        while (flags.size() < anzahl && leser.readField(feld)) {
            if (feld != "#TRUE#" && feld != "#FALSE#") break;
            flags.push_back(feld == "#TRUE#");
        }
        return flags;
    }
    int16_t wert = 0;
    while (flags.size() < anzahl && leser.readInt16(wert)) flags.push_back(wert != 0);
    return flags;
}

bool fertigschreiben(const fs::path& datei, const std::vector<bool>& flags, Fertigform form) {
    core::SeqWriter schreiber(datei, core::SeqWriter::Mode::Atomic);
    for (const bool flag : flags) {
        if (form == Fertigform::wahrheit)
            schreiber.field(flag);
        else
            schreiber.field(static_cast<int32_t>(flag ? -1 : 0));
        schreiber.endRecord();
    }
    return schreiber.close();
}

std::string protokolltext(const std::string& caption, const std::string& bearbeiter,
                          const std::string& datum) {
    std::string name = bearbeiter;
    for (char& zeichen : name)
        if (zeichen == ',') zeichen = ' ';
    return caption + " " + name + " " + datum;
}

bool protokollanhängen(const fs::path& logdatei, const std::string& caption,
                       const std::string& bearbeiter, const std::string& datum) {
    std::string text = protokolltext(caption, bearbeiter, datum);
    // A double quote inside would end the text early for any reader.
    for (char& zeichen : text)
        if (zeichen == '"') zeichen = '\'';
    const std::string zeile = "\"" + text + "\"\r\n";
    std::FILE* datei = std::fopen(logdatei.c_str(), "ab");
    if (!datei) return false;
    const bool geschrieben = std::fwrite(zeile.data(), 1, zeile.size(), datei) == zeile.size();
    return std::fclose(datei) == 0 && geschrieben;
}

std::optional<fs::path> arbeitsordner(const fs::path& path0, const std::string& bearbeiter) {
    if (!core::isSinglePathComponent(bearbeiter)) return std::nullopt;
    return path0 / bearbeiter;
}

void arbeitsordnerlöschen(const fs::path& path0, const std::string& bearbeiter) {
    const std::optional<fs::path> ordner = arbeitsordner(path0, bearbeiter);
    if (!ordner) return;
    std::error_code fehler;
    fs::remove_all(*ordner, fehler);
}

}  // namespace torvel::project
