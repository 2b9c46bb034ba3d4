#pragma once

#include <filesystem>

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"

namespace game {

class LocalSaveProvider;
class SavesManager;

struct SavesConflictWindowShowData {
    AccountInfoResult userInfo;
    // Run once the player chose; the start goes on from there.
    std::function<void()> closeCallback;
    // What the choice does (true: the server's save); none: the saves manager's load.
    std::function<engine::Task<void>(bool fromServer)> load;
};

// The device's save and the server's disagree: the window shows both sides and the player keeps one.
// Either choice ends by running the close callback (the start goes on) and hiding the window.
class SavesConflictWindow : public engine::Component,
                            public engine::Injectable<SavesConflictWindow>,
                            public IUiWindow<SavesConflictWindow, SavesConflictWindowShowData> {
public:
    static constexpr std::string_view TypeName = "SavesConflictWindow";

    using ShowData = SavesConflictWindowShowData;

    engine::Ref<engine::Text> _localSourceText;
    engine::Ref<engine::Text> _localDateText;
    engine::Ref<engine::Text> _serverSourceText;
    engine::Ref<engine::Text> _serverDateText;
    engine::Ref<engine::Button> _loadLocalButton;
    engine::Ref<engine::Button> _loadServerButton;

    void Inject(SavesManager& savesManager, LocalSaveProvider& localSaveProvider, engine::Device& device);
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }

    void SetParameters(ShowData data) override;
    // When this device last saved: the newest write time of the record files in `saveDir`, in the
    // short date-and-time form "g"; "NA" without any (a folder's own time changes with no save).
    static std::string LocalSaveDate(const std::filesystem::path& saveDir);
    // Keeps the device's files, or replaces them by the server's copy (through the show data's `load`
    // when it has one). A failed download is logged and leaves the device's files as they were; the
    // start goes on either way.
    engine::Task<void> Load(bool fromServer);

    template <class V>
    void Visit(V& v) {
        v("_localSourceText", _localSourceText);
        v("_localDateText", _localDateText);
        v("_serverSourceText", _serverSourceText);
        v("_serverDateText", _serverDateText);
        v("_loadLocalButton", _loadLocalButton);
        v("_loadServerButton", _loadServerButton);
    }

private:
    SavesManager* _savesManager = nullptr;
    LocalSaveProvider* _localSaveProvider = nullptr;
    engine::Device* _device = nullptr;
    std::function<void()> _closeCallback;
    std::function<engine::Task<void>(bool fromServer)> _load;
    bool _loading = false;
};

}  // namespace game
