/*
 * Declares the window for a granted resource amount and the parameters that describe the grant.
 * The parameters say whether the amount has been scaled already, and the window uses its scaling
 * service only when it has not. Just the resource is kept after setup, as the name is the one text
 * that depends on the language.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"

namespace game {

class ResourceRewardWindow;

// A granted amount of a resource: the count not yet scaled is scaled when shown.
struct ResourceRewardWindowData : FadeWindowData<ResourceRewardWindow, ResourceRewardWindowData> {
    // The flag describes the count being passed in; it is not a request to scale.
    ResourceRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide, const GameResourceBase* resource,
                             std::int64_t count, bool scaled)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), Resource(resource), Count(count), Scaled(scaled) {}

    // May be null: the window then shows no icon, applies no scaling and leaves the name alone.
    const GameResourceBase* Resource;
    std::int64_t Count;
    // True means Count is displayed exactly as given.
    bool Scaled;
};

// The window of a granted stackable resource: its name, icon and "x <count>"; a tap anywhere closes it.
class ResourceRewardWindow : public FadeWindowBase<ResourceRewardWindow, ResourceRewardWindowData>,
                             public INoWindowsWhileThisActive,
                             public engine::Injectable<ResourceRewardWindow> {
public:
    static constexpr std::string_view TypeName = "ResourceRewardWindow";

    engine::Ref<engine::Button> _screenButton;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _iconImage;
    // Optional target of the pop animation; when empty, the whole window is animated instead.
    engine::Ref<engine::RectTransform> _content;
    // Handed with the sound player to the pop animation, so it belongs to the show step and not to
    // SetParameters.
    std::string _appearSound;

    void Inject(ISoundPlayer* audioPlayer, ILocalizationManager* localizationManager,
                ResourceScalingModule* resourceScalingModule);

    void SetParameters(ResourceRewardWindowData parameters) override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    engine::Tween GetShowAnimation() override;
    void Start() override;

    // Only the scene references and the sound name are visited after the base fields; the injected
    // services and the current resource are runtime state.
    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_screenButton", _screenButton);
        v("_nameText", _nameText);
        v("_countText", _countText);
        v("_iconImage", _iconImage);
        v("_content", _content);
        v("_appearSound", _appearSound);
    }

private:
    // The services are set by Inject and not owned; without the scaling module a count is shown
    // unscaled.
    ISoundPlayer* _audioPlayer = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    ResourceScalingModule* _resourceScalingModule = nullptr;
    const GameResourceBase* _resource = nullptr;
};

}  // namespace game
