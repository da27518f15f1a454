#pragma once
// Small pieces the report chapters of this folder share: the chapter heading, numbers by
// mask, right-aligned values and the two base values capacity and span.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "database/kopftraeger/Kopftrfelder.h"
#include "duo/files/Nachschlagen.h"
#include "duo/report/Berichtszustand.h"

namespace torvel::duo::bericht {

// Font Times New Roman 20 at the heading margin, at the top of the page, after an empty line.
void kapitelüberschrift(int text);
// The same with a title of its own after the given number of empty lines.
void kapitelüberschrift(const std::string& titel, int leerzeilen);

// The end strut's name in the print language (suspension cranes).
inline constexpr int TEXT_ENDSTAB = 331;

// Heading margin, an empty line, the text, body margin (font size as it is).
void zwischenüberschrift(const std::string& text);

// The number by a mask of druckewert, in the system's number format.
std::string maskenzahl(float wert, int16_t code);

// The text ending at x on the current line; the line is not ended.
void rechtsbündig(float x, const std::string& text);

// Capacity and span as stored, from the run's read of the base data; the report's crane type
// stays as it is (bdlesendeckblatt sets it). False, after message 100 with the path, without
// base data.
bool tragfähigkeitundspannweite(const Berichtszustand& z, std::string& tragfähigkeit,
                                std::string& span);

Datenbankordner datenbank(const Berichtszustand& z);

// How the end-carriage sheets take a record: the run's read of it where the run holds it.
std::function<std::optional<database::Kopftrfelder>(const std::filesystem::path&)> kopftrsatzquelle(
    const Berichtszustand& z);

}  // namespace torvel::duo::bericht
