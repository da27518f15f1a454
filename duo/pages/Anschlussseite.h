#pragma once
// The connection page of the tabs "Quanschl1" and "Quanschl2": how a main girder is joined
// to the end carriage (bolted variants A, B, C or welded D), its bolt rows, dimensions,
// bolt lists and welds, checked and stored in KtAnschluss or KtAnschluss2.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "duo/pages/ZProjekt.h"
#include "project/pages/Anschlussseitenbasis.h"

namespace torvel::project {
struct KtAnschluss;
struct Anschlusslesung;
}  // namespace torvel::project

namespace torvel::duo {

class Anschlussseite : public project::Anschlussseitenbasis {
  public:
    explicit Anschlussseite(ZProjekt& fenster);
    ~Anschlussseite() override;

    // Rahmenseite
    void starten() override;
    // The view button: checks, writes the view copy and prints the result page from it.
    void ansicht() override;

    // Entry of girder 1 or 2.
    void anschlussstart(int16_t träger);
    // Writes the girder's file (modus 0, then clears the page) or its view copy (1);
    // false after message 102, the old file and the page stay.
    bool anschlussschreiben(int16_t modus) override;
    // Quelle 1: the record chosen in Anschlusscombo; 2: the girder's project file.
    void anschlussdatenlesen(int16_t quelle) override;
    // The result page of the girder's view copy on the current output; the copy is removed.
    void anschlussansicht();

    int16_t anschlusstyp() const override { return f_.ktanschluss; }

    // Events.
    void AnschlussOption1_Click(int i) override;
    void Schraubenrichtungsoption_Click(int i) override;
    void SchraubOption_Click(int i) override;

    int16_t träger() const { return träger_; }
    // Column of the bolt size "M", and whether its size has a stress area.
    int größenspalte() const;
    bool größebekannt() const;

  private:
    void gitteranmelden();
    void datenbanklistefüllen();
    void typlayout();
    void skizze();
    void schnittskizze();
    void optionwählen(QRadioButton* option);
    void listewählen(QComboBox* liste, int16_t code);
    void seitefüllen(const project::Anschlusslesung& l, int16_t quelle);
    project::KtAnschluss dateiinhalt() const;
    std::filesystem::path datei(int16_t modus) const;
    void meldung(int16_t n);

    ZProjekt& f_;
    project::Projektzustand& z_;
    int16_t träger_ = 1;
};

}  // namespace torvel::duo
