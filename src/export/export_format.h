// The kinds of file a soundscape is exported to: FLAC, Ogg Vorbis and 16-bit WAV, with the names
// the user chooses them by (in the export window and on the command line) and their extensions.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sylvane::exporting {

enum class ExportFormat { Flac, OggVorbis, Wav };

struct ExportFormatRow {
    ExportFormat format;
    std::string_view caption;   // as the export window lists it
    std::string_view extension; // with its dot; also what the command line knows it by
    int sndfileFormat;          // libsndfile's major and minor format
};

std::span<const ExportFormatRow> exportFormats();
const ExportFormatRow& rowOf(ExportFormat format);
// The format a file name's extension names (".flac", ".ogg", ".oga", ".wav", any case).
std::optional<ExportFormat> formatOfExtension(std::string_view extension);

} // namespace sylvane::exporting
