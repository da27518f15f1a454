#pragma once
// The project drive file Antriebsdaten: 41 lines (editor, date, eight whole numbers, the 27
// input texts of the drives and buffers page, the four record names).
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "project/files/Basisdatei.h"

namespace torvel::project {

inline constexpr int antriebswerte = 27;

// Where each item stands: one a line in file order, numbered from 0 as a field reader counts
// them; the writer writes them there.
struct Antriebsstelle {
    static constexpr std::size_t bearbeiter = 0, datum = 1, anordnung = 2, kranpuffer = 3,
                                 katzpuffer = 4, reserviert = 5, lastführung = 6, koppelung = 7,
                                 getriebespiel = 8, antriebsart = 9, wert = 10,
                                 satz = wert + antriebswerte, ende = satz + 4;
};

// The values in file order, as Antriebsdaten::wert holds them: speed, accelerations, drive
// and braking force of the crane, then of the trolley; the emergency-stop forces; Fmax, Umax,
// xi, mass and dynamic factor of the crane buffer, then of the trolley buffer; phi5, the
// drive's mass and position, phi L and the buffer speed.
struct Antriebswert {
    enum : std::size_t {
        vmax,
        acc,
        verz,
        fantr,
        fbrems,
        vmaxka,
        accka,
        verzka,
        fantrka,
        fbremska,
        fnotaus,
        fnotauska,
        fpumax,
        uMax,
        schi,
        puffergewicht,
        kranpufferbeiwert,
        fpumaxka,
        umaxka,
        schika,
        katzpuffergewicht,
        katzpufferbeiwert,
        fi5kr,
        antriebsmasse,
        antriebslage,
        fiL,
        vpuffer,
    };
};
static_assert(Antriebswert::vpuffer + 1 == antriebswerte);

struct Antriebsdaten {
    std::string bearbeiter;  // as shown, with its commas
    std::string datum;
    int16_t anordnung = -1;  // 0 "4 Antr", 1 (1.1 + 2.1), 2 (1.2 + 2.2), 3 "8 Antr"; -1 none
    int16_t kranpuffer = 0;  // 0 A, 1 B, 2 C
    int16_t katzpuffer = 3;  // 3 A, 4 B, 5 C
    int16_t reserviert = 0;
    // As stored: 1 set, 0 not (other values are kept).
    int16_t lastführung = 0;
    int16_t koppelung = 0;
    int16_t getriebespiel = 0;  // 0 "normal", 1 "erheblich"
    int16_t antriebsart = 4;    // sub-number of the drive kind
    std::array<std::string, antriebswerte> wert;
    // Record names: crane drive, trolley drive, crane buffer, trolley buffer; empty: none.
    std::array<std::string, 4> satz;
    // The file ended after the values: the record lists keep their marker.
    bool ohneSatznamen = false;
};

// The file's text: whole numbers as " 0 ", texts as they stand, CR LF line ends.
std::string antriebsdatentext(const Antriebsdaten& a);
bool antriebsdatenschreiben(const std::filesystem::path& datei, const Antriebsdaten& a);

// The file as a field reader takes it, as far as it goes. The items stand at their
// Antriebsstelle as long as each line holds one field: a line with a comma holds two, and a
// text opening with a double quote runs on to its closing one, moving every later item.
struct Antriebsfelder {
    std::vector<std::string> felder;
    // The field at a position; nullptr where the file ends before it.
    const std::string* feld(std::size_t stelle) const {
        return stelle < felder.size() ? &felder[stelle] : nullptr;
    }
};

// Nothing when the file cannot be opened.
std::optional<Antriebsfelder> antriebsfelderlesen(const std::filesystem::path& datei);
// The same from the file's bytes as read once (none: the file could not be read).
std::optional<Antriebsfelder> antriebsfelderlesen(const std::optional<std::string>& bytes);

// Reads what the file holds; a file ending after the values is complete. On a failure the
// items on the lines before the failing one are in the out value (fehlerhaft, zeile).
Dateilesung antriebsdatenlesen(const std::filesystem::path& datei, Antriebsdaten& a);
Dateilesung antriebsdatenlesen(const std::optional<std::string>& bytes, Antriebsdaten& a);

// Whether a reading got the item at a place: every one when it succeeded, else those on the
// lines before the failing one.
inline bool antriebsstellegelesen(const Dateilesung& l, std::size_t stelle) {
    return l.ok() || static_cast<int>(stelle) + 1 < l.zeile;
}

// The stored drive arrangement as the crane type takes it: the double girder on four wheels
// has no eight drives, the one on eight wheels no pair of two; any other type takes it as
// stored.
int16_t anordnungfürkrantyp(int16_t gespeichert, core::Krantyp krantyp);

// The crane travel drives of the stored arrangement on a crane type: "8 Antr" on the
// eight-wheel double girder eight, four for "4 Antr" and on the eight-wheel double girder for
// any other choice, else two.
int16_t fahrantriebszahl(int16_t gespeichert, core::Krantyp krantyp);

// An integer as the general number output writes it: " 0 ", "-1 ".
std::string ganzzahlzeile(int v);

}  // namespace torvel::project
