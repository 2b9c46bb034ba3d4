#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"
#include "game/Core/App/Meta/Serialization/BinarySerializationConfig.h"
#include "game/Progress/Tutorial/TutorData.h"
#include "game/Services/Server/Data/ServerConfig.h"

namespace game {

// The root scope: every app-wide service, kept across scene loads for the life of the process. Every
// scene scope is its child.
//
// This build registers the services that exist so far, in their order: the pause listener, the own
// bus and the brokered message types, the window manager (one per scene scope), the resource providers,
// preferences, localisation, the server client, the ticker, the save services, the configuration tables, the
// analytics stand-in and the meta modules; with the server switched off (the shipped setting) it starts every
// after-sign-in service as soon as it is built.
class AppRoot : public engine::ContainerScope {
public:
    static constexpr std::string_view TypeName = "AppRoot";

    // The tutorial's gates, set in the root's template; no lock is an open gate.
    using TutorData = game::TutorData;

    TutorData tutorData;

    // The game server's settings as the root's template sets them: in this build the server is off.
    ServerConfig serverConfig = ShippedServerConfig();
    // The form of the configuration tables: binary in a built game.
    BinarySerializationConfig serializationConfig;
    // The object template of each scene scope's window manager.
    std::string uiManager = "UiWindowsManager";

    // Starts the root scope once per process: a stopped time scale runs again, the count of created
    // state records starts from 0, the "AppRoot" object is made (which builds the scope) and kept across
    // scene loads, and the screen never sleeps. Errors of the build propagate, and the object is gone.
    static void Init();
    // The live root, or null.
    static AppRoot* Current();

    // The shipped settings (server off), or the server at ServerAddress when one is given.
    static ServerConfig ShippedServerConfig();
    // Set before Init (`game --server HOST:PORT`): the root's server settings name that address and
    // switch the server on.
    static inline std::optional<std::string> ServerAddress;

    template <class V>
    void Visit(V& v) {
        ContainerScope::Visit(v);
        v("tutorData", tutorData);
        v("serverConfig", serverConfig);
        v("serializationConfig", serializationConfig);
        v("uiManager", uiManager);
    }

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace game
