#pragma once
// The lists and options of the wheels and rails page that both project programs fill alike:
// the bearing list of combo group 4000, the wheel, rail and hardened-steel material lists with
// the hardness each entry carries, a stored choice set back, and options set by the program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace torvel::project {

// An option set by the program: setting runs its click only when it was not set before;
// clearing runs nothing.
void optionsetzen(QRadioButton* o, bool an);

// Item data of the chosen entry: the hardness of a material; 0 without a choice.
int härte(const QComboBox* c);

// The entries of combo group 4000 of the combo file, position 0; no click runs.
void combo4000füllen(QComboBox* c, const std::filesystem::path& combodatei);

// Where a material list comes from: the wheel materials (rad the grades that are no cast iron,
// gusseisen the cast irons) or the rail materials with their factory copies in pathtext, or the
// steels of Werkstoffdaten with 0.6 times their last row's strength.
enum class Werkstoffquelle { rad, schiene, stahlhart, gusseisen };
// The list emptied and filled, nothing chosen, no click run. The file missing in both folders
// is returned (empty when a file was read).
std::filesystem::path werkstofflistefüllen(QComboBox* c, Werkstoffquelle quelle,
                                           const std::filesystem::path& pathdbmaterial,
                                           const std::filesystem::path& pathtext);

// A wheel material of the file, by its text or else by its stored position, which counts the
// whole file, cast irons among the steels; nothing when neither finds one.
struct Radwerkstoff {
    std::string text;
    int16_t index = -1;  // in the whole file
    bool gusseisen = false;
};
std::optional<Radwerkstoff> radwerkstoff(const std::string& text, int16_t index,
                                         const std::filesystem::path& pathdbmaterial,
                                         const std::filesystem::path& pathtext);

// A stored material chosen again: by its text where the list holds it, else by its stored
// position when the list is that long, else nothing.
void listewählen(QComboBox* c, int16_t index, const std::string& text);

// The label that marks the page's own tab takes that button's caption and place.
void tastedownauf(QLabel* tastedown, const QPushButton* taste);

}  // namespace torvel::project
