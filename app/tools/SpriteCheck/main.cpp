#include <cstdio>
#include <exception>

#include "app/tools/SpriteCheck/SpriteReferenceCheck.h"
#include "engine/core/Log.h"
#include "game/Contexts/Installers/GameTypes.h"

// sprite_check PACK: exits with 1, naming each file and sprite, when a template, scene or data asset of
// the content pack PACK asks for a sprite that none of its sheets has.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: sprite_check PACK\n", stderr);
        return 2;
    }
    try {
        // The engine's own report of each missing sprite would say it twice.
        engine::Log::SetConsoleEnabled(false);
        game::GameTypes::Register();
        const auto missing = app::SpriteReferenceCheck::Run(argv[1]);
        for (const auto& entry : missing)
            std::fprintf(stderr, "sprite_check: %s\n", app::SpriteReferenceCheck::Describe(entry).c_str());
        return missing.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sprite_check: %s\n", e.what());
        return 1;
    }
}
