/*
 * Declares the window that presents one granted part, with the parameters that carry the part in
 * and the particle sets chosen per rarity. Two routes feed it: Inject brings the services, and
 * SetParameters brings a record with its definition. Scene references and the sound name are
 * public and handed to Visit by name, whereas the services and the state of the current part stay
 * private and are not visited. The stat lines can be read back through StatLines.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/IconWithText.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"

namespace game {

// Declared ahead because the parameters type names the window as a template argument, while the
// window in turn needs the finished parameters type for its base class.
class PartRewardWindow;

// A granted part: its record and its definition.
struct PartRewardWindowData : FadeWindowData<PartRewardWindow, PartRewardWindowData> {
    // The record is taken by value and moved into the field, so a caller that passes a copy keeps
    // its own share of it.
    PartRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide,
                         std::shared_ptr<IPartInventoryData> inventoryData, const PartDataConfig* data)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), InventoryData(std::move(inventoryData)), Data(data) {}

    // Shared ownership keeps the record alive as long as a copy of these parameters exists, even
    // if its other holders let go.
    std::shared_ptr<IPartInventoryData> InventoryData;
    // A plain pointer that owns nothing: the definition has to outlive these parameters and their
    // use by the window.
    const PartDataConfig* Data;
};

// The particles shown for one rarity.
struct RarityEffect {
    RarityType Rarity = RarityType::Common;
    std::vector<engine::Ref<engine::SceneObject>> Particles;

    // Fields are passed as lvalues, so a visitor can either read them or fill them in.
    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Particles", Particles);
    }
};

// The window of a granted part: name, rarity, energy, stars and stat lines; a tap anywhere closes it.
class PartRewardWindow : public FadeWindowBase<PartRewardWindow, PartRewardWindowData>,
                         public INoWindowsWhileThisActive,
                         public engine::Injectable<PartRewardWindow> {
public:
    static constexpr std::string_view TypeName = "PartRewardWindow";

    engine::Ref<engine::Button> _screenButton;
    engine::Ref<engine::Text> _partNameText;
    engine::Ref<engine::Text> _rarityNameText;
    engine::Ref<engine::Text> _energyText;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Transform> _statsContainer;
    engine::Ref<IconWithText> _statTemplate;
    engine::Ref<engine::Transform> _starsContainer;
    std::vector<RarityEffect> _rarityEffects;
    engine::Ref<engine::Image> _rarityTab;
    engine::Ref<engine::Image> _rarityBack;
    engine::Ref<engine::RectTransform> _content;
    std::string _appearSound;
    engine::Ref<engine::SceneObject> _bonus;

    void Inject(ILocalizationManager* localizationManager, IdleParamsConfig* idleParamsConfig,
                ISoundPlayer* audioPlayer, GlobalPartsConfig* globalPartsConfig, engine::Container& resolver);

    // Throws InvalidOperationException, naming the record and the key, for a rarity or tier without a
    // visual record.
    void SetParameters(PartRewardWindowData parameters) override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    engine::Tween GetShowAnimation() override;
    void Start() override;

    // Returns a reference to the window's own list, not a snapshot: it follows later changes and
    // must not be kept beyond the window's life.
    const std::vector<engine::Ref<IconWithText>>& StatLines() const { return _statLines; }

    template <class V>
    void Visit(V& v) {
        // Base fields come first, then this class's own under their member names; a field added to
        // the class stays unknown to visitors until it gets a line here.
        FadeWindowBase::Visit(v);
        v("_screenButton", _screenButton);
        v("_partNameText", _partNameText);
        v("_rarityNameText", _rarityNameText);
        v("_energyText", _energyText);
        v("_iconImage", _iconImage);
        v("_statsContainer", _statsContainer);
        v("_statTemplate", _statTemplate);
        v("_starsContainer", _starsContainer);
        v("_rarityEffects", _rarityEffects);
        v("_rarityTab", _rarityTab);
        v("_rarityBack", _rarityBack);
        v("_content", _content);
        v("_appearSound", _appearSound);
        v("_bonus", _bonus);
    }

private:
    // These services start null and are held as plain pointers, so they must outlive the window.
    ILocalizationManager* _localizationManager = nullptr;
    IdleParamsConfig* _idleParamsConfig = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    GlobalPartsConfig* _globalPartsConfig = nullptr;
    engine::Container* _resolver = nullptr;
    // Null until a part is set; like the pointer in the parameters, it does not keep the
    // definition alive.
    const PartDataConfig* _definition = nullptr;
    RarityType _rarity = RarityType::Common;
    std::vector<engine::Ref<IconWithText>> _statLines;
};

}  // namespace game
