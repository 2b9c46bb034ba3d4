/*
 * Turns an analytics event into one readable text and writes it to the log. Describe builds that
 * text, calling ValueText for the parameter values, and both TrackEvent methods log its result.
 * The provider passes on the mask it was given, while the network has no mask and names itself
 * instead.
 */
#include "game/Services/Analytics/AnalyticsProviders/EditorAnalyticsProvider.h"

#include <array>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {
namespace {

std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Each branch compiles only for its own alternative, which is why v.Name and
            // v.ToString() are allowed here. The final else takes whatever type is left, so bool
            // must be caught before it to print as True or False.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, AnalyticsEnum>) {
                return v.Name;
            } else if constexpr (std::is_same_v<V, engine::TimeSpan>) {
                return v.ToString();
            } else {
                return NumberFormatter::Format(v);
            }
        },
        value);
}

}  // namespace

std::string EditorAnalyticsProvider::Describe(std::string_view key, const AnalyticsParameters& parameters,
                                              AnalyticsNetworkType networks) {
    std::string text = "Tracking event: " + std::string(key) + ": ";
    bool first = true;
    for (const auto& [name, value] : parameters) {
        // The comma goes before each parameter but the first, so none trails: Id = "gold" and Ok =
        // true give "Id:gold,Ok:True".
        if (!first) text += ",";
        first = false;
        text += name + ":" + ValueText(value);
    }
    text += "\nIn networks:";
    static constexpr std::array<std::pair<AnalyticsNetworkType, std::string_view>, 2> Flags{{
        {AnalyticsNetworkType::Firebase, "Firebase"},
        {AnalyticsNetworkType::Editor, "Editor"},
    }};
    for (const auto& [flag, name] : Flags) {
        // Flags are tested bit by bit, so a mask may name several networks; one with no listed
        // flag ends at "In networks:".
        if ((static_cast<int>(networks) & static_cast<int>(flag)) != 0) text += " " + std::string(name);
    }
    return text;
}

void EditorAnalyticsProvider::TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                                         AnalyticsNetworkType networks) {
    engine::Log::Info(Describe(key, parameters, networks));
}

void EditorAnalyticsNetwork::TrackEvent(std::string_view key, const AnalyticsParameters& parameters) {
    engine::Log::Info(EditorAnalyticsProvider::Describe(key, parameters, AnalyticsNetworkType::Editor));
}

}  // namespace game
