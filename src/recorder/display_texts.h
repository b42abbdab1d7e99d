// The texts the recorder window shows: the size display, built from the capture device's length
// reply, and the elapsed recording time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sylvane::recorder {

// "MBytes : ", a blank where a sign would stand, the length in megabytes (bytes / 1 000 000)
// written with "." and without trailing zeros, CR LF, "Channels : 2 (stereo)", CR LF. A reply
// that does not start with a digit counts as 0 bytes, as when no device could be opened.
std::string sizeDisplayText(std::string_view lengthReply);

// "hh:mm:ss" of the time passed; whole days are dropped, so the hours run from 00 to 23.
std::string elapsedText(std::int64_t elapsedMs);

} // namespace sylvane::recorder
