#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"

namespace game {

class AdvertisementManager;
class IQuickAdGrants;
class PauseManager;
class AnalyticsUIExtensions;

// The parameters of a quick-ad window: the offer and the template to show it in (empty: the default).
struct QuickAdModalShowData : public IUIOverridePrefabName {
    QuickAdModalShowData(std::string overridePrefabName, std::shared_ptr<const QuickAdData> data)
        : _overridePrefabName(std::move(overridePrefabName)), Data(std::move(data)) {}
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

private:
    std::string _overridePrefabName;

public:
    std::shared_ptr<const QuickAdData> Data;
};

// What both quick-ad windows share: the battle stays paused while one is open, its opening and closing
// are announced, and it scales in and out on real time. A window closes once per showing.
class QuickAdModalWindowBase : public engine::Component, public engine::Injectable<QuickAdModalWindowBase> {
public:
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<ButtonWithStates> _actionButton;
    engine::Ref<engine::Image> _modalBackground;
    engine::Ref<engine::RectTransform> _modalPopup;

    // The grants may be missing outside a run: a claim is then only announced.
    void Inject(engine::IPublisher<QuickAdModalClosedEvent>& closePub,
                engine::IPublisher<QuickAdModalOpenedEvent>& openPub, AnalyticsUIExtensions& analytics,
                AdvertisementManager& advertisementManager, IQuickAdGrants* quickAdsService,
                PauseManager& pauseManager);
    void Awake() override;
    void OnDestroy() override;

    // Announces the closing, grants a watched offer, then scales out and resumes the battle. A second
    // call before the next showing does nothing.
    void Close();

protected:
    virtual void OnAction() = 0;
    virtual bool RewardPending() const = 0;
    virtual void Grant() = 0;
    // The window is shown: announced, the battle paused, the action button set to watching an ad.
    void Opened();
    void AnimateIn();
    const std::shared_ptr<const QuickAdData>& Data() const { return _data; }
    void SetData(std::shared_ptr<const QuickAdData> data) { _data = std::move(data); }
    void Track(std::string_view action);

    engine::IPublisher<QuickAdModalClosedEvent>* _closePub = nullptr;
    engine::IPublisher<QuickAdModalOpenedEvent>* _openPub = nullptr;
    AnalyticsUIExtensions* _analyticsUIExtensions = nullptr;
    AdvertisementManager* _advertisementManager = nullptr;
    IQuickAdGrants* _quickAdsService = nullptr;
    PauseManager* _pauseManager = nullptr;
    float _modalBgOpacity = 1;

private:
    void AnimateOut();

    std::shared_ptr<const QuickAdData> _data;
    engine::Sequence _animation;
    bool _closed = false;
};

}  // namespace game
