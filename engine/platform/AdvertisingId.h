#pragma once

#include <optional>
#include <string>

namespace engine {

// The advertising identifier that the device's ad services give this app (for install attribution).
// It identifies the user: never write it to logs.
class AdvertisingIdProvider {
public:
    virtual ~AdvertisingIdProvider() = default;

    // Throws NotSupportedException when the platform has no ad services, or the platform's error
    // when they cannot answer.
    virtual std::string GetAdvertisingId() = 0;
};

// The stand-in of a platform without ad services (desktop, headless): it has no identifier and says
// so, unless one is set for a test or a scripted run.
class StandInAdvertisingIdProvider final : public AdvertisingIdProvider {
public:
    std::string GetAdvertisingId() override;
    void SetAdvertisingId(std::optional<std::string> id) { _id = std::move(id); }

private:
    std::optional<std::string> _id;
};

}  // namespace engine
