// What a start of the program asks of the console (--preset NAME or --soundscape FILE.txt), given
// to the console once its engine is ready and the resume pass has brought the last session back,
// so the request is what is heard, not the session it follows. A soundscape file that cannot be
// loaded is told as File > "Load User Config" tells it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sylvane {
class Dialogs;
class Program;
class Timer;
class TimerQueue;
} // namespace sylvane

namespace sylvane::command_line {

struct ConsoleRequest {
    std::optional<std::string> preset; // a caption of the preset table
    std::optional<std::filesystem::path> soundscape;
    bool empty() const { return !preset && !soundscape; }
};

class ConsoleRequests {
  public:
    // How often a waiting request looks whether the console is ready for it.
    static constexpr int kLookInterval = 100; // milliseconds

    ConsoleRequests(Program& program, TimerQueue& timers, Dialogs& dialogs);

    // Applied at once when the console is ready, else as soon as it is; requests apply in order.
    void request(ConsoleRequest request);

  private:
    bool consoleReady();
    void applyWaiting();

    Program& program_;
    Dialogs& dialogs_;
    Timer& look_;
    std::vector<ConsoleRequest> waiting_;
};

} // namespace sylvane::command_line
