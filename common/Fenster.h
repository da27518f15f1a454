#pragma once
// Members of the calling windows that the common windows and routines read and
// write: each window that uses a service inherits the matching struct.
#include <cstdint>
#include <filesystem>
#include <string>

namespace torvel::platform {
class PictureBox;
}

namespace torvel::common {

// A window with typed input that keeps the text at focus gain and the backspace switch.
struct Eingabefenster {
    std::string textsave;
    bool rücktaste = false;
};

// A window that asks yes/no questions through the question box, which stands on it.
struct Fragefenster {
    virtual ~Fragefenster() = default;
    std::string fragetext;
    std::string jatext;
    std::string neintext;
    int16_t focustaste = 1;  // 1 yes, 2 no
    int16_t iantwort = 0;    // 6 yes, 7 no
};

// A window that shows information texts through the information box.
struct Infofenster {
    virtual ~Infofenster() = default;
    std::string infotext;
    int16_t itanzahl = 0;
};

// A window that prints: the output routines and the preview read and call these.
class Druckfenster {
  public:
    Druckfenster();
    virtual ~Druckfenster() = default;

    // The print run on the printer, started again from the preview's print button.
    virtual void druckertaste() = 0;

    bool testansicht = false;
    platform::PictureBox* picturename = nullptr;
    // Folder of the preview's strip pictures: private to this program run.
    std::filesystem::path TMPPATH;
    std::string projektname;
    int16_t seitenzahl = 0;
    int32_t seitenzähler = 0;
    float progressbarfaktor = 0;
    float randoben = 0;
    int32_t anzahldrucke1 = 1;
};

}  // namespace torvel::common
