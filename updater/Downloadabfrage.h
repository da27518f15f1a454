#pragma once
// Polling of one download by the window's 100 ms timers: tick, completion and cycle
// counters against the control's status.

namespace torvel::updater {

class Downloadabfrage {
  public:
    enum class Art { Liste, Archiv };
    enum class Ergebnis { Läuft, Fertig, Fehlgeschlagen };

    explicit Downloadabfrage(Art art) : art_(art) {}

    // One tick with the control's status (0 running, 1 or 2 failed, 3 finished).
    // After Fertig or Fehlgeschlagen the counters are back at 0.
    Ergebnis tick(int status);
    void zurücksetzen() { ticks_ = fertig_ = zyklen_ = 0; }

    int ticks() const { return ticks_; }
    int zyklen() const { return zyklen_; }

  private:
    Ergebnis ende(Ergebnis e) {
        zurücksetzen();
        return e;
    }

    Art art_;
    int ticks_ = 0;
    int fertig_ = 0;
    int zyklen_ = 0;
};

}  // namespace torvel::updater
