#include "app/game/CommandLine.h"

#include <charconv>
#include <cmath>

#include "engine/core/Exceptions.h"

namespace app {
namespace {

std::string TakeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw engine::ArgumentException("Option " + args[i] + " needs a value");
    return args[++i];
}

std::int64_t ParseCount(const std::string& option, const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw engine::ArgumentException("Option " + option + " needs a whole number of 0 or more, got '" +
                                        text + "'");
    }
    return value;
}

double ParseSeconds(const std::string& option, const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || std::isinf(value)) {
        throw engine::ArgumentException("Option " + option +
                                        " needs a number of seconds of 0 or more, got '" + text + "'");
    }
    return value;
}

// "WxH" with both sides from 1 to 16384.
std::pair<int, int> ParseSize(const std::string& option, const std::string& text) {
    const std::size_t x = text.find('x');
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    bool ok = x != std::string::npos;
    if (ok) {
        auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + x, width);
        auto [heightEnd, heightError] = std::from_chars(text.data() + x + 1, end, height);
        ok = widthError == std::errc() && widthEnd == text.data() + x && heightError == std::errc() &&
             heightEnd == end && width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
    }
    if (!ok)
        throw engine::ArgumentException("Option " + option + " needs a size WxH (1 to 16384 each), got '" +
                                        text + "'");
    return {width, height};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            line.headless = true;
        } else if (a == "--data") {
            line.dataFolder = TakeValue(args, i);
        } else if (a == "--content") {
            line.contentFolder = TakeValue(args, i);
        } else if (a == "--frames") {
            line.frames = ParseCount(a, TakeValue(args, i));
        } else if (a == "--seconds") {
            line.seconds = ParseSeconds(a, TakeValue(args, i));
        } else if (a == "--script") {
            line.script = TakeValue(args, i);
        } else if (a == "--server") {
            line.server = TakeValue(args, i);
        } else if (a == "--screenshot") {
            line.screenshot = TakeValue(args, i);
        } else if (a == "--size") {
            line.size = ParseSize(a, TakeValue(args, i));
        } else if (a == "--scene") {
            line.scene = TakeValue(args, i);
        } else if (a == "--help" || a == "-h") {
            line.help = true;
        } else {
            throw engine::ArgumentException("Unknown option " + a);
        }
    }
    return line;
}

std::string Usage() {
    return "usage: game [--headless] [--data DIR] [--content DIR] [--frames N | --seconds S]\n"
           "            [--script FILE] [--server HOST:PORT] [--screenshot FILE] [--size WxH]\n"
           "            [--scene NAME]\n";
}

}  // namespace app
