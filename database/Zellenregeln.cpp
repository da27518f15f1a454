#include "database/Zellenregeln.h"

#include <cmath>

namespace torvel::database {

namespace {

bool ersteWertspalteEins(int gitter) {
    return gitter == blechgitter || gitter == katzrechnenEingabe2;
}

}  // namespace

Tastenziel pfeiltaste(int gitter, const Gitterform& form, Zelle aktuell, int taste,
                      bool caretAmAnfang, bool caretAmEnde) {
    Zelle ziel = aktuell;
    switch (taste) {
        case tasteRunter:
            if (aktuell.zeile + 1 < form.zeilen) ++ziel.zeile;
            return {true, ziel};
        case tasteHoch:
            if (aktuell.zeile > 1) --ziel.zeile;
            return {true, ziel};
        case tasteLinks: {
            if (!caretAmAnfang || aktuell.spalte == 0) return {};
            if (aktuell.spalte == 1 && ersteWertspalteEins(gitter)) return {};
            int spalte = aktuell.spalte - 1;
            if (form.verstecktSpalte(spalte)) --spalte;
            if (spalte < 0) return {};
            ziel.spalte = spalte;
            return {true, ziel};
        }
        case tasteRechts: {
            if (!caretAmEnde || aktuell.spalte >= form.spalten - 1) return {};
            int spalte = aktuell.spalte + 1;
            if (form.verstecktSpalte(spalte)) {
                // A hidden last column is never entered.
                if (spalte + 1 >= form.spalten) return {};
                ++spalte;
            }
            ziel.spalte = spalte;
            return {true, ziel};
        }
        default:
            return {};
    }
}

Weiterziel nächsteZelle(int gitter, const Gitterform& form, Zelle aktuell) {
    const int letzte = form.spalten - 1;
    int spalte = aktuell.spalte + 1;
    if (spalte <= letzte && form.verstecktSpalte(spalte)) ++spalte;
    if (spalte <= letzte) return {Zelle{aktuell.zeile, spalte}, {}};

    switch (gitter) {
        case katzgeometrie:
            return {std::nullopt, "Katzgewichte(1)"};
        case kopfträgermaße:
            return {std::nullopt, "KtRminmax(0)"};
        case hängekopfträgermaße:
            return {std::nullopt, "KtRminmax(2)"};
        case hprofilmaße:
            return {std::nullopt, "KtRminmax(4)"};
        default:
            break;
    }
    Zelle ziel{aktuell.zeile, letzte};
    if (gitter == blechgitter || gitter == katzrechnenEingabe2) ziel.spalte = 1;
    if (gitter == werkstoffgitter) ziel.spalte = 0;
    // The box never rests on a hidden column.
    if (form.verstecktSpalte(ziel.spalte) && ziel.spalte < letzte) ++ziel.spalte;
    if (ziel.zeile + 1 < form.zeilen) ++ziel.zeile;
    return {ziel, {}};
}

int16_t zellregel(int gitter, int spalte, int editor, float wert) {
    switch (gitter) {
        case blechgitter:
        case werkstoffgitter:
            return wert >= 1 ? 0 : 14;
        case katzgeometrie: {
            const bool negativErlaubt = spalte == 6 || (editor == 11 ? spalte == 7 : spalte == 8);
            return (wert >= 0 || negativErlaubt) ? 0 : 12;
        }
        case kopfträgermaße:
            if (spalte == 0) return wert != 0 ? 0 : 35;
            if (spalte == 2) return wert >= 0 ? 0 : 35;
            return wert > 0 ? 0 : 12;
        case 5:
        case 9:
        case 12:
        case anschlussmaße:
        case hängekopfträgermaße:
            return wert >= 0 ? 0 : 12;
        case hprofilmaße:
            if (spalte == 0) return wert != 0 ? 0 : 35;
            return wert >= 0 ? 0 : 12;
        case katzrechnenEingabe1:
            return (spalte == 3 || wert > 0) ? 0 : 14;
        case katzrechnenEingabe2:
            return wert >= 0 ? 0 : 14;
        default:
            return 0;
    }
}

float spannungsquerschnitt(float durchmesser) {
    switch (static_cast<int>(std::floor(durchmesser))) {
        case 12:
            return 84.3f;
        case 14:
            return 115;
        case 16:
            return 157;
        case 18:
            return 192;
        case 20:
            return 245;
        case 22:
            return 303;
        case 24:
            return 353;
        case 27:
            return 459;
        case 30:
            return 561;
        case 33:
            return 694;
        case 36:
            return 817;
        default:
            return 0;
    }
}

int schraubenspalte(bool zweiSpalten, bool richtungGezeigt) {
    return 2 + (zweiSpalten ? 1 : 0) - (richtungGezeigt ? 1 : 0);
}

}  // namespace torvel::database
