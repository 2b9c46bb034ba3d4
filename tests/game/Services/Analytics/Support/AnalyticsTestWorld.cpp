#include "tests/game/Services/Analytics/Support/AnalyticsTestWorld.h"

#include <filesystem>

#include "engine/platform/File.h"

namespace game::test {

std::vector<std::string> AnalyticsTestWorld::SdkLines() const {
    return ReadLines(sdk.FilePath());
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    // No file means no lines, not an error.
    if (!std::filesystem::exists(path)) return lines;
    const std::string text = engine::File::ReadAllText(path);
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        // Without a final newline, end is npos and substr stops at the end of the text. Both
        // "a\nb" and "a\nb\n" give two lines.
        lines.push_back(text.substr(begin, end - begin));
        begin = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

}  // namespace game::test
