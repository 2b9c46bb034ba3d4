/*
 * Hands out the product's name, folder name, version and kind of build, all fixed by macros at
 * compile time.
 */
#include "app/game/Product.h"

namespace app {

std::string_view Product::Name() {
    return GAME_PRODUCT_NAME;
}

std::string_view Product::Folder() {
    return GAME_PRODUCT_FOLDER;
}

std::string_view Product::Version() {
    return GAME_PRODUCT_VERSION;
}

bool Product::DevelopmentBuild() {
#ifdef ENGINE_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

}  // namespace app
