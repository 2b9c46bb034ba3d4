/*
 * Pairs a pop-up that explains one event page with the parameters that choose the page. The opener
 * builds the show data from a tab and a page, the window receives it through SetParameters, and
 * the key made there is kept for later language changes. The two classes refer to each other, so
 * the window names the show data before its definition.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Meta/LimitedEvents/LimitedEventTab.h"

namespace game {

// The pages of an event feature.
enum class LimitedEventSubTab : std::int32_t { Main = 0, Shop = 1, BattlePass = 2, Rating = 3 };
// These names become part of the text keys, so a new page has to be added here as well as to the
// enum.
ENGINE_ENUM_NAMES(LimitedEventSubTab, Main, Shop, BattlePass, Rating)

// The explanation of one page of an event: the localised text "LimitedEvents_{tab}_{page}_Info", until
// the player closes it with its close button or its backdrop (which only deactivates it).
class LimitedEventInfoPopup : public engine::Component,
                              public IUiWindow<LimitedEventInfoPopup, class LimitedEventInfoPopupShowData>,
                              public ILocalizedObject,
                              public engine::Injectable<LimitedEventInfoPopup> {
public:
    static constexpr std::string_view TypeName = "LimitedEventInfoPopup";
    using ShowData = LimitedEventInfoPopupShowData;

    // Scene references that may be unset; the code tests each one before use, so a layout without
    // a backdrop still closes by its button.
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _modalBlocker;
    engine::Ref<engine::Text> _baseInfoText;

    // The reference makes localisation a required dependency, yet the stored pointer is null until
    // injection, which is why the language handler checks it.
    void Inject(ILocalizationManager& localizationManager) { _localizationManager = &localizationManager; }
    engine::Component& WindowComponent() override { return *this; }

    void SetParameters(ShowData parameters) override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    void Close();
    void Start() override;
    // The key of the page's text.
    static std::string KeyOf(LimitedEventTab tab, LimitedEventSubTab subTab);
    // Empty until SetParameters has run.
    const std::string& Key() const { return _key; }

    template <class V>
    void Visit(V& v) {
        v("_close", _close);
        v("_modalBlocker", _modalBlocker);
        v("_baseInfoText", _baseInfoText);
    }

private:
    ILocalizationManager* _localizationManager = nullptr;
    std::string _key;
    // Tells a chosen key from the initial one, so a language message that comes before
    // SetParameters leaves the text alone.
    bool _hasParameters = false;
};

// The page whose explanation the pop-up shows.
class LimitedEventInfoPopupShowData
    : public IUiWindowParams<LimitedEventInfoPopup, LimitedEventInfoPopupShowData> {
public:
    LimitedEventInfoPopupShowData(LimitedEventTab tabType, LimitedEventSubTab subTabType)
        : TabType(tabType), SubTabType(subTabType) {}

    LimitedEventTab TabType;
    LimitedEventSubTab SubTabType;
};

}  // namespace game
