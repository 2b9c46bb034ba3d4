#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/Data/Locks/Lock.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourceBase;
class GymElementView;
class GymPoiHelper;

// The controller of one gym card: which feature it opens, with which locks and currency, how it opens
// and closes the feature's window. Its GymElementView sits on the same object.
class GymFeatureBase : public engine::Component {
public:
    virtual GymFeatureType FeatureType() const = 0;
    // Closes the feature's window if it is shown.
    virtual void TryClose() = 0;
    virtual std::vector<std::shared_ptr<Lock>> Locks() const = 0;
    // Opens the feature's window (and its shop when asked), as a task of its own.
    virtual void OpenWindow(bool openShop) = 0;
    virtual const GameResourceBase* Resource() const = 0;
    virtual void BeforeOpenWindow();
    virtual void AfterCloseWindow() {}

    void TryOpen(bool openShop) { OpenWindow(openShop); }
    void UpdatePoi(bool value);
    void Start() override;

protected:
    GymPoiHelper* _poiHelper = nullptr;
    GymElementView* _view = nullptr;

private:
    std::optional<Event<GymFeatureType>::Subscription> _poiSubscription;
};

}  // namespace game
