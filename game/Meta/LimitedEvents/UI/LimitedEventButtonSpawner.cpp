/*
 * Fills the main screen's container with the button template named by the theme of the current or
 * coming event. Start does nothing while the events are locked; otherwise it lets the first event
 * start, builds the button and rebuilds it on each module reset, until OnDestroy drops that
 * subscription.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventButtonSpawner.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"

namespace game {

void LimitedEventButtonSpawner::Start() {
    if (!_module || !_module->IsUnlocked()) return;
    // Comes before the button is made, so that an event started here is the one the button is
    // built for.
    _module->TryStartFirstEvent();
    CreateEventButton();
    _reset = _module->OnReset().Subscribe([this] { CreateEventButton(); });
}

void LimitedEventButtonSpawner::OnDestroy() {
    _reset.Dispose();
}

void LimitedEventButtonSpawner::CreateEventButton() {
    engine::Transform* container = _container.Get();
    if (!container || !_module) return;
    // Runs from the last child to the first, so removing one cannot shift the indexes still to be
    // visited.
    for (auto i = static_cast<std::int32_t>(container->ChildCount()) - 1; i >= 0; --i)
        engine::Destroy(container->GetChild(i).GetObject());
    const LimitedEventData* event = _module->CurrentEvent();
    if (!event) event = _module->UpcomingEvent();
    // The old button is already gone here, so an event without a template leaves the container
    // empty.
    if (!event || event->Theme.ButtonPrefab.empty() || !_resources || !_resolver) return;
    // The theme names a template of the content; an unknown one is an error of that event's record.
    std::shared_ptr<engine::SceneObject> prototype =
        _resources->Load<engine::SceneObject>(event->Theme.ButtonPrefab);
    if (!prototype) {
        engine::Log::Error(std::string(LimitedEventData::TypeName) + " " + event->Id() +
                           ": Theme.ButtonPrefab names no template ('" + event->Theme.ButtonPrefab + "')");
        return;
    }
    engine::SceneObject& button = engine::Instantiate(*_resolver, *prototype, container, false);
    button.SetActive(false);
    button.SetActive(true);
}

}  // namespace game
