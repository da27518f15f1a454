#pragma once
// What the page windows of a project program (base data, drives, wheels, report) use of the
// main window that opened them. TorvelDuo's and TorvelSolo's main windows implement it, so
// every call a page makes on its caller is checked by the compiler.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "common/Fenster.h"
#include "common/Pufferskizzen.h"
#include "core/Krantyp.h"
#include "project/files/Krandatenfolge.h"
#include "project/pages/Tastenreihe.h"
#include "project/report/Anschlusszeichnungen.h"

class QWidget;

namespace torvel::sectioncalc {
struct Kastenquerschnitt;
struct Zweizellerquerschnitt;
}  // namespace torvel::sectioncalc

namespace torvel::project {

// The main window's public state that pages read and write.
struct Projektzustand {
    core::Krantyp krantyp = core::Krantyp::keiner;  // keiner: no base data yet
    float span = 0;
    float tragfähigkeit = 0;
    // Set by the base-data accept: the digit of the P class (kept while the class is bare), kQ,
    // the average crane travel path [m] and the working cycles in thousands.
    int16_t pklasse = 0;
    float kqwert = 0;
    float kranweg0 = 0;
    float csumme = 0;
    bool hallenbetrieb = true;
    bool V2025 = true;
    int16_t tastenindex = -1;
    bool change = false;
    bool einleszustand = true;
    bool noentry = false;
    bool mausclick = false;
    // What the crane type switches on the crane-data page: its check box "asymm" offered, and
    // its H correction input shown (nothing hides that again).
    bool AsymKtsichtbar = true;
    bool Hkorrektursichtbar = false;

    std::string bearbeiter;
    std::string projektname;
    std::string oberflächensprache = "D";
    std::string printersprache = "D";

    std::filesystem::path path00, path0, pathtext, pathben, TMPPATH, pathpj, pathdb, pathakt,
        pathopt;
    // Database folders the pages look records up in.
    std::filesystem::path pathdbZk, pathdbZHKk;
};

class Hauptfenster : public common::Fragefenster {
  public:
    virtual ~Hauptfenster() = default;

    virtual Projektzustand& zustand() = 0;
    // The window itself: its name picks the language and message files of the pages,
    // its caption and width are copied by them.
    virtual QWidget* fenster() = 0;
    virtual std::string fenstername() const = 0;

    // Tab switch asked for by a page window's own tab row.
    virtual void tastenreihe_Click(int16_t indexclick) = 0;
    // The main window's tab row, which the page windows' rows repeat.
    virtual std::span<const Tastenplatz> tastenplätze() const = 0;
    // Sets entry cindex of the status vector (True when fall is not 0) and rewrites it.
    virtual void fertigvektorout(int16_t cindex, int16_t fall) = 0;
    // Trolleys named by the crane data; no crane data: none.
    virtual Katzenwahl suchekatze() = 0;
    // The crane-data page's check box "asymm" hidden; a window that has the box unticks it too.
    virtual void AsymKtverbergen() { zustand().AsymKtsichtbar = false; }
    // The crane-data page's H correction input shown.
    virtual void Hkorrekturzeigen() { zustand().Hkorrektursichtbar = true; }
    // Shows the page's tab button again and hides the marker after accept or discard.
    virtual void seiteabgeschlossen(int16_t tab) = 0;
    // The connection drawings; none in a window without connection pages.
    virtual Anschlusszeichnungen* anschlusszeichnungen() { return nullptr; }
    // A page or report window closed by the user with every question answered yes ends the
    // program; a main window that holds a lock and work folder ends through its own end.
    virtual void programmende() { std::exit(0); }
    // Caption of the edition of EN 13001-3-1 in force, as the main window shows it.
    virtual std::string normversiontext() {
        return zustand().V2025 ? "EN 13001-3-1 : 2025" : "EN 13001-3-1 : 2012 +A2 : 2018";
    }

    // The force-travel sketch of buffer characteristic fall (1 A, 2 B, 3 C) with its top left
    // at (x, y) on the current output object.
    virtual void zeichnepuffer0(int16_t fall, float x, float y) {
        common::zeichnepuffer0(fall, x, y);
    }

    // Scaled girder sections on the current output object, for the report and the
    // optimisation page: a box from its top cy0 (out: the top flange's top edge, cy1 below the
    // drawing), a two-cell box from cy0. A main window without these drawings draws nothing.
    virtual void zeichnequerschnitt0(sectioncalc::Kastenquerschnitt& q, float& cy0, float& cy1) {
        (void)q, (void)cy0, (void)cy1;
    }
    virtual void zeichnequerschnitt01(sectioncalc::Zweizellerquerschnitt& q, float cy0,
                                      float& cy1) {
        (void)q, (void)cy0, (void)cy1;
    }
};

}  // namespace torvel::project
