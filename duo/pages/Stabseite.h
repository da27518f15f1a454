#pragma once
// What the end-stop bar and coupling tabs share: the leave check, the accept that checks,
// writes the file and sets status entry 7, the user and date labels, and a refused cell.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "duo/files/Stabdateien.h"
#include "duo/pages/ZProjekt.h"

namespace torvel::platform {
class Grid;
}
namespace torvel::project {
class Zelleneditor;
}

namespace torvel::duo {

class Stabseite : public Rahmenseite {
  public:
    bool verlassen() override;
    bool übernehmen() override;
    void verwerfen() override;

    // The check of the inputs; false after its message.
    virtual bool prüfen() = 0;
    // Writes the file; false after the message that it could not be written.
    virtual bool speichern() = 0;

  protected:
    Stabseite(ZProjekt& fenster, int16_t tab, Stabdateiart art, const char* dateiname);

    std::filesystem::path datei() const;
    // User and today's date in the labels.
    void kopfsetzen();
    // The stored file, its user and date shown; a damaged one is reported and gives nothing.
    std::optional<Stabdatei> dateiladen();
    // Shows the frame and the accept row; the frame becomes the editor's.
    void rahmenzeigen();
    // Message 2 with the editor laid over row 1 of the grid in that column.
    void zellefehler(int gitterindex, int spalte);
    // Cells 0 to n - 1 of row 1 as numbers, each above 0; else message 2 at the first other.
    bool zellenprüfen(int gitterindex, int n, std::array<float, 4>& wert);
    // A box of webs ts and flanges tg: a web must stand between the flanges (H > 2 tg, else
    // message 2 at H, column 2) and a flange between the webs (B > 2 ts, else at B, column 3).
    bool kastenprüfen(int gitterindex, float ts, float tg, float H, float B);
    // A new file's user and date; the date label shows today's date.
    Stabdatei neuedatei();
    bool schreiben(const Stabdatei& inhalt);

    ZProjekt& f_;
    project::Zelleneditor& editor_;
    QWidget* rahmen_ = nullptr;
    // Controls are being filled by the program: their events do nothing.
    bool füllt_ = false;

  private:
    int16_t tab_;
    Stabdateiart art_;
    const char* dateiname_;
};

}  // namespace torvel::duo
