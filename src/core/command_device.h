// The seam to a device driven by text commands, one command per call, such as the capture device
// the recorder records with ("record capture", "status capture length"). A command that has a
// reply returns it as text of at most 255 characters; any other returns an empty text, as does a
// command the device does not understand.
#pragma once

#include <string>
#include <string_view>

namespace sylvane {

class CommandDevice {
  public:
    virtual ~CommandDevice() = default;
    virtual std::string send(std::string_view command) = 0;
    // Why the last command that failed did, for a message; empty when none has or the device
    // does not say.
    virtual std::string lastError() const { return {}; }
};

} // namespace sylvane
