#include "common/Handover.h"

#include <system_error>

#include "core/SeqText.h"

namespace torvel::common {

std::filesystem::path handoverPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "inifile2";
}

std::optional<Handover> readHandover(const std::filesystem::path& dataFolder) {
    const auto path = handoverPath(dataFolder);
    std::optional<Handover> result;
    {
        core::SeqReader reader(path);
        if (!reader.isOpen()) return std::nullopt;
        Handover h;
        std::string third;
        if (reader.readField(h.user) && reader.readField(h.language)) {
            h.user = core::decodeCommas(h.user);
            if (reader.readField(third)) h.third = third;
            result = h;
        }
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return result;
}

bool writeHandover(const std::filesystem::path& dataFolder, const Handover& handover,
                   UserCommas commas) {
    core::SeqWriter writer(handoverPath(dataFolder), core::SeqWriter::Mode::Atomic);
    writer.field(commas == UserCommas::Hidden ? core::encodeCommas(handover.user) : handover.user)
        .endRecord();
    writer.field(handover.language).endRecord();
    if (handover.third) writer.field(*handover.third).endRecord();
    return writer.close();
}

}  // namespace torvel::common
