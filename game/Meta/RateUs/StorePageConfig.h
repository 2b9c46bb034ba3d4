#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Where the app's store page is (a single data asset): the store's host and the app's package.
class StorePageConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "RateUs.StorePageConfig";

    std::string Host = "play.google.com";
    std::string PackageIdentifier;

    template <class V>
    void Visit(V& v) {
        v("Host", Host);
        v("PackageIdentifier", PackageIdentifier);
    }
};

}  // namespace game
