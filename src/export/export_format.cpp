/*
 * Keeps the single table of export formats and answers lookups on it: by enum value for a row's
 * caption, extension and libsndfile code, and by a file extension typed in any case. Each lookup
 * walks the same rows in order.
 */
#include "export/export_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sndfile.h>
#include <stdexcept>
#include <string>

namespace sylvane::exporting {
namespace {

// The row order is the order of the window's format list, whose index picks a row of
// exportFormats(), so the first row is the default choice.
const std::array kFormats = std::to_array<ExportFormatRow>({
    {ExportFormat::Flac, "FLAC", ".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
    {ExportFormat::OggVorbis, "Ogg Vorbis", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {ExportFormat::Wav, "WAV (16-bit)", ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
});

} // namespace

std::span<const ExportFormatRow> exportFormats() {
    return kFormats;
}

const ExportFormatRow& rowOf(ExportFormat format) {
    for (const auto& row : kFormats)
        if (row.format == format) return row;
    // Reached only if an enum value has no row here.
    throw std::logic_error("an export format without a row");
}

std::optional<ExportFormat> formatOfExtension(std::string_view extension) {
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // ".oga" has no row of its own, so it is matched before the loop; lowering first lets ".OGA"
    // match too.
    if (lower == ".oga") return ExportFormat::OggVorbis;
    for (const auto& row : kFormats)
        if (row.extension == lower) return row.format;
    return std::nullopt;
}

} // namespace sylvane::exporting
