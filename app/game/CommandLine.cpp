/*
 * Turns the program's arguments into a CommandLine and builds the help text, both from one table
 * of options. ParseCommandLine splits each argument into a name and a value, looks the name up
 * with Find and calls the entry's apply function, which writes the matching field. Values with a
 * format of their own go through the Parse helpers, which throw an ArgumentException that names
 * the option and quotes the text. Usage walks the same table, so an entry added there is both
 * accepted and listed.
 */
#include "app/game/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/game/Product.h"
#include "engine/core/Exceptions.h"
#include "engine/rpc/RpcAddress.h"
#include "engine/serialization/EnumNames.h"

namespace app {
namespace {

// Reads the text as a decimal int64 with no regard to the locale. Leading spaces and a plus sign
// are refused, since from_chars takes neither.
std::int64_t ParseCount(const std::string& option, const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit: "12x" gives 12 without an error,
    // and only the test of the end pointer rejects it. An empty text and a number beyond int64
    // come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw engine::ArgumentException("Option " + option + " needs a whole number of 0 or more, got '" +
                                        text + "'");
    }
    return value;
}

double ParseSeconds(const std::string& option, const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf". A NaN fails every comparison, so the negated test
    // catches it where value < 0 would let it through; infinity passes that test and needs its
    // own.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || std::isinf(value)) {
        throw engine::ArgumentException("Option " + option +
                                        " needs a number of seconds of 0 or more, got '" + text + "'");
    }
    return value;
}

// "WxH" with both sides from 1 to 16384.
std::pair<int, int> ParseSize(const std::string& option, const std::string& text) {
    // For "1080x1920" the x is at index 4: the width is read from the four characters before it
    // and the height from index 5 on.
    const std::size_t x = text.find('x');
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    bool ok = x != std::string::npos;
    // The pointers below are built from x, so they may be formed only once an x was found.
    if (ok) {
        auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + x, width);
        auto [heightEnd, heightError] = std::from_chars(text.data() + x + 1, end, height);
        // Each number must fill its whole side. "10x20x30" is refused because the height stops at
        // the second x, and "10x" because an empty side is an error.
        ok = widthError == std::errc() && widthEnd == text.data() + x && heightError == std::errc() &&
             heightEnd == end && width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
    }
    if (!ok)
        throw engine::ArgumentException("Option " + option + " needs a size WxH (1 to 16384 each), got '" +
                                        text + "'");
    return {width, height};
}

// "MODE:WAVE": a level mode by its name (not None) and a global wave index of 0 or more.
BattleStart ParseBattle(const std::string& option, const std::string& text) {
    const std::size_t colon = text.find(':');
    // Without a colon the position is npos and the name is the whole text. It may then match a
    // mode, but the wave stays -1 and the check below refuses it.
    const std::string_view name = std::string_view(text).substr(0, colon);
    std::optional<game::LevelMode> mode;
    // Names and values are two parallel lists: the value at index i belongs to the name at index
    // i. The match is exact, including case.
    for (std::size_t i = 0; i < engine::EnumMemberNames<game::LevelMode>().size(); ++i) {
        if (engine::EnumMemberNames<game::LevelMode>()[i] == name)
            mode = engine::EnumValues<game::LevelMode>()[i];
    }
    // -1 stands for a wave that is missing or malformed.
    std::int64_t wave = -1;
    if (colon != std::string::npos) {
        const char* begin = text.data() + colon + 1;
        const char* end = text.data() + text.size();
        auto [last, error] = std::from_chars(begin, end, wave);
        // A partial read such as "3x" has already stored 3, so the value is set back to -1 to be
        // refused with the rest.
        if (error != std::errc() || last != end || begin == end) wave = -1;
    }
    // The wave is read as 64 bits and compared with INT32_MAX before it is narrowed:
    // "Main:2147483648" is refused here instead of wrapping in the cast below.
    if (!mode || *mode == game::LevelMode::None || wave < 0 || wave > INT32_MAX) {
        std::string modes;
        for (std::string_view member : engine::EnumMemberNames<game::LevelMode>()) {
            // None is refused above, so the message does not offer it.
            if (member == "None") continue;
            modes += (modes.empty() ? "" : ", ") + std::string(member);
        }
        throw engine::ArgumentException("Option " + option + " needs MODE:WAVE (MODE one of " + modes +
                                        ", WAVE a wave index of 0 or more), got '" + text + "'");
    }
    return BattleStart{*mode, static_cast<std::int32_t>(wave)};
}

