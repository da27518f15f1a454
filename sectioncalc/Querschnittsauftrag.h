#pragma once
// The engine input of a section run: the inputs of the window checked against each other and
// turned into the lines of the section engine's order, one value a line.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace torvel::sectioncalc {

// One stiffener row St1 to St5 as typed; shown = its position field is set visible.
struct Steifenzeile {
    std::string ort, lang1, lang2, dick;
    bool sichtbar = false;
};

// The window's inputs as texts, with the captions that name them in the list of missing values.
struct Querschnittseingabe {
    int16_t option = -1;  // family option 0 to 7
    int16_t qtyp = 0;     // section-type code of the chosen form; 0 none
    std::array<std::string, 25> abmessung;
    std::array<std::string, 25> abmessungslabel;
    std::array<std::string, 12> hwert;
    std::array<std::string, 5> hlabel;
    std::array<Steifenzeile, 5> steifen;
    std::array<std::string, 4> steifenlabel;  // "%HS", "L1:", "L2:", "t:" of row 0
    bool stegwinkelsichtbar = true;
    bool schienemittragend = true;
    std::string aschiene = "A-Sch";
    std::string profilserie, profilgröße;  // profile under the web
};

struct Querschnittsauftrag {
    bool ok = false;
    std::vector<int16_t> meldungen;   // numbered messages, in the order they appear
    std::string fehlliste;            // text of the box of missing values, or empty
    std::string schottbreitesave;     // the bulkhead width as typed
    std::vector<std::string> zeilen;  // the engine input
};

// The clear bulkhead width at the bottom from the width typed at the top of inclined webs.
float schottbreiteunten(float obenbreite, float stegHöhe, float winkelGrad);

// Checks the inputs and forms the engine input. With option 2 the bulkhead field receives the
// bottom width (and the typed width back when its checks fail); with codes 51 to 59 the
// bottom-flange fields receive the profile's flange. meldung2 is the text of message 2, which
// heads the list of missing values.
Querschnittsauftrag rechnequerschnitt(Querschnittseingabe& e, int16_t spiegel,
                                      const std::filesystem::path& pathtext,
                                      const std::string& meldung2);

// Inputs of the rolled-profile run: hwert 0 to 11 and the two variant boxes.
struct Profileingabe {
    std::array<std::string, 12> hwert;
    bool schiene = false;    // "HSchiene"
    bool untergurt = false;  // "SchUG"
};

struct Profilauftrag {
    bool ok = false;
    int16_t meldung = 0;  // message shown on refusal
    std::string zusatz;   // text shown after the message ("HU")
    std::vector<std::string> zeilen;
};

int16_t profilcode(const Profileingabe& e);
Profilauftrag profilauftrag(const Profileingabe& e);

}  // namespace torvel::sectioncalc
