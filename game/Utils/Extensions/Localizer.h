#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// The one thing the localised number and duration forms ask of the localisation service: the text of a
// key. A view of any service with Localize(key) (ILocalizationManager), which the shared utilities do
// not know; it must not outlive the service.
class Localizer {
public:
    // Implicit, so that callers hand over the service itself.
    template <class TLocalization>
    requires(!std::same_as<std::remove_cv_t<TLocalization>, Localizer>) &&
        requires(TLocalization& localization, std::string_view key) {
        { localization.Localize(key) } -> std::convertible_to<std::string>;
    }
    Localizer(TLocalization& localization)
        : _localization(const_cast<void*>(static_cast<const void*>(&localization))),
          _localize([](void* service, std::string_view key) -> std::string {
              return static_cast<TLocalization*>(service)->Localize(key);
          }) {}

    std::string Localize(std::string_view key) const { return _localize(_localization, key); }

private:
    void* _localization;
    std::string (*_localize)(void*, std::string_view);
};

}  // namespace game
