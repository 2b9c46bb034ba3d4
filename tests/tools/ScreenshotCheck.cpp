/*
 * Command-line check that a screenshot is a real picture and not a blank one. It reads the whole
 * file, tests the PNG signature, decodes it, then compares the size and scans the pixels, stopping
 * at the first failure with a message on stderr.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/render/Bitmap.h"

// screenshot_check FILE WIDTH HEIGHT: exits 0 when FILE is a PNG of that size, opaque, holding more
// than one colour; else prints why and exits 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: screenshot_check FILE WIDTH HEIGHT\n", stderr);
        // Wrong usage has its own exit code, apart from the 1 of a failed check.
        return 2;
    }
    std::ifstream stream(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    const std::string data = bytes.str();
    // A file that cannot be opened leaves the data empty and is reported here too.
    if (data.size() < 8 || data.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0) {
        std::fprintf(stderr, "%s is not a PNG file\n", argv[1]);
        return 1;
    }
    try {
        const engine::Bitmap image = engine::Bitmap::Decode(data);
        if (image.width != std::atoi(argv[2]) || image.height != std::atoi(argv[3])) {
            std::fprintf(stderr, "%s is %dx%d, not %sx%s\n", argv[1], image.width, image.height, argv[2],
                         argv[3]);
            return 1;
        }
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            if (image.pixels[i + 3] != 255) {
                std::fprintf(stderr, "%s is not opaque\n", argv[1]);
                return 1;
            }
            // Packs a colour into one number: red 1, green 2, blue 3 give 1 + 512 + 196608 =
            // 197121.
            colours.insert(image.pixels[i] | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
        }
        // A picture without pixels fails here as well.
        if (colours.size() < 2) {
            std::fprintf(stderr, "%s holds one colour only\n", argv[1]);
            return 1;
        }
        std::printf("%s: %dx%d, %zu colours\n", argv[1], image.width, image.height, colours.size());
        return 0;
    } catch (const engine::Exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
}
