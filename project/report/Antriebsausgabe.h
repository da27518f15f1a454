#pragma once
// The head and the drive and buffer section of the drives chapter of both project reports:
// the travel drives, emergency braking and buffers as the drives page stored them.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/FileBytes.h"
#include "project/files/Antriebsdatei.h"

namespace torvel::project {

class Hauptfenster;

struct Antriebsausgabe {
    std::filesystem::path pathakt;                      // project folder with Antriebsdaten
    core::Bytequelle bytequelle = core::readFileBytes;  // how Antriebsdaten is read
    std::filesystem::path pathtext;                     // folder of Combo.<printersprache>
    std::string printersprache = "D";
    // A crane on eight wheels names only the arrangements of four and of eight drives.
    bool achtRäder = false;
    // Draws the buffer sketches; none without it.
    Hauptfenster* fenster = nullptr;
    // The print text that labels the trolley's travel motor.
    int16_t fahrmotortext = 275;
};

// The drive kind text of code in list group 4 of the list-text file; empty when the file
// holds no such record.
std::string antriebsarttext(const std::filesystem::path& combodatei, int16_t code);

// Chapter title and first heading, then the section on the current output object. Without
// a readable drive file only the head prints. False when the chapter ends here: the
// list-text file is missing (after its message).
bool antriebsdatenabschnitt(const Antriebsausgabe& aufruf);

}  // namespace torvel::project
