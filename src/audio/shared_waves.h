// Wave files loaded once per process: a second engine (the soundscape export renders with one of
// its own while the console plays) that loads a file an engine of the process already holds gets
// the same immutable buffer instead of a second copy, which would double the catalogue's hundred
// and more megabytes. A file is shared only while some engine still holds its buffer, and only
// while its size and time of change are those it had when loaded.
#pragma once

#include "audio/wave_loader.h"

namespace sylvane::audio {

// As loadWave, sharing as described above. Any thread; a lock guards the list of loaded files
// (never taken by the audio thread).
LoadedWave loadSharedWave(const std::filesystem::path& path, LoadAs loadAs);

} // namespace sylvane::audio
