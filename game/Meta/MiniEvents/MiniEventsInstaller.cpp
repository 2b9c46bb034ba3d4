/*
 * Registers the mini events' module and message type, and hangs a check of the event table on the
 * container's build callback. Validate goes through the events once and stops at the first broken
 * rule with an exception. It remembers the fixed-duration event across the loop, so that a second
 * one is refused on sight, while the lack of one can be told only after the last event.
 */
#include "game/Meta/MiniEvents/MiniEventsInstaller.h"

#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/MiniEvents/DaysOfWeekExtensions.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MiniEventsInstaller::InstallMiniEvents(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<MiniEventsModuleState, MiniEventsModule>(
            builder);
        // The definitions are resolved from the container handed to the callback, not at
        // registration time.
        builder.RegisterBuildCallback(
            [](engine::Container& c) { Validate(c.Resolve<IDefinitionsProvider>()); });
    });
}

void MiniEventsInstaller::RegisterMiniEventsTypes(FeatureTypes& types) {
    types.Message<MiniEventChangedEvent>();
}

void MiniEventsInstaller::Validate(IDefinitionsProvider& definitions) {
    const std::string table(MiniEventConfig::TypeName);
    const MiniEventConfig* first = nullptr;
    for (const MiniEventConfig* config : definitions.GetAllOf<MiniEventConfig>()) {
        const std::string where = table + ": " + config->Id() + ": ";
        if (config->UsesFixedDuration()) {
            // A set pointer means an earlier event already had no weekdays; its id goes into the
            // message so that both are named.
            if (first)
                throw engine::InvalidOperationException(where +
                                                        "DaysOfWeek: only one event may be NotSpecified (" +
                                                        first->Id() + " is already the first event)");
            first = config;
            if (config->FixedDuration.Seconds() <= 0)
                throw engine::InvalidOperationException(where + "FixedDuration: must be more than 0 seconds");
        } else if ((static_cast<std::int32_t>(config->DaysOfWeek) & ~0x7F) != 0 ||
                   !DaysOfWeekExtensions::IsSingleRun(config->DaysOfWeek)) {
            // Monday to Sunday take the low seven bits, 127 in all. Other bits are tested apart
            // because IsSingleRun looks at just those seven: 128 alone would count there as no day
            // set and pass. 5, Monday and Wednesday, is refused for its two ends; 65, Sunday and
            // Monday, is accepted.
            throw engine::InvalidOperationException(
                where + "DaysOfWeek: " + std::to_string(static_cast<std::int32_t>(config->DaysOfWeek)) +
                " is not one run of consecutive days");
        }
        if (config->Cycles < 1)
            throw engine::InvalidOperationException(where + "Cycles: " + std::to_string(config->Cycles) +
                                                    " is below 1");
        const GameResourceBase* resource = nullptr;
        try {
            resource = config->MainResource.Get();
        } catch (const engine::Exception& error) {
            // A reference that fails to resolve is reported again with the event and the field in
            // front.
            throw engine::InvalidOperationException(where + "MainResource: " + error.what());
        }
        // A null resource fails all three casts and is reported as "none".
        if (!dynamic_cast<const CrystalsResource*>(resource) &&
            !dynamic_cast<const TreeProgressionCoinsResource*>(resource) &&
            !dynamic_cast<const PrismResource*>(resource))
            throw engine::InvalidOperationException(
                where + "MainResource: " + (resource ? resource->Id() : std::string("none")) +
                " is not crystals, tree coins or prism");
        // The set is made anew for each event, so two events may share a task id.
        std::set<std::string> ids;
        for (const ProgressiveTask& task : config->AllTasks()) {
            if (!ids.insert(task.Id()).second)
                throw engine::InvalidOperationException(where + "_tasks: the task \"" + task.Id() +
                                                        "\" is listed twice");
        }
    }
    // An empty table ends here too.
    if (!first)
        throw engine::InvalidOperationException(table +
                                                ": DaysOfWeek: no event is NotSpecified (the first event)");
}

}  // namespace game
