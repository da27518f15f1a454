#pragma once
// What the frame analysis and the wheel-load engine take from the chapter data of the
// static strength chapter. The fatigue chapter builds its frame input the same way.
#include "duo/compute/radlastenberechnen/Radlastenberechnen.h"
#include "duo/compute/rahmen/Rahmen.h"
#include "duo/compute/statik/Statik.h"
#include "duo/report/statik/Kranradstatik.h"

namespace torvel::duo::statik {

// The frame input from the chapter data as statikdatenlesen leaves them (connection type
// already applied). ohnewind: no wind loads; the fatigue chapter always passes true, the
// static chapter the base data's hall flag.
rahmen::Rahmenargumente rahmeneingaben(const Statikdaten& d, bool ohnewind);

// The wheel-load input from the same data: the trolleys stand in their position sets 1 (case
// 1) and 2 (case 2); the end carriage's width is the record's.
Radlasteingabe radlasteingabe(const Statikdaten& d);

// The crane-wheel proof's input from the same data and the frame's tables; modus 0 computes
// and prints, 1 only computes (the fatigue chapter).
Kranradstatikeingaben kranradeingaben(const Statikdaten& d, const rahmen::Rahmentabellen& t,
                                      int16_t modus);

}  // namespace torvel::duo::statik
