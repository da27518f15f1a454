#pragma once
// The crane-data page "Kran" of TorvelSolo, a frame of the main window: wheel base, angle or
// SR or overhangs by crane type, play, buffers, H correction, up to three trolleys with their
// directions, the end carriage, the guide, the asymmetric end carriage and the mass grids.
// Its texts go through the Krandaten file code; accept checks them first.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/Eingabe.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/pages/Kranseitenbasis.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Krandatenpruefung.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace torvel::project {
class Zelleneditor;
}

namespace torvel::solo {

class EProjekt;

// The H correction input: shown from the page's first start for the suspension crane, after
// an end-carriage choice for the underslung trolley, never for the angle-trolley crane.
bool hkorrekturmöglich(core::Krantyp krantyp);

// The mass grids take numbers from column 2 on; column 2 a mass above 0 (else message 12).
inline constexpr int massenzahlspalteET = 2;
int16_t massenzellengrenzenET(int spalte, float wert);

class Kranseite : public project::Kranseitenbasis {
  public:
    explicit Kranseite(EProjekt& fenster);
    ~Kranseite() override;

    void kranseitestart();
    // Tab 2 of the button row; the accept stops with false (the page stays open).
    void starten() override { kranseitestart(); }
    bool übernehmen() override;
    void verwerfen() override;
    void Hkorrekturzeigen();

    // Events.
    void Krandaten_KeyUp(int i, int& keyCode);
    void Krandaten_Validate(int i, bool& cancel);
    void Krandaten_LostFocus(int i);
    void Spannweite_Click() override;
    void AsymKt_Click();
    void KranKatzCombo_LostFocus(int k) override;
    void KopfträgerCombo_Click() override;
    void KopfträgerCombo_Validate() override;
    void InfoCommand_Click(int index);

    // The page as texts, and back.
    Krandatenseite seitenwerte() const;
    void seitesetzen(const Krandatenseite& s);

    // Members of the main window the page sets and the sketches and report read.
    bool KtAsymm = false;
    bool Hkorrektur = false;
    int16_t ktanschluss = 0;
    core::Querschnittscode qtyp;

    // Controls.
    std::array<QWidget*, 3> Richtungsframe1{};
    QCheckBox* AsymKt = nullptr;
    QPushButton *InfoCommand15 = nullptr, *InfoCommand17 = nullptr;
    QLabel *Kranlabel7, *Kranlabel9, *Kranlabel16, *Kranlabel17, *KranLabel18, *Kranlabel20,
        *Kranlabel22, *Kranlabel2_1;
    std::array<QLabel*, 7> Kranlabel4{};  // 2, 5 and 6 used

    project::Zelleneditor& zelleneditor() { return *zelleneditor_; }

  private:
    void steuerelementeanlegen();
    void ereignisseverbinden();
    void listenfüllen();
    void zeichnen();
    // The limits of input i for a number v: 0, or the message that refuses it.
    int16_t grenze(int i, float v) const;
    void listezurück(QComboBox* liste, const std::string& text);
    std::optional<int16_t> anschlussart(const std::string& ktname);
    Kranprojekt projekt() const;
    void projektzurück(const Kranprojekt& p);
    Kopftrordner kopftrordner() const;
    std::string text(int i) const;
    bool sichtbar(QWidget* w) const;

    EProjekt& f_;
    // The inputs with their limits: the check on leaving one and before the page is written.
    common::Eingabeliste eingaben_;
    std::unique_ptr<project::Zelleneditor> zelleneditor_;
    bool spurkränzevorher_ = true;
};

}  // namespace torvel::solo
