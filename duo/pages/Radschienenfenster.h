#pragma once
// The wheels and rails window: crane wheel, crane rail and guide rollers (tab 12 "KrRad") and
// trolley rail and trolley wheels (tab 13 "KaRad"). Accept writes Kranrad or Katzrad and
// closes the window; it writes no log line and no status entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "duo/files/Nachschlagen.h"
#include "duo/files/Raddateien.h"
#include "project/pages/Radfenster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvel::platform {
class PictureBox;
}

namespace torvel::duo {

// What the crane-wheel page takes from the crane data, the base data and the end carriage.
struct Radvorgaben {
    float spurspielalt = 0, kopfbreitealt = 0, Dradalt = 0, führungsweite = 0;
    int16_t führungalt = 0;  // 0 wheel flanges, else guide rollers
};

// What the trolley page takes from the crane data, the girder and the trolley records.
struct Katzvorgaben {
    int16_t anzahl = 0;
    std::array<std::string, 3> name;
    std::array<float, 3> durchmesser{};
    float v = 0;  // head width of the trolley rail
    float w = 0;  // negative: an A-rail, point contact by default
    bool schieneausliste = false;
    std::string r3, rk;  // of that rail, empty when the list does not hold it
};

// The girder file's rail value as the trolley page reads it.
Katzvorgaben katzvorgabenlesen(const std::filesystem::path& pathakt,
                               const std::filesystem::path& pathtext, const Datenbankordner& db,
                               core::Krantyp krantyp, const project::Katzenwahl& katzen);

class Form4 : public project::Radfenster {
    Q_OBJECT
  public:
    Form4(project::Hauptfenster& rufendeform, const Datenbankordner& db);

    // Opening for tab 12 or 13, as the main window does it.
    void öffnen(int16_t tab);

    const Datenbankordner& db;
    int16_t führungalt = 0;
    QLabel*& Label10 = SchUFl;

    void radschienestart() override;
    void katzradstart() override;
    Radvorgaben Dsglesen0(const std::string& ktname);
    void Option1_Click(int i) override;

  protected:
    bool kranradprüfen() override;
    bool katzradprüfen() override;
    bool kranradschreiben() override;
    bool katzradschreiben() override;
    int anzahlprüffeld() const override { return 12; }
    std::optional<std::array<int, 5>> nachbarn(int feld) const override;

  private:
    core::Krantyp kranform() const { return krantyp; }
    bool kranradrücklesen();
    void katzradrücklesen(int16_t anzahl);
    void schienenzustandsetzen();
    void zeichenziel(platform::PictureBox* bild);
};

}  // namespace torvel::duo
