#include "sectioncalc/Tabellen.h"

#include "core/SeqText.h"

namespace torvel::sectioncalc {

namespace {

// Sub-numbers of the list file that each family takes.
bool inFamilie(int16_t option, int32_t unternummer)
{
    switch (option) {
    case 0: return unternummer < 10;
    case 1: return unternummer >= 10 && unternummer <= 19;
    case 2: return unternummer >= 30 && unternummer <= 39;
    case 4: return unternummer >= 200 && unternummer <= 229;
    case 5: return unternummer >= 50 && unternummer <= 58;
    case 6: return unternummer >= 110 && unternummer <= 119;
    case 7: return unternummer >= 310 && unternummer <= 319;
    default: return false;
    }
}

// The texts between the "|" of a value text; the last one runs to the end of the text.
std::vector<std::string> teile(const std::string& text)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t strich = text.find('|', anfang);
        if (strich == std::string::npos) {
            teile.push_back(text.substr(anfang));
            return teile;
        }
        teile.push_back(text.substr(anfang, strich - anfang));
        anfang = strich + 1;
    }
}

}  // namespace

std::optional<std::vector<Querschnittsform>> querschnittsformen(const std::filesystem::path& listdatei,
                                                                 int16_t option)
{
    std::error_code ec;
    if (!std::filesystem::exists(listdatei, ec))
        return std::nullopt;
    core::SeqReader leser(listdatei);
    std::vector<Querschnittsform> formen;
    int32_t nummer = 0;
    int32_t unternummer = 0;
    std::string text;
    while (leser.readInt32(nummer) && leser.readInt32(unternummer) && leser.readField(text))
        if (nummer == 1 && inFamilie(option, unternummer))
            formen.push_back({static_cast<int16_t>(unternummer), text});
    return formen;
}

void leseASchiene(const std::filesystem::path& pathtext, const std::string& name,
                  std::array<std::string, 8>& werte)
{
    core::SeqReader leser(pathtext / "ASchiene");
    if (!leser.isOpen())
        return;
    std::string schiene;
    std::string werttext;
    while (leser.readField(schiene) && leser.readField(werttext)) {
        if (schiene != name)
            continue;
        const std::vector<std::string> felder = teile(werttext);
        for (std::size_t i = 0; i < werte.size(); ++i)
            werte[i] = i < felder.size() ? felder[i] : std::string();
        return;
    }
}

std::optional<std::array<std::string, 5>> profillesen(const std::filesystem::path& pathtext,
                                                       const std::string& serie, int32_t größe)
{
    core::SeqReader leser(pathtext / serie);
    if (!leser.isOpen())
        return std::nullopt;
    int32_t nenngröße = 0;
    std::string werttext;
    while (leser.readInt32(nenngröße) && leser.readField(werttext)) {
        if (nenngröße != größe)
            continue;
        // H, B, S and T end at a "|"; R is the whole rest.
        std::array<std::string, 5> werte;
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t strich = werttext.find('|', anfang);
            werte[i] = werttext.substr(anfang, strich == std::string::npos ? std::string::npos : strich - anfang);
            anfang = strich == std::string::npos ? werttext.size() : strich + 1;
        }
        werte[4] = werttext.substr(anfang);
        return werte;
    }
    return std::nullopt;
}

}  // namespace torvel::sectioncalc
