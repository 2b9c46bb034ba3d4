#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Preferences.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class NetworkReachability : std::uint8_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// What the device reports about itself, apart from its identifier.
struct DeviceInfo {
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int systemMemorySize = 0;  // MB
    SystemLanguage language = SystemLanguage::Unknown;
    // The platform's API level (a phone's system version number); 0 on desktop Linux.
    int apiLevel = 0;
};

// Where this run's device identifier came from.
enum class IdentifierOrigin : std::uint8_t {
    Stored = 0,    // the identifier file
    Restored = 1,  // the copy in the preferences, the file being missing or damaged
    Created = 2,   // made now: no copy held one
};

// What the data kept under an identifier makes of it: how many records there are, and how many of them
// read with the identifier as their key.
struct IdentifierFit {
    int records = 0;
    int readable = 0;
};
// Reads the data kept in `dataFolder` under `identifier` (the saves of an application).
using IdentifierCheck =
    std::function<IdentifierFit(const std::filesystem::path& dataFolder, std::string_view identifier)>;

// Facts about the device. The unique identifier is a random UUID made on the first run and kept in the
// file "DeviceId" of the data folder and, as a copy, in the preferences, each written atomically; it
// never changes afterwards (saves are keyed by it), so it must never be written to logs in the clear:
// log UniqueIdentifierHash() instead.
class Device {
public:
    static constexpr std::string_view IdentifierFileName = "DeviceId";
    // The preferences key of the identifier's copy.
    static constexpr std::string_view IdentifierCopyKey = "DeviceId";
    // Where a copy that lost a disagreement with the file is kept.
    static constexpr std::string_view DifferingCopyKey = "DeviceId.differing";
    static constexpr std::string_view UnknownName = "<unknown>";
    static constexpr std::string_view UnknownModel = "n/a";

    // Reads the identifier from `dataFolder` (which must exist) or its copy in `preferences`, restores
    // whichever copy is missing or damaged (anything but a UUID, moved aside with a warning), creates the
    // identifier when neither holds one, and reads the system facts. When the file and its copy hold
    // different identifiers, `check` settles it: the one under which more of the kept records read is
    // kept and the other set aside (the file moved aside, the copy kept under DifferingCopyKey); when
    // neither reads them, or without a check, the file's is kept. Throws IOException when the
    // identifier file cannot be read or written.
    Device(const std::filesystem::path& dataFolder, Preferences& preferences, IdentifierCheck check = {});

    const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }
    IdentifierOrigin Origin() const { return _identifierOrigin; }
    // A stable, non-reversible 16-hex-digit digest of the identifier for logs and reports.
    std::string UniqueIdentifierHash() const;
    // The host name, or "<unknown>".
    const std::string& Name() const { return _info.name; }
    // The hardware model (firmware product name), or "n/a".
    const std::string& Model() const { return _info.model; }
    // Kernel name, release and machine, e.g. "Linux 6.1.0-18-amd64 x86_64".
    const std::string& OperatingSystem() const { return _info.operatingSystem; }
    const std::string& ProcessorType() const { return _info.processorType; }
    // Physical memory in MB (0 when unknown).
    int SystemMemorySize() const { return _info.systemMemorySize; }
    // From LC_ALL, else LC_MESSAGES, else LANG, as the process started.
    SystemLanguage Language() const { return _info.language; }
    // Read from the routing table at each call: a default route through a cellular interface is the
    // carrier network, through any other interface the local network.
    NetworkReachability InternetReachability() const;

    const DeviceInfo& Info() const { return _info; }
    // Replaces what the system reported, for tests and scripted runs (a small phone, another language).
    void SetInfo(DeviceInfo info) { _info = std::move(info); }
    // A fixed reachability instead of the routing table's; empty goes back to the routing table.
    void SetInternetReachability(std::optional<NetworkReachability> reachability) {
        _reachability = reachability;
    }
    // The platform's API level; 0 on desktop Linux.
    int ApiLevel() const { return _info.apiLevel; }

    // The reachability that routing tables in the format of /proc/net/route and /proc/net/ipv6_route give.
    static NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes,
                                                      std::string_view ipv6Routes);

private:
    void LoadIdentifier(const std::filesystem::path& dataFolder, Preferences& preferences,
                        const IdentifierCheck& check);
    // The file and its copy disagree: settles which is kept, with `check` when there is one.
    void Settle(const std::filesystem::path& file, const std::string& stored, const std::string& copy,
                Preferences& preferences, const IdentifierCheck& check);

    std::string _uniqueIdentifier;
    IdentifierOrigin _identifierOrigin = IdentifierOrigin::Stored;
    DeviceInfo _info;
    std::optional<NetworkReachability> _reachability;
};

}  // namespace engine
