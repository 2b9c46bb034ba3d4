/*
 * Runs the map builder on one content folder and writes the result as JSON, exiting with 2 for a
 * wrong command line and 1 for a failed build or write.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/tools/ResourcesMap/ResourcesMapBuilder.h"
#include "game/Contexts/Installers/GameTypes.h"

// resources_map CONTENT [OUTPUT]: writes the resources map of the content folder CONTENT to OUTPUT
// (CONTENT/ResourcesMap.json by default).
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: resources_map CONTENT [OUTPUT]\n", stderr);
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const std::filesystem::path output =
        argc == 3 ? std::filesystem::path(argv[2]) : content / app::ResourcesMapBuilder::MapFileName;
    try {
        // Must come before Build, which looks up each "$type" among the registered types and
        // throws for an unknown one.
        game::GameTypes::Register();
        // The text is complete before the output is opened, so a failing build leaves an earlier
        // map as it was.
        const std::string text = app::ResourcesMapBuilder::Build(content).ToJson();
        std::ofstream stream(output, std::ios::binary | std::ios::trunc);
        stream << text;
        // flush brings out buffered write errors, and a stream that never opened fails here too.
        if (!stream.flush()) {
            std::fprintf(stderr, "resources_map: cannot write %s\n", output.string().c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resources_map: %s\n", e.what());
        return 1;
    }
    return 0;
}
