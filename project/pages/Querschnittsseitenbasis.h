#pragma once
// What the cross-section pages of both project programs share: the frames and controls both
// lay out alike (stiffener rows, rolled-profile rows, rail and Z-quality lists, the profile
// lists), the steel lists, the section list's reset, the take-over mark and leaving. Each
// program's page lays out, fills and checks the rest itself.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>

#include "common/Eingabe.h"
#include "project/pages/Rahmenseite.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::project {

class Projektfenster;

// Where the programs' stiffener rows differ.
struct Steifenform {
    int oben;            // top of the first row in the stiffener frame, twips
    const char* st1;     // name label of the first row
    const char* stort5;  // position box of St5 at the start
};

class Querschnittsseitenbasis : public Rahmenseite {
  public:
    // A box or list that enters the engine record was changed: the values on show are stale.
    void eingabegeändert();

    // The section values on show belong to the inputs.
    bool querschnittgerechnet = false;
    std::string textsave;

    QWidget *Frame_Querschnittsdaten = nullptr, *Frame_Querschnittsdaten_1 = nullptr,
            *Frame_Schienendaten = nullptr, *Frame_Steifendaten = nullptr,
            *Frame_Schottdaten = nullptr, *Frame_Hprofil = nullptr, *FrameUG = nullptr;
    QComboBox *Querschnitt = nullptr, *ASchiene = nullptr, *ComboUG = nullptr;
    QLineEdit *Trägername = nullptr, *Typ = nullptr, *GammasmUG = nullptr;
    QLabel *LabelTrägername = nullptr, *GammasmLabel1 = nullptr, *gammasmLabel2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    QCheckBox *CheckParallelflansch = nullptr, *HUGCheck = nullptr;
    std::array<QLineEdit*, 5> Stort{}, StLang1{}, StLang2{}, StDick{};
    std::array<std::array<QLabel*, 6>, 7> Stegtext{};  // Stegtext1 ... Stegtext6 as [1] ... [6]
    std::array<QLineEdit*, 12> hwert{};                // the rolled profile's values
    std::array<QComboBox*, 10> Combo1{};  // the profile lists; each program has its own indices

  protected:
    explicit Querschnittsseitenbasis(Projektfenster& fenster) : fenster_(fenster) {}

    static constexpr const char* FQ = "Frame_Querschnittsdaten";
    static constexpr const char* Q1 = "Frame_Querschnittsdaten_1";
    static constexpr const char* FS = "Frame_Schottdaten";
    static constexpr const char* FR = "Frame_Schienendaten";
    static constexpr const char* FT = "Frame_Steifendaten";
    static constexpr const char* FH = "Frame_Hprofil";
    static constexpr const char* FUG = "FrameUG";
    static constexpr int bh = 315, lh = 255;  // heights of boxes and labels
    static constexpr std::array<const char*, 4> zgüten = {"Z35/Z25 (EN10164)", "Z15 (EN10164)",
                                                          "S2 /E3 (EN 10160)", "----"};
    static constexpr std::array<const char*, 4> gammasm = {"1.0", "1.16", "1.34", "1.5"};

    // Without a chosen entry a list shows, and gives, the text it was last set to.
    static std::string text(const QComboBox* liste);
    static std::string text(const QLineEdit* feld);
    // Shows the entry with that text, without its Click; a text the list lacks is shown as the
    // list's text alone.
    static void wählen(QComboBox* liste, const std::string& t);
    static void zeigen(std::initializer_list<QWidget*> controls, bool sichtbar);

    // The five stiffener rows of the stiffener frame.
    void steifenzeilenanlegen(const Steifenform& form);
    // A stiffener box refused by its column's limits (0 position, 1 L1, 2 L2, 3 t), named by
    // its row and column as the page labels them ("St2 L1"), with the range the column takes.
    common::Regelbefund steifenbefund(int spalte, int zeile) const;
    // The rolled profile's rows H to R and the lower part's rows HU to RU; labels named
    // labelname.
    void profilzeilenanlegen(const char* labelname);
    // The shared frames and controls looked up once the page's table is laid out.
    void steuerelementesuchen();
    // The rail types, the Z qualities and the profile lists; Combo1(ipe) holds the IPE sizes
    // and starts hidden.
    void listenfüllen(int ipe);
    // The steels of pathdbmaterial in every material list, the first one chosen.
    void werkstofflistenfüllen(const std::filesystem::path& pathdbmaterial,
                               std::span<QComboBox* const> listen);
    // The section list emptied for the types of the entry; its text is the tab's caption.
    void querschnittslisteleeren();
    void steifenleeren();
    void steifenverbergen();
    // Leaving: refused with message 9 while the page holds edits, else the page and the
    // accept row hidden with the frames named.
    bool seiteverlassen(std::initializer_list<QWidget*> frames);

    Projektfenster& fenster_;
};

}  // namespace torvel::project
