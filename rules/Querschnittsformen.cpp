/*
 * Answers, from the section code alone, which family offers a form, where the family's rules lie,
 * how many material lists the form has and which dependency rule it starts with. Nothing is
 * stored, and where several tests stand in a row the first match decides, so their order is part
 * of the result.
 */
#include "rules/Querschnittsformen.h"

#include "core/Querschnittscode.h"

namespace torvel::rules {

const char* regelordner(Familie familie) {
    switch (familie) {
        case Familie::Eintr:
            return "RegelnET";
        case Familie::Zweitr:
            return "RegelnZT";
        case Familie::Wkatz:
            return "RegelnWK";
    }
    return "RegelnET";
}

bool angeboten(Familie familie, core::Querschnittscode q) {
    switch (familie) {
        case Familie::Eintr:
            return core::bisUntergurtbandende(q);
        case Familie::Zweitr:
            return core::obenlaufkasten(q) || core::hProfilObergurt(q);
        case Familie::Wkatz:
            // The plain boxes and every code from the rolled top chords up to the angle
            // trolley's H-profile forms.
            return core::grundkasten(q) ||
                   (core::überGewalztemHProfil(q) &&
                    (!core::abWinkelkatzHProfil(q) || core::winkelkatzHProfil(q)));
    }
    // Reached for a value outside the three families, which offers nothing.
    return false;
}

int letztewstliste(core::Querschnittscode q) {
    if (core::untergurtkastenOderKeiner(q)) return 1;
    if (core::mitHProfil(q)) return 4;
    if (core::grundkasten(q) || core::winkelkatzblechgurt(q) || core::winkelkatzzweisteg(q))
        return 3;
    return 2;
}

std::string vorgabeabhängigkeitsregel(core::Querschnittscode q) {
    if (core::untergurtkastenOderKeiner(q)) return "AS=BU-100-2*TS";
    if (core::zweistegig(q)) return "AS=BU-80";
    if (core::abWinkelkatzträgern(q)) return "AS=BU-50-TS2";
    // Codes 31 to 39 take the top flange width BO as base; code 35 gives "AS=BO-50-2*TS".
    if (q.wert() > 30 && q.wert() < 40) return "AS=BO-50-2*TS";
    return "AS=BU-50-2*TS1";
}

}  // namespace torvel::rules
