#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/tools/BundlesPacker/BundlesPacker.h"
#include "engine/platform/File.h"
#include "game/Contexts/Installers/GameTypes.h"

// bundles_packer SOURCE SERVER MANIFEST: packs the bundle folders of SOURCE into SERVER/Android and
// writes their manifest to MANIFEST. Without SOURCE (a folder that does not exist) the manifest is empty.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: bundles_packer SOURCE SERVER MANIFEST\n", stderr);
        return 2;
    }
    try {
        game::GameTypes::Register();
        const std::filesystem::path source = argv[1];
        const game::BundlesManifest manifest = std::filesystem::exists(source)
                                                   ? app::BundlesPacker::Pack(source, argv[2])
                                                   : game::BundlesManifest::CreateEmpty();
        engine::File::WriteAllText(argv[3], manifest.ToJson());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bundles_packer: %s\n", e.what());
        return 1;
    }
    return 0;
}
