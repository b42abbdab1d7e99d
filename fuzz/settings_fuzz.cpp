// Arbitrary bytes as the settings file, read and applied on a started headless program. A file the
// reader refuses leaves every control, timer and sound as it was; a file it takes is written back
// and read again, which must leave the program exactly as the first read did.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "settings/settings_file.h"
#include "support/captured_stderr.h"
#include "support/console_state.h"
#include "support/program_fixture.h"
#include "support/temporary_folder.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace sylvane;

struct Rig {
    testing::ProgramFixture fixture;
    testing::TemporaryFolder folder;
    Rig() { fixture.startFully(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& r = fuzz::madeOnce<Rig>();
    const auto path = r.folder.path() / "settings.txt";
    fuzz::writeInput(path, data, size);

    settings::SettingsFile file(r.fixture.console(), path);
    const auto before = testing::stateOf(r.fixture);
    testing::CapturedStderr errors;
    file.readAndApply();
    const bool refused = errors.text().find("are ignored") != std::string::npos;
    const auto after = testing::stateOf(r.fixture);
    if (refused) {
        fuzz::requireSame(before, after, "a refused settings file changed the program");
        return 0;
    }
    fuzz::require(errors.text().empty(),
                  "a settings file was taken with a warning: " + errors.text());
    fuzz::require(file.write(), "the settings could not be written back");
    file.readAndApply();
    fuzz::require(errors.text().empty(), "the written settings were refused: " + errors.text());
    fuzz::requireSame(after, testing::stateOf(r.fixture),
                      "the written settings read back differently");
    return 0;
}
