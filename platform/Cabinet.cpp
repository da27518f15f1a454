#include "platform/Cabinet.h"

#include <mspack.h>
#include <stdlib.h>
#include <unistd.h>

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
    return extractFromCabinetTo(cabinet, fileName, folder / fileName);
}

std::string extractFromCabinetTo(const std::filesystem::path& cabinet, const std::string& fileName,
                                 const std::filesystem::path& target) {
    if (!core::isSinglePathComponent(fileName)) return "not a file name: " + fileName;
    std::unique_ptr<mscab_decompressor, void (*)(mscab_decompressor*)> decompressor(
        mspack_create_cab_decompressor(nullptr), mspack_destroy_cab_decompressor);
    if (!decompressor) return "cabinet reader not available";
    mscabd_cabinet* cab = decompressor->open(decompressor.get(), cabinet.c_str());
    if (!cab) return "cannot open cabinet " + cabinet.string();
    std::string error = "file " + fileName + " not in " + cabinet.string();
    for (mscabd_file* file = cab->files; file; file = file->next) {
        if (!sameNameIgnoringCase(baseName(file->filename), fileName)) continue;
        std::string temp = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) {
            error = "cannot write beside " + target.string();
            break;
        }
        ::close(fd);
        std::error_code ec;
        if (decompressor->extract(decompressor.get(), file, temp.c_str()) == MSPACK_ERR_OK &&
            (std::filesystem::rename(temp, target, ec), !ec)) {
            error.clear();
        } else {
            error = "cannot extract " + fileName + " from " + cabinet.string();
            std::filesystem::remove(temp, ec);
        }
        break;
    }
    decompressor->close(decompressor.get(), cab);
    return error;
}

}  // namespace torvel::platform
