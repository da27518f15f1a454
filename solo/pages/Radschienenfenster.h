#pragma once
// The wheels and rails window of TorvelSolo: crane wheel, rail or runway flange and guide
// rollers (tab 12 "KrRad") and the wheels of up to three trolleys (tab 13 "KaRad"). Accept
// writes Kranrad or Katzrad and closes the window; it writes no log line and no status entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "project/pages/Radfenster.h"

namespace torvel::solo {

class Form4 : public project::Radfenster {
    Q_OBJECT
  public:
    explicit Form4(project::Hauptfenster& rufendeform);

    // Opening for tab 12 or 13, as the main window does it.
    void öffnen(int16_t tab);

    std::filesystem::path pathdb;
    int16_t führung = 0;  // 0 wheel flanges, 1 guide rollers

    void radschienestart() override;
    void katzradstart() override;
    void Option1_Click(int i) override;

  protected:
    bool kranradprüfen() override;
    bool katzradprüfen() override;
    bool kranradschreiben() override;
    bool katzradschreiben() override;
    int anzahlprüffeld() const override;
    std::optional<std::array<int, 5>> nachbarn(int feld) const override;
    void listefehlt(const std::filesystem::path& datei) override { dateifehlt(datei); }

  private:
    bool kranradrücklesen(const std::string& ktname);
    void katzradrücklesen(int16_t anzahl);
    void führungsrahmen(const std::string& ktname);
    void schienenzustandsetzen();
    void dateifehlt(const std::filesystem::path& datei);
};

}  // namespace torvel::solo
