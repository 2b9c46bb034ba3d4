#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Idle/Settings/LanguageToggle.h"

namespace engine {
class Container;
}

namespace game {

class AvailableLanguagesConfig;
class GameSettingsModule;

// The list of the offered languages, one toggle each in the configured order; switching a toggle on sets
// its language at once. The toggles are built the first time the panel becomes active.
class LanguagePanel : public engine::Component, public engine::Injectable<LanguagePanel> {
public:
    static constexpr std::string_view TypeName = "LanguagePanel";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _modalBlocker;
    engine::Ref<LanguageToggle> _togglePrototype;
    engine::Ref<engine::Transform> _toggleContainer;
    // Sprite names of a selected and of an unselected language's background.
    std::string _activeSprite;
    std::string _inactiveSprite;

    void Inject(engine::Container& resolver, GameSettingsModule* gameSettings = nullptr,
                AvailableLanguagesConfig* availableLanguages = nullptr);
    void Start() override;

    void ChangeLanguage(LanguageType language);
    void Close() { GetObject().SetActive(false); }
    void UpdateSprite(LanguageToggle& toggle, bool isOn);

    const std::vector<LanguageToggle*>& Toggles() const { return _toggles; }

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_modalBlocker", _modalBlocker);
        v("_togglePrototype", _togglePrototype);
        v("_toggleContainer", _toggleContainer);
        v("_activeSprite", _activeSprite);
        v("_inactiveSprite", _inactiveSprite);
    }

private:
    engine::Container* _resolver = nullptr;
    GameSettingsModule* _gameSettingsModule = nullptr;
    AvailableLanguagesConfig* _availableLanguages = nullptr;
    std::vector<LanguageToggle*> _toggles;
};

}  // namespace game