// One row of the table. The views refer to string literals, which live as long as the program. An
// empty argument makes the option a switch, which ParseCommandLine refuses a value for.
struct Option {
    std::string_view name;
    // Empty for a switch.
    std::string_view argument;
    // Only shown by Usage, which leaves the line out when this is empty. Changing it does not
    // change what the program does without the option.
    std::string_view defaultValue;
    std::string_view meaning;
    // Gets the option's name for use in error messages, and the value, which is empty for a switch
    // and never empty otherwise.
    std::function<void(CommandLine&, const std::string& option, const std::string& value)> apply;
};

// The table is built on the first call and stays unchanged until the program ends, so the pointers
// that Find returns into it remain valid. Its order is the order of the help text.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--headless", "", "a window",
         "Run without a window, sound or display. Without --frames, --seconds or --script it runs at the "
         "target frame rate until stopped (Ctrl-C, SIGTERM); with one it runs as fast as it can, each frame "
         "waiting for the loads it started, so that a run takes the same frames on any machine; its clocks "
         "follow the frames, so the times it logs and saves run ahead of the wall clock (a scripted run "
         "with --server and neither limit keeps to the frame rate: the server answers in real time).",
         [](CommandLine& l, const std::string&, const std::string&) { l.headless = true; }},
        {"--data", "DIR", "$XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>",
         "The folder of saves, preferences, \"LogFile\" and \"AnalyticsEvents.jsonl\"; made when missing.",
         [](CommandLine& l, const std::string&, const std::string& v) { l.dataFolder = v; }},
        {"--content", "DIR", "the content pack installed with the program",
         "The content pack to read. Nothing is written into it.",
         [](CommandLine& l, const std::string&, const std::string& v) { l.contentFolder = v; }},
        {"--frames", "N", "no limit", "End after N frames.",
         [](CommandLine& l, const std::string& o, const std::string& v) { l.frames = ParseCount(o, v); }},
        {"--seconds", "S", "no limit",
         "End after S seconds of game time: S divided by the frame time (1/60 s) frames, in a window as "
         "headless.",
         [](CommandLine& l, const std::string& o, const std::string& v) { l.seconds = ParseSeconds(o, v); }},
        {"--script", "FILE", "none", "Play the input script FILE (taps, drags, waits, checks), then end.",
         [](CommandLine& l, const std::string&, const std::string& v) { l.script = v; }},
        {"--server", "HOST:PORT", "the shipped setting (off)", "Talk to the game server at HOST:PORT.",
         [](CommandLine& l, const std::string& o, const std::string& v) {
             // The address is parsed here only to refuse a bad one at once; the field keeps the
             // text.
             if (!engine::RpcAddress::Parse(v))
                 throw engine::ArgumentException("Option " + o + " needs HOST:PORT, got '" + v + "'");
             l.server = v;
         }},
        {"--screenshot", "FILE", "none",
         "Write the last frame drawn as a PNG image to FILE. Headless, the run is drawn offscreen with "
         "OpenGL (EGL).",
         [](CommandLine& l, const std::string&, const std::string& v) { l.screenshot = v; }},
        {"--screenshots", "DIR", "the folder of --screenshot's FILE, else the working folder",
         "Where the screenshot steps of an input script (screenshot NAME) write NAME.png, and beside it "
         "NAME.json: the screen areas the UI covers and the main camera's clear colour; the folder must "
         "exist. Headless, such a script's run is drawn offscreen as with --screenshot.",
         [](CommandLine& l, const std::string&, const std::string& v) { l.screenshotFolder = v; }},
        {"--size", "WxH", "1080x1920 headless, the display's choice in a window",
         "The size in pixels of the offscreen picture, or of the window.",
         [](CommandLine& l, const std::string& o, const std::string& v) { l.size = ParseSize(o, v); }},
        {"--scene", "NAME", "the boot flow, from the scene Preload",
         "Start in the content scene NAME instead of the boot flow.",
         [](CommandLine& l, const std::string&, const std::string& v) { l.scene = v; }},
        {"--battle", "MODE:WAVE", "the meta scene after sign-in",
         "Development: after the boot flow, start a run of the level mode MODE (Main, BossRush, ...) at "
         "the global wave index WAVE (0 is the first wave of the first chapter) instead of the meta scene.",
         [](CommandLine& l, const std::string& o, const std::string& v) { l.battle = ParseBattle(o, v); }},
        {"--seed", "N", "an unpredictable seed",
         "Seed every random generator of the game with N (0 or more), so that a headless battle replays "
         "exactly.",
         [](CommandLine& l, const std::string& o, const std::string& v) {
             // ParseCount has refused negative numbers, so the cast cannot wrap. The largest seed
             // is therefore the int64 maximum, not the uint64 one.
             l.seed = static_cast<std::uint64_t>(ParseCount(o, v));
         }},
        {"--clock-ahead", "S", "the device's clock",
         "Development: a scripted or limited headless run's wall clock starts S seconds (0 or more) ahead "
         "of the device's, as if the device had been left that long since the last start.",
         [](CommandLine& l, const std::string& o, const std::string& v) {
             l.clockAheadSeconds = static_cast<std::uint64_t>(ParseCount(o, v));
         }},
        {"--verbose", "", "off", "Also log the debug lines: modules made, services started.",
         [](CommandLine& l, const std::string&, const std::string&) { l.verbose = true; }},
        {"--version", "", "", "Print the version and the kind of build, then end.",
         [](CommandLine& l, const std::string&, const std::string&) { l.version = true; }},
        {"--help", "", "", "Print this text, then end (also -h).",
         [](CommandLine& l, const std::string&, const std::string&) { l.help = true; }},
    };
    return options;
}

