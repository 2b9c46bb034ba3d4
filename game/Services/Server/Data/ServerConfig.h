#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "game/Data/SerializedTime.h"

namespace game {

// The game server's settings (a configuration data asset). Its defaults are those of a new asset; the
// game's content sets the values in use.
class ServerConfig {
public:
    static constexpr std::string_view TypeName = "Core.Server.Data.ServerConfig";

    std::string _productionUrl;
    std::string _testUrl1;
    std::string _testUrl2;
    // Whether the server is used inside the development editor, and in a built game.
    bool UseInEditor = true;
    bool UseInBuild = true;
    SerializedTime OnStartInitTimeOut{5};
    SerializedTime LoadTimeOut{5};
    SerializedTime SaveTimeout{5};
    // The shortest time between two uploads that do not insist.
    SerializedTime DelayBetweenSaves{10};
    // The quiet time after the last save trigger before the triggered save.
    SerializedTime DelayBeforeExtraSave{1};
    std::string Version = "0.1";

    const std::string& ServerUrl() const { return _productionUrl; }
    bool UseServer() const { return engine::Application::IsEditor() ? UseInEditor : UseInBuild; }

    template <class V>
    void Visit(V& v) {
        v("_productionUrl", _productionUrl);
        v("_testUrl1", _testUrl1);
        v("_testUrl2", _testUrl2);
        v("UseInEditor", UseInEditor);
        v("UseInBuild", UseInBuild);
        v("OnStartInitTimeOut", OnStartInitTimeOut);
        v("LoadTimeOut", LoadTimeOut);
        v("SaveTimeout", SaveTimeout);
        v("DelayBetweenSaves", DelayBetweenSaves);
        v("DelayBeforeExtraSave", DelayBeforeExtraSave);
        v("Version", Version);
    }
};

}  // namespace game
