#pragma once
// Girder 2's section file when the project has none of its own: Girder2 formed from Girder,
// as a copy or as the mirror image of girder 1. Plain C++.
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"

namespace torvel::duo {

// Writes <project>/Girder2 from <project>/Girder (each as girderpfad spells it) through a
// temporary file: codes 31 to 109 and 121 to 299 as a byte copy, every other code mirrored in
// the layout the girder files' readers read (section values 8 and 10, the first of the pair a
// negative ZS brings and stress-point values 3, 4, 6 negated; the weld-material entry always as
// strength, flag, flag). False when Girder is missing, ends early, holds no number where one
// must stand or Girder2 cannot be written: Girder2 then stays as it was. The bytes written;
// none for false.
// bytes: how Girder is read.
std::optional<std::string> girder2bilden(const std::filesystem::path& projekt,
                                         const core::Bytequelle& bytes = core::readFileBytes);

}  // namespace torvel::duo
