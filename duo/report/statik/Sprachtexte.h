#pragma once
// The chapter data's texts from the language files the report run has loaded.
#include "common/Programmumgebung.h"
#include "duo/compute/statik/Statik.h"

namespace torvel::duo::statik {

inline Statiktexte sprachtexte() {
    return {[](int index) { return common::drucktext(index); },
            [](int16_t nummer) { return common::messagetextlesen(nummer); },
            common::combotextlesen};
}

}  // namespace torvel::duo::statik
