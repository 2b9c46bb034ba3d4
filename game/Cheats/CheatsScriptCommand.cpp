/*
 * Turns one script line into a call on the console or a change of a variable. A null value selects
 * the action path and anything else, an empty string included, the variable path. The text is
 * parsed by the variable's own type before SetValue is called, so a rejected text leaves the
 * variable as it was.
 */
#include "game/Cheats/CheatsScriptCommand.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/ConsoleVariable.h"
#include "game/Cheats/Console/DevConsole.h"

namespace game {

namespace {

// Gives nullopt for a text that does not fit T, and leaves the error message to the caller, which
// knows the variable's name.
template <class T>
std::optional<T> CheatsScriptParse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        return std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        return engine::TryParseEnum<T>(text, true);
    } else {
        T value{};
        const char* end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(text.data(), end, value);
        // The whole text must be consumed: "12" gives 12, while "12x", an empty text or a number
        // too large for T is refused.
        if (error != std::errc() || rest != end) return std::nullopt;
        if constexpr (std::is_floating_point_v<T>) {
            // from_chars accepts "inf" and "nan" for floating types, so they are refused here.
            if (!std::isfinite(value)) return std::nullopt;
        }
        return value;
    }
}

}  // namespace

void RunCheatsScriptCommand(DevConsole& console, CheatsVariables& variables, const std::string& name,
                            const std::string* value) {
    if (!value) {
        if (!console.RunAction(name))
            throw engine::ArgumentException("The developer console has no action \"" + name + "\" now");
        return;
    }
    bool found = false;
    variables.ForEach([&](auto& variable) {
        // ForEach cannot be stopped early, so after the first match the remaining variables are
        // passed over by this test.
        if (found || variable.Name() != name) return;
        found = true;
        using T = std::decay_t<decltype(variable.Value())>;
        const std::optional<T> parsed = CheatsScriptParse<T>(*value);
        if (!parsed)
            throw engine::ArgumentException("The console variable \"" + name + "\" cannot take \"" + *value +
                                            "\"");
        variable.SetValue(*parsed);
    });
    if (!found) throw engine::ArgumentException("The developer console has no variable \"" + name + "\"");
}

}  // namespace game
