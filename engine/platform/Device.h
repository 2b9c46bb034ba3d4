#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class NetworkReachability : std::uint8_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Facts about the device. The unique identifier is a random UUID made on the first run and kept in the
// file "DeviceId" of the data folder; it never changes afterwards (saves are keyed by it), so it must
// never be written to logs in the clear: log UniqueIdentifierHash() instead.
class Device {
public:
    static constexpr std::string_view IdentifierFileName = "DeviceId";
    static constexpr std::string_view UnknownName = "<unknown>";
    static constexpr std::string_view UnknownModel = "n/a";

    // Reads the identifier from `dataFolder` (which must exist), creating it on the first run, and the
    // system facts. Throws IOException when the identifier file cannot be read or written.
    explicit Device(const std::filesystem::path& dataFolder);

    const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }
    // A stable, non-reversible 16-hex-digit digest of the identifier for logs and reports.
    std::string UniqueIdentifierHash() const;
    // The host name, or "<unknown>".
    const std::string& Name() const { return _name; }
    // The hardware model (firmware product name), or "n/a".
    const std::string& Model() const { return _model; }
    // Kernel name, release and machine, e.g. "Linux 6.1.0-18-amd64 x86_64".
    const std::string& OperatingSystem() const { return _operatingSystem; }
    const std::string& ProcessorType() const { return _processorType; }
    // Physical memory in MB (0 when unknown).
    int SystemMemorySize() const { return _systemMemorySize; }
    // From LC_ALL, else LC_MESSAGES, else LANG, as the process started.
    SystemLanguage Language() const { return _language; }
    // Read from the routing table at each call: a default route through a cellular interface is the
    // carrier network, through any other interface the local network.
    NetworkReachability InternetReachability() const;
    // The platform's API level; 0 on desktop Linux.
    int ApiLevel() const { return 0; }

    // The reachability that routing tables in the format of /proc/net/route and /proc/net/ipv6_route give.
    static NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes);

private:
    std::string _uniqueIdentifier;
    std::string _name;
    std::string _model;
    std::string _operatingSystem;
    std::string _processorType;
    int _systemMemorySize = 0;
    SystemLanguage _language = SystemLanguage::Unknown;
};

}  // namespace engine
