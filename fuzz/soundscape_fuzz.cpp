// Arbitrary bytes as a soundscape file the user loads with File > "Load User Config" on a started
// headless program, the file dialog answering with the fuzzed file. A file the program refuses
// (told in a message) leaves every control, timer and sound as it was; a file it takes is saved
// with File > "Save User Config" and loaded again, which must leave the program exactly as the
// first load did.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "soundscape_files/soundscape_files.h"
#include "support/captured_stderr.h"
#include "support/console_state.h"
#include "support/program_fixture.h"
#include "support/temporary_folder.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace sylvane;
using soundscape_files::SoundscapeFiles;

struct Rig {
    testing::ProgramFixture fixture;
    testing::TemporaryFolder folder;
    Rig() { fixture.startFully(); }

    // Chooses a File menu entry with the file dialog answering path; whether a message came up.
    bool choose(const char* entry, const std::filesystem::path& path) {
        fixture.dialogs.chosenFile = path;
        fixture.dialogs.shown.clear();
        // Kept requests would grow with every input, and libFuzzer then looks for leaks each time.
        fixture.dialogs.fileRequests.clear();
        fixture.console().findMenu(entry)->userClick();
        return !fixture.dialogs.shown.empty();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& r = fuzz::madeOnce<Rig>();
    const auto fuzzed = r.folder.path() / "fuzzed.txt";
    const auto saved = r.folder.path() / "saved.txt";
    fuzz::writeInput(fuzzed, data, size);

    testing::CapturedStderr quiet;
    const auto before = testing::stateOf(r.fixture);
    if (r.choose("lo", fuzzed)) {
        const auto& told = r.fixture.dialogs.shown.front();
        fuzz::require(told.title == SoundscapeFiles::kLoadTitle,
                      "a load told something else: " + told.text);
        fuzz::requireSame(before, testing::stateOf(r.fixture),
                          "a refused soundscape file changed the program");
        return 0;
    }
    const auto loaded = testing::stateOf(r.fixture);
    if (r.choose("Save", saved))
        fuzz::require(false, "the loaded soundscape was not saved: " +
                                 r.fixture.dialogs.shown.front().text);
    if (r.choose("lo", saved))
        fuzz::require(false,
                      "the saved soundscape was refused: " + r.fixture.dialogs.shown.front().text);
    fuzz::requireSame(loaded, testing::stateOf(r.fixture),
                      "the saved soundscape loaded back differently");
    return 0;
}
