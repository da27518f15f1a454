#pragma once
// The connection page "Quanschl" of TorvelSolo, a frame of the main window: how the girder is
// joined to the end carriage (bolted A, B, C, laid out by direction for crossing end carriages
// and suspension cranes, or welded D), filled from the project's KtAnschluss or a database
// record, checked on accept and view, stored in KtAnschluss and viewed as the connection sheet.
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Fenster.h"
#include "core/Querschnittscode.h"
#include "project/pages/Anschlussseitenbasis.h"
#include "solo/pages/Anschlusstyp.h"

namespace torvel::project {
struct Anschlusslesung;
struct KtAnschluss;
}  // namespace torvel::project

namespace torvel::solo {

class EProjekt;

class Anschlussseite : public project::Anschlussseitenbasis, public common::Infofenster {
  public:
    explicit Anschlussseite(EProjekt& fenster);
    ~Anschlussseite() override;

    // Tab 52 of the button row.
    void starten() override { anschlussstart(); }
    // A cell still being edited ends first, as leaving it does; the page then as its base.
    bool übernehmen() override;
    void ansicht() override;

    void anschlussstart();
    // Modus 1: the record chosen in Anschlusscombo; 2: the project's KtAnschluss.
    void anschlussdatenlesen(int16_t modus) override;
    // Ziel 0 writes KtAnschluss and empties the page, 1 the view copy KtAnschluss0; false
    // after message 102, the old file and the page kept.
    bool anschlussschreiben(int16_t ziel) override;

    int16_t anschlusstyp() const override { return ktanschluss; }

    // Events.
    void AnschlussOption1_Click(int i) override;
    void Schraubenrichtungsoption_Click(int i) override;
    void SchraubOption_Click(int i) override;

    // The main window's connection type of the end carriage and section type of the girder,
    // found again on every entry.
    int16_t ktanschluss = 1;
    core::Querschnittscode qtyp;

  private:
    // Messages 21 and 31 as this program words them.
    void befundmelden(const project::Anschlussbefund& b) override;
    void gitteranmelden();
    void datenbanklistefüllen();
    void typlayout();
    void maßkopfsetzen(int16_t variante);
    void ansichtskizze(int16_t richtung);
    void schnittskizze(int16_t variante, bool gewinde);
    void seitefüllen(const project::Anschlusslesung& l, int16_t modus);
    project::KtAnschluss dateiinhalt() const;
    Anschlussfenster fenster() const;

    EProjekt& f_;
};

}  // namespace torvel::solo
