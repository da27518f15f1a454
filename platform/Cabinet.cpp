#include "platform/Cabinet.h"

#include <mspack.h>

#include <QString>
#include <memory>

#include "core/PathName.h"

namespace torvel::platform {
namespace {

// The name without the folders of the cabinet ("sub\file.txt" is "file.txt").
std::string baseName(const char* name) {
    const std::string all(name);
    const size_t slash = all.find_last_of("\\/");
    return slash == std::string::npos ? all : all.substr(slash + 1);
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::string extractFromCabinet(const std::filesystem::path& cabinet, const std::string& fileName,
                               const std::filesystem::path& folder) {
    if (!core::isSinglePathComponent(fileName)) return "not a file name: " + fileName;
    std::unique_ptr<mscab_decompressor, void (*)(mscab_decompressor*)> decompressor(
        mspack_create_cab_decompressor(nullptr), mspack_destroy_cab_decompressor);
    if (!decompressor) return "cabinet reader not available";
    mscabd_cabinet* cab = decompressor->open(decompressor.get(), cabinet.c_str());
    if (!cab) return "cannot open cabinet " + cabinet.string();
    std::string error = "file " + fileName + " not in " + cabinet.string();
    for (mscabd_file* file = cab->files; file; file = file->next) {
        if (!sameNameIgnoringCase(baseName(file->filename), fileName)) continue;
        const std::filesystem::path target = folder / fileName;
        if (decompressor->extract(decompressor.get(), file, target.c_str()) == MSPACK_ERR_OK) {
            error.clear();
        } else {
            error = "cannot extract " + fileName + " from " + cabinet.string();
            std::filesystem::remove(target);
        }
        break;
    }
    decompressor->close(decompressor.get(), cab);
    return error;
}

}  // namespace torvel::platform
