// The two banks of random-sound rows on one place of the console. "1" and "2" switch the bank on
// show (only what is visible changes: both banks keep sounding), "Clear Random" switches every
// random sound off through its slider, and Timer53 keeps the bank-2 captions in the text colour of
// the bank-1 captions.
#pragma once

namespace sylvane {
class TimedConsole;
}

namespace sylvane::soundscape {

class RandomBanks {
  public:
    explicit RandomBanks(TimedConsole& console);

    // Command23 "1" shows bank 1, Command24 "2" bank 2: the other bank's button takes its place.
    void showBank(int bank);
    void clearRandom();  // Command2 "Clear Random"
    void followColour(); // tick of Timer53

  private:
    void setSliders(int bank, bool visible);
    void setCaptions(int bank, bool visible);

    TimedConsole& console_;
};

} // namespace sylvane::soundscape
