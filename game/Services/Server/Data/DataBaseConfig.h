#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The address of the game server's database, a setting shared with the server side; the client does
// not read it. A single data asset.
class DataBaseConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.Server.Data.DataBaseConfig";

    std::string _productionUrl;
    std::string _testUrl1;
    std::string _testUrl2;

    const std::string& DataBaseUrl() const { return _productionUrl; }

    template <class V>
    void Visit(V& v) {
        v("_productionUrl", _productionUrl);
        v("_testUrl1", _testUrl1);
        v("_testUrl2", _testUrl2);
    }
};

}  // namespace game
