#pragma once

#include <string_view>

namespace app {

// What the build says about the product (CMake's GAME_PRODUCT_NAME, the title of the README, and the
// project's version): the window title, the data folder and the installed share folder carry it.
struct Product {
    // "Chair battle game".
    static std::string_view Name();
    // The name as a folder name: lower case, words joined by '-'.
    static std::string_view Folder();
    static std::string_view Version();
    // A development build shows missing texts and development-only objects; an installed build does not.
    static bool DevelopmentBuild();
};

}  // namespace app
