#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"

namespace game {

// An information panel: one localised text until the player closes it with its close button or its
// backdrop. Closing only deactivates it; the manager keeps the instance for the next text.
class InfoPopup : public engine::Component,
                  public IUiWindow<InfoPopup, class InfoPopupShowData>,
                  public ILocalizedObject,
                  public engine::Injectable<InfoPopup> {
public:
    static constexpr std::string_view TypeName = "InfoPopup";
    using ShowData = InfoPopupShowData;

    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _modalBlocker;
    engine::Ref<engine::Text> _baseInfoText;

    void Inject(ILocalizationManager& localizationManager) { _localizationManager = &localizationManager; }
    engine::Component& WindowComponent() override { return *this; }

    // Keeps the parameters and writes their text at once.
    void SetParameters(ShowData parameters) override;
    // The text of the kept key again; without parameters the template's text stays.
    void OnLanguageChanged(const LocalizationChanged& message) override;
    void Close();

    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_close", _close);
        v("_modalBlocker", _modalBlocker);
        v("_baseInfoText", _baseInfoText);
    }

private:
    ILocalizationManager* _localizationManager = nullptr;
    std::optional<std::string> _parameters;
};

// What an info pop-up shows: the text of a key, in the class's own object template or another one.
class InfoPopupShowData : public IUiWindowParams<InfoPopup, InfoPopupShowData>, public IUIOverridePrefabName {
public:
    explicit InfoPopupShowData(std::string localizationKey, std::string overridePrefabName = {})
        : LocalizationKey(std::move(localizationKey)), _overridePrefabName(std::move(overridePrefabName)) {}

    std::string LocalizationKey;
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

private:
    std::string _overridePrefabName;
};

}  // namespace game
