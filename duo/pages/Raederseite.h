#pragma once
// TorvelDuo's wheel page of the fatigue tab ("Räder"): the shared page with the double girder's
// layout, wheel runs and crane-data reader.
#include "duo/pages/ZProjekt.h"
#include "project/pages/Raederseite.h"

namespace torvel::duo {

struct Kranradauftrag;

class Raederseite : public project::Raederseite {
  public:
    explicit Raederseite(ZProjekt& fenster);

    // The trolley wheels and the trolley rail into rows 7 to 10.
    void rechnekatzrad() override;
    // The crane wheels, the crane rail and the guide rollers into rows 4 to 6.
    void rechnekranrad() override;
    // Rows 4 to 6 of a stored KranradSmc computed anew for the files as they stand, the other
    // rows kept as stored, without a message; nothing without a stored file.
    void kranradauffrischen();

  private:
    Kranradauftrag kranradauftrag() const;
    void steuerelementeanlegen();
    void zeile(int i, int smlabel, int slabel, QWidget* rahmen, int oben);
    project::Räderkran kranlesen() override;
    void nachstart() override;
    void ergebnissetzen(int i, const std::string& text, float sc);

    ZProjekt& d_;
};

}  // namespace torvel::duo
