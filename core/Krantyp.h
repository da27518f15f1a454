#pragma once
// The crane's form. The two project programs number their forms apart and store the number
// (the double-girder program 1 to 4, the single-girder program 0 to 2); a number becomes a
// Krantyp where it is read and turns back where it is written.
#include <cstdint>

namespace torvel::core {

// moc reads the headers a window includes but not enumerators with umlauts; the name is all
// it needs.
#ifdef Q_MOC_RUN
enum class Krantyp : int8_t;
#else
enum class Krantyp : int8_t {
    keiner,                     // no base data yet, or a number of no form
    zweiträger,                 // double girder on four wheels
    zweiträgerAchtrad,          // double girder on eight wheels
    zweiträgerHängekran,        // double-girder suspension crane
    zweiträgerKopfträgerUnten,  // double girder whose end carriages lie under the girders
    einträgerUntergurtkatze,    // single girder, trolley on the lower flange
    einträgerWinkelkatze,       // single girder, angle trolley
    einträgerHängekran,         // single-girder suspension crane
};
#endif

// The double-girder program's number; any other than 1 to 4 is keiner.
Krantyp zweiträgerkrantyp(int nummer);
// The single-girder program's number; any other than 0 to 2 is keiner.
Krantyp einträgerkrantyp(int nummer);
// The number the form's program stores; keiner gives 0.
int16_t krantypnummer(Krantyp typ);

// A suspension crane of either program: it hangs from its runway.
bool hängekran(Krantyp typ);
// A double girder whose trolley runs on the girders' lower flanges (the suspension trolleys'
// records): the suspension crane and the crane with its end carriages under the girders.
bool mitHängekatze(Krantyp typ);
// A double girder whose trolley runs on rails on top of the girders.
bool mitObenlaufkatze(Krantyp typ);
// A double girder standing on four wheels on its runway, neither on eight nor hanging: its
// wheel tables leave the columns of wheels 5 to 8 out.
bool vierradstehend(Krantyp typ);

}  // namespace torvel::core
