#pragma once
// A girder file of the project (Girder, Girder2) read once: its bytes, its head, its records
// by both layouts, the box's and the rolled girder's, and the values parsed for every reader.
// Each reader takes the layout its own rule for the code names, so that one reading serves
// every reader. Plain C++.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Girderkopf.h"
#include "core/Girdersatz.h"

namespace torvel::duo {

struct Girderdatei {
    std::string bytes;  // for the readers that walk the records by rules of their own
    core::Girderkopf kopf;
    // The section code at the head, rounded half to even (negative: the rail over the outer
    // web), as every reader takes it; none when the record is missing, no number or beyond 16
    // bits.
    std::optional<int16_t> code;
    core::Girderlesung kasten;
    core::Walzträgerlesung walz;
    // The top flange's thickness by each layout: the box's TO, the rolled profile's T; 0 when
    // the record is missing or no number.
    struct {
        float kasten = 0, walz = 0;
    } ogurtdicke;
};

Girderdatei girderdateilesen(std::string bytes);
// None when the file could not be read (no bytes).
std::optional<Girderdatei> girderdateilesen(const std::optional<std::string>& bytes);

}  // namespace torvel::duo
