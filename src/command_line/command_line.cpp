/*
 * Turns main()'s arguments into one CommandLine: an action, the text to print for help, version or
 * a refusal, and what to play or export. readCommandLine checks in a fixed order: parse errors,
 * help, version, stray positional arguments, the preset/soundscape clash, export-only options
 * without --export, then the export's file format, minutes and seed. It returns at the first
 * refusal, so each refusal carries one reason. Only --export turns the action to Export; otherwise
 * the console runs with whatever preset or soundscape was named.
 */
#include "command_line/command_line.h"

#include "export/soundscape_set_ups.h"
#include "presets/preset_table.h"

#include <QCommandLineParser>
#include <random>

namespace sylvane::command_line {
namespace {

const QString kProgram = QStringLiteral("sylvane-lite");
const QString kVersion = QStringLiteral("3.0");

// Builds a Refuse line whose text starts with the program's name, e.g. "sylvane-lite: --preset and
// --soundscape cannot be given together"; the preset, soundscape and request keep their defaults.
CommandLine refuse(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.text = (kProgram + ": " + why).toStdString();
    return line;
}

// Each help text is filled in when an Options is constructed, from the export limits and the
// preset captions, so --help shows the values in force at that moment.
struct Options {
    QCommandLineOption exportTo{QStringLiteral("export"),
                                QStringLiteral("Render the soundscape to FILE (.flac, .ogg or "
                                               ".wav) without opening a window, then end."),
                                QStringLiteral("FILE")};
    QCommandLineOption minutes{
        QStringLiteral("minutes"),
        QStringLiteral("Length of the export in minutes, %1 to %2 (default %3).")
            .arg(exporting::kFewestMinutes)
            .arg(exporting::kMostMinutes)
            .arg(exporting::kDefaultMinutes),
        QStringLiteral("N")};
    QCommandLineOption preset{QStringLiteral("preset"),
                              QStringLiteral("Play (or export) the preset NAME: %1.")
                                  .arg(QString::fromStdString(exporting::presetCaptions())),
                              QStringLiteral("NAME")};
    QCommandLineOption soundscape{QStringLiteral("soundscape"),
                                  QStringLiteral("Play (or export) the soundscape saved in FILE "
                                                 "(File > Save User Config)."),
                                  QStringLiteral("FILE.txt")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Start the export's random sounds from N, so the same "
                                           "soundscape and seed give the same file."),
                            QStringLiteral("N")};
    QCommandLineOption seamless{QStringLiteral("seamless"),
                                QStringLiteral("Make the export's end flow into its start, so a "
                                               "player that repeats it never clicks.")};
};

// Accepts only text that toInt reads as an int within lowest..highest inclusive; "0" against a
// lowest of 1, "abc", "2.5" and a number beyond int's range all give nullopt.
std::optional<int> wholeNumber(const QString& text, int lowest, int highest) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest) return std::nullopt;
    return value;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sylvane Lite, an ambient-sound generator: background sounds of nature, "
                       "random sounds over them, and presets."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({options.exportTo, options.minutes, options.preset, options.soundscape,
                       options.seed, options.seamless});
    // A parse failure, such as an unknown option or an option missing its value, is refused with
    // the parser's own error text.
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    // Help is tested before version and before every other check, so --help wins whatever else is
    // on the line.
    if (parser.isSet(help)) {
        CommandLine line;
        line.action = CommandLine::Action::Print;
        // The help names the program as it was started.
        line.text =
            parser.helpText()
                .replace(QStringLiteral("Usage: "), QStringLiteral("Usage: ") + kProgram + " ")
                .toStdString();
        return line;
    }
    if (parser.isSet(version)) {
        CommandLine line;
        line.action = CommandLine::Action::Print;
        line.text = (kProgram + " " + kVersion + "\n").toStdString();
        return line;
    }
    // Only the first stray argument is named in the refusal.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument \"%1\"; see --help")
                          .arg(parser.positionalArguments().first()));

    CommandLine line;
    if (parser.isSet(options.preset) && parser.isSet(options.soundscape))
        return refuse(QStringLiteral("--preset and --soundscape cannot be given together"));
    if (parser.isSet(options.preset)) {
        const QString name = parser.value(options.preset);
        const presets::PresetRow* preset = exporting::findPreset(name.toStdString());
        if (!preset)
            return refuse(QStringLiteral("there is no preset \"%1\"; the presets are %2")
                              .arg(name, QString::fromStdString(exporting::presetCaptions())));
        // The stored caption comes from the table row, not from the text typed after --preset.
        line.preset = std::string(preset->caption);
    }
    if (parser.isSet(options.soundscape))
        line.soundscape = std::filesystem::path(parser.value(options.soundscape).toStdString());

    const bool exporting = parser.isSet(options.exportTo);
    // Checked before any export setting is read, so "--seed 5" without --export is refused for
    // that reason rather than parsed.
    for (const auto* onlyForExport : {&options.minutes, &options.seed, &options.seamless})
        if (!exporting && parser.isSet(*onlyForExport))
            return refuse(QStringLiteral("--%1 is for an export; give --export FILE as well")
                              .arg(onlyForExport->names().first()));
    // Without --export the action stays RunConsole and the request keeps its defaults.
    if (!exporting) return line;

    line.action = CommandLine::Action::Export;
    exporting::ExportRequest& request = line.request;
    request.file = std::filesystem::path(parser.value(options.exportTo).toStdString());
    const auto format = exporting::formatOfExtension(request.file.extension().string());
    // A path with no file name, such as "out/", or an extension that formatOfExtension does not
    // know is refused here, before minutes or seed are looked at.
    if (request.file.filename().empty() || !format)
        return refuse(QStringLiteral("cannot tell the format of \"%1\": name it .flac, .ogg or "
                                     ".wav")
                          .arg(parser.value(options.exportTo)));
    request.format = *format;
    if (parser.isSet(options.minutes)) {
        const auto minutes = wholeNumber(parser.value(options.minutes), exporting::kFewestMinutes,
                                         exporting::kMostMinutes);
        if (!minutes)
            return refuse(QStringLiteral("--minutes must be a whole number from %1 to %2, not "
                                         "\"%3\"")
                              .arg(exporting::kFewestMinutes)
                              .arg(exporting::kMostMinutes)
                              .arg(parser.value(options.minutes)));
        request.minutes = *minutes;
    }
    if (parser.isSet(options.seed)) {
        bool ok = false;
        // Text that toULongLong cannot read as an unsigned 64-bit number leaves ok false and is
        // refused below.
        request.seed = parser.value(options.seed).toULongLong(&ok);
        if (!ok)
            return refuse(QStringLiteral("--seed must be a whole number from 0 to %1, not \"%2\"")
                              .arg(std::numeric_limits<std::uint64_t>::max())
                              .arg(parser.value(options.seed)));
    } else {
        // With no --seed a seed is drawn from std::random_device, whose result is an unsigned int;
        // runHeadlessExport prints it after a written export so the same file can be made again.
        request.seed = std::random_device{}();
    }
    // --seamless takes no value; its presence alone turns it on.
    request.seamless = parser.isSet(options.seamless);
    return line;
}

} // namespace sylvane::command_line