// Compares whole names, so abbreviations are not accepted. Returns null for an unknown name.
const Option* Find(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const Option& option : Options()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

// Arguments are applied from left to right, so a repeated option keeps its last value. The first
// bad argument throws and no CommandLine is returned.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind with position 0 tests the prefix only. "--size=800x600" has its '=' at index 6,
        // giving the name "--size" and the value "800x600". The first '=' splits, so a value may
        // contain more of them. Without one, equals is npos and the name is the whole argument.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const Option* option = Find(name);
        if (option == nullptr) {
            if (arg.empty() || arg[0] != '-')
                throw engine::ArgumentException("Unexpected argument '" + arg + "'");
            throw engine::ArgumentException("Unknown option " + name);
        }
        std::string value;
        if (option->argument.empty()) {
            if (equals != std::string::npos)
                throw engine::ArgumentException("Option " + name + " takes no value");
        } else {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value whatever it looks like, and the
                // increment keeps the loop from reading it as an option. "--frames -5" thus
                // reaches ParseCount, which reports the bad number.
                value = args[++i];
            } else {
                throw engine::ArgumentException("Option " + name + " needs a value");
            }
            // Covers both "--data=" and an empty argument after the name.
            if (value.empty())
                throw engine::ArgumentException("Option " + name + " needs a value, got an empty one");
        }
        option->apply(line, name, value);
    }
    return line;
}

// The text ends with a newline, as main writes it with fputs, which adds none.
std::string Usage() {
    std::string text = "usage: game [OPTION]...\n";
    text += "Runs " + std::string(Product::Name()) +
            ", in a window or headless.\n\nOptions (--option VALUE or --option=VALUE):\n";
    for (const Option& option : Options()) {
        std::string head = "  " + std::string(option.name);
        if (!option.argument.empty()) head += " " + std::string(option.argument);
        text += head + "\n      " + std::string(option.meaning) + "\n";
        if (!option.defaultValue.empty())
            text += "      Default: " + std::string(option.defaultValue) + ".\n";
    }
    // Explains the <folder> placeholder that the default of --data uses, as the table holds fixed
    // text only.
    text += "\n<folder> is \"" + std::string(Product::Folder()) + "\".\n";
    // The numbers repeat the values of ExitStatus by hand, so a change there needs one here.
    text +=
        "The data folder also holds the log: \"LogFile\" for this run and \"LogFile.old\" for the one "
        "before;\n"
        "the same lines go to standard error.\n"
        "\nExit status:\n"
        "  0  the run ended as asked (limit reached, window closed, Ctrl-C or SIGTERM)\n"
        "  1  it failed at run time (the start, a script step, the data folder)\n"
        "  2  a wrong command line or an unreadable script\n";
    return text;
}

std::string VersionLine() {
    return std::string(Product::Name()) + " " + std::string(Product::Version()) +
           (Product::DevelopmentBuild() ? " (development build)" : " (distribution build)") + "\n";
}

}  // namespace app
