/*
 * Settles the identifier the device goes by and collects the system facts when a Device is built.
 * LoadIdentifier compares the file in the data folder with the copy in the preferences, and Settle
 * decides when both are valid but differ. The facts then come from system files, system calls and
 * the environment, with a fallback for each one that cannot be read. Reachability is worked out
 * anew at each call unless a fixed value has been set.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/PosixFiles.h"

namespace engine {
namespace {

// Returns a view into `text`, so the caller must keep the underlying string alive. Text made only
// of blanks gives an empty view.
std::string_view TrimText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

// A system file's text, or empty when it cannot be read.
std::string ReadSystemFile(const char* path) {
    try {
        std::string text = File::ReadAllText(path);
        // Device-tree strings end with a NUL.
        while (!text.empty() && text.back() == '\0') text.pop_back();
        return std::string(TrimText(text));
    } catch (const IOException&) {
        return {};
    }
}

// Draws 16 random bytes and writes them as lower-case hexadecimal, the form IsIdentifier accepts.
std::string NewUuid() {
    std::random_device device;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t r = device();
        // Each 32-bit draw fills four bytes, lowest byte first.
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Only the high half is fixed: 0xA7 becomes 0x47, so the third group of the text starts with
    // 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // A dash before bytes 4, 6, 8 and 10 gives groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0xF]);
    }
    return text;
}

// What the platform makes: 8-4-4-4-12 hexadecimal digits. Anything else in a copy is damage, and using
// it as the key would encode the saves with garbage.
bool IsIdentifier(std::string_view text) {
    // 32 digits and 4 dashes. Only the shape is tested: either letter case passes, and the version
    // and variant digits are not looked at.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

// Moves `file` aside under `suffix` and the time (a build that used it as the key may have encoded
// saves with it); returns the new name.
std::string MoveAside(const std::filesystem::path& file, std::string_view suffix) {
    const std::string base =
        file.string() + std::string(suffix) + Clock::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'");
    std::filesystem::path aside = base;
    // Two moves within the same second would share a name, so a counter is added until a free one
    // is found: "-1", then "-2".
    for (int n = 1; File::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    File::Move(file, aside);
    return aside.filename().string();
}

// The identifier file's text when it holds an identifier; a damaged file is moved aside and reads as
// none.
std::optional<std::string> ReadIdentifierFile(const std::filesystem::path& file) {
    // A missing file is the normal first run and gives no warning. A file that exists but cannot
    // be read lets the exception through, so it is not mistaken for a missing one and replaced.
    if (!File::Exists(file)) return std::nullopt;
    std::string stored(TrimText(File::ReadAllText(file)));
    if (IsIdentifier(stored)) return stored;
    const std::string aside = MoveAside(file, ".invalid-");
    // The warning gives the length of the text, not the text itself, which may be most of a real
    // identifier.
    Log::Warning(
        "The device identifier file '" + file.string() + "' holds no identifier (" +
        (stored.empty() ? std::string("it is empty") : std::to_string(stored.size()) + " characters") +
        "); it was moved to '" + aside + "'");
    return std::nullopt;
}

// Creates the identifier file with `identifier` unless another process made it first; returns the one
// in the file. Written aside and linked into place, so that two processes starting together agree.
std::string CreateIdentifierFile(const std::filesystem::path& file, const std::string& identifier) {
    // The fresh UUID keeps processes starting together from writing the same candidate, and the
    // suffix lets Directory::DeleteTemporaryFiles collect one left behind by a crash.
    const std::filesystem::path candidate =
        file.string() + "." + NewUuid() + std::string(File::TemporarySuffix);
    File::WriteAllText(candidate, identifier);
    // A hard link fails with EEXIST when the name is taken, where a rename would replace the other
    // process's file. The name also appears only once the content is complete.
    const int linked = ::link(candidate.c_str(), file.c_str());
    // Kept at once, since the deletion below may change errno.
    const int error = errno;
    // Removes just the candidate name; after a successful link the content lives on under `file`.
    File::Delete(candidate);
    if (linked == 0) return identifier;
    if (error != EEXIST) detail::ThrowFileError("create", file, error);
    // Another process came first, so its identifier is adopted and the caller's is dropped.
    // Callers must therefore use the returned value, not the one they passed in.
    const std::string stored(TrimText(File::ReadAllText(file)));
    if (!IsIdentifier(stored)) detail::ThrowFileError("read a device identifier from", file, EINVAL);
    return stored;
}

std::string ReadHostName() {
    // The buffer starts as zeros and its last byte is never offered to gethostname, so the text
    // stays terminated even if a long name is cut.
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0')
        return std::string(Device::UnknownName);
    return buffer;
}

std::string ReadModel() {
    // Tried in order: the DMI product name, then the device-tree model. A source that is missing
    // or blank passes to the next.
    for (const char* source : {"/sys/class/dmi/id/product_name", "/proc/device-tree/model"}) {
        std::string model = ReadSystemFile(source);
        if (!model.empty()) return model;
    }
    return std::string(Device::UnknownModel);
}

std::string OperatingSystemText(const utsname& system) {
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

std::string ProcessorText(const utsname& system) {
    const std::string info = ReadSystemFile("/proc/cpuinfo");
    // The order of the names is a priority: the whole text is searched for one field before the
    // next is tried, so "model name" wins over "Hardware" wherever the two stand.
    for (std::string_view field : {"model name", "Hardware", "Processor", "cpu model"}) {
        std::istringstream lines(info);
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos || TrimText(std::string_view(line).substr(0, colon)) != field)
                continue;
            // A field with an empty value is passed over and the search goes on; if nothing is
            // found, the machine name from uname is returned.
            const std::string_view value = TrimText(std::string_view(line).substr(colon + 1));
            if (!value.empty()) return std::string(value);
        }
    }
    return system.machine;
}

int MemoryMegabytes() {
    const std::string info = ReadSystemFile("/proc/meminfo");
    const std::size_t at = info.find("MemTotal:");
    if (at == std::string::npos) return 0;
    // The 9 skips "MemTotal:"; strtoll then skips the blanks and stops at the unit. "MemTotal:
    // 16384000 kB" gives 16384000 / 1024 = 16000.
    const long long kilobytes = std::strtoll(info.c_str() + at + 9, nullptr, 10);
    return static_cast<int>(kilobytes / 1024);
}

SystemLanguage LanguageFromEnvironment() {
    // The first variable that is set and not empty decides, even if its locale maps to no known
    // language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

bool IsCellularInterface(std::string_view name) {
    // Matched as prefixes because interface names carry a suffix, as in "wwan0".
    for (std::string_view prefix : {"wwan", "rmnet", "ccmni", "ppp"}) {
        if (name.starts_with(prefix)) return true;
    }
    return false;
}

// Splits a routing table line into its blank-separated fields.
std::vector<std::string_view> Fields(std::string_view line) {
    // A run of blanks counts as one separator, so no field is empty. The views point into `line`
    // and last only as long as its text.
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Calls onLine with the fields of each line, a header or an empty line included; picking out the
// default routes is left to the callbacks.
template <class OnDefaultRoute>
void ForEachLine(std::string_view table, OnDefaultRoute&& onLine) {
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        onLine(Fields(table.substr(0, end)));
        // The last line may lack a newline: substr has then taken all that was left.
        if (end == std::string_view::npos) break;
        table.remove_prefix(end + 1);
    }
}

}  // namespace

Device::Device(const std::filesystem::path& dataFolder, Preferences& preferences, IdentifierCheck check) {
    LoadIdentifier(dataFolder, preferences, check);
    // Zeroed, so that the fields read as empty strings if uname fails.
    utsname system{};
    ::uname(&system);
    _info.name = ReadHostName();
    _info.model = ReadModel();
    _info.operatingSystem = OperatingSystemText(system);
    _info.processorType = ProcessorText(system);
    _info.systemMemorySize = MemoryMegabytes();
    _info.language = LanguageFromEnvironment();
}

void Device::LoadIdentifier(const std::filesystem::path& dataFolder, Preferences& preferences,
                            const IdentifierCheck& check) {
    const std::filesystem::path file = dataFolder / IdentifierFileName;
    const std::optional<std::string> stored = ReadIdentifierFile(file);
    const std::string copy = preferences.GetString(IdentifierCopyKey);
    const bool copyIsValid = IsIdentifier(copy);
    // Four cases: both valid but different, a valid file, only a valid copy, and neither. A
    // damaged file has already been moved aside by now, which leaves its name free for
    // CreateIdentifierFile.
    if (stored && copyIsValid && copy != *stored) {
        Settle(file, *stored, copy, preferences, check);
    } else if (stored) {
        _uniqueIdentifier = *stored;
        _identifierOrigin = IdentifierOrigin::Stored;
    } else if (copyIsValid) {
        // The result can differ from `copy` when another process created the file first, and the
        // test further down then corrects the preferences.
        _uniqueIdentifier = CreateIdentifierFile(file, copy);
        _identifierOrigin = IdentifierOrigin::Restored;
        Log::Warning("The device identifier file '" + file.string() +
                     "' was missing or damaged; it was restored from its copy in the preferences");
    } else {
        _uniqueIdentifier = CreateIdentifierFile(file, NewUuid());
        _identifierOrigin = IdentifierOrigin::Created;
    }
    // One place brings the copy into line after each case, whether it was missing, damaged or
    // overruled. When it already matches, the preferences are not written.
    if (copy != _uniqueIdentifier) {
        preferences.SetString(IdentifierCopyKey, _uniqueIdentifier);
        try {
            preferences.SaveNow();
        } catch (const IOException& error) {
            // The file holds the identifier; the copy is written again at the next start.
            Log::Warning(std::string("The copy of the device identifier could not be saved: ") +
                         error.what());
        }
    }
}

void Device::Settle(const std::filesystem::path& file, const std::string& stored, const std::string& copy,
                    Preferences& preferences, const IdentifierCheck& check) {
    // Without a check both results stay at zero, which leads to the file's identifier and the last
    // warning below.
    const IdentifierFit byFile = check ? check(file.parent_path(), stored) : IdentifierFit{};
    const IdentifierFit byCopy = check ? check(file.parent_path(), copy) : IdentifierFit{};
    // The saves are keyed by the identifier: the one they read with is the device's, whichever copy
    // was changed.
    if (byCopy.readable > byFile.readable) {
        // The old file must go first, because CreateIdentifierFile does not replace an existing
        // one and would return its identifier instead.
        const std::string aside = MoveAside(file, ".differing-");
        _uniqueIdentifier = CreateIdentifierFile(file, copy);
        _identifierOrigin = IdentifierOrigin::Restored;
        Log::Warning("The device identifier file '" + file.string() +
                     "' differs from its copy in the preferences, under which " +
                     std::to_string(byCopy.readable) + " of the " + std::to_string(byCopy.records) +
                     " saved records read; it was moved to '" + aside + "' and restored from the copy");
        return;
    }
    _uniqueIdentifier = stored;
    _identifierOrigin = IdentifierOrigin::Stored;
    // Keeps the losing value before LoadIdentifier overwrites IdentifierCopyKey. The SaveNow there
    // stores both changes, since the copy differs from the identifier kept.
    preferences.SetString(DifferingCopyKey, copy);
    if (byFile.readable > 0 && byCopy.readable == byFile.readable) {
        // Both read as many: the saves cannot tell them apart, and the file has always been their key.
        Log::Warning("The copy of the device identifier in the preferences differs from the file '" +
                     file.string() + "', and " + std::to_string(byFile.readable) + " of the " +
                     std::to_string(byFile.records) +
                     " saved records read under either; the file's is kept and the copy set aside");
    } else if (byFile.readable > 0) {
        Log::Warning("The copy of the device identifier in the preferences differs from the file '" +
                     file.string() + "', under which " + std::to_string(byFile.readable) + " of the " +
                     std::to_string(byFile.records) +
                     " saved records read; the file's is kept and the copy "
                     "set aside");
    } else if (byFile.records > 0) {
        // Reached only when both counts are zero: the copy cannot read more than the file at this
        // point, and the file reads none.
        Log::Error("The device identifier file '" + file.string() +
                   "' and its copy in the preferences differ, and none of the " +
                   std::to_string(byFile.records) +
                   " saved records reads under either; the file's is kept, so each record is set aside "
                   "when it is first read and the player's progress starts again");
    } else {
        // No records were found, or no check was given, so nothing speaks for either identifier.
        Log::Warning("The copy of the device identifier in the preferences differs from the file '" +
                     file.string() + "'; the file's is kept and the copy set aside");
    }
}

std::string Device::UniqueIdentifierHash() const {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    // Taken as unsigned char so that no byte is sign-extended before the XOR. The multiplication
    // wraps modulo 2^64, as the hash requires.
    for (unsigned char c : _uniqueIdentifier) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    // Sixteen digits and the terminator; the format pads with zeros so the length stays the same.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

NetworkReachability Device::InternetReachability() const {
    if (_reachability) return *_reachability;
    // A table that cannot be read comes back empty and adds no routes, so with neither table the
    // answer is NotReachable.
    return ReachabilityFromRoutes(ReadSystemFile("/proc/net/route"), ReadSystemFile("/proc/net/ipv6_route"));
}

// Both tables are read in full before the answer is chosen, so a local route wins over a cellular
// one whatever their order.
NetworkReachability Device::ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    constexpr unsigned long kRouteUp = 0x1;
    constexpr unsigned long kRouteReject = 0x200;
    bool local = false;
    bool carrier = false;
    auto consider = [&](std::string_view interface, unsigned long flags) {
        // Loopback, routes that are not up and reject routes lead nowhere outside, so they do not
        // count.
        if (interface == "lo" || (flags & kRouteUp) == 0 || (flags & kRouteReject) != 0) return;
        (IsCellularInterface(interface) ? carrier : local) = true;
    };
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    ForEachLine(ipv4Routes, [&](const std::vector<std::string_view>& f) {
        // A default route needs a zero mask as well as a zero destination, since a narrower route
        // can also start at address zero. The size test comes first to keep f[7] in range, and the
        // header line fails on its column title.
        if (f.size() < 8 || f[1] != "00000000" || f[7] != "00000000") return;
        // The flags are hexadecimal: "0003" has the up bit and no reject bit, so the route counts.
        // The field is copied to a string because strtoul needs a terminator that a view lacks.
        consider(f[0], std::strtoul(std::string(f[3]).c_str(), nullptr, 16));
    });
    // Destination PrefixLength Source SourcePrefixLength NextHop Metric RefCnt Use Flags Iface
    ForEachLine(ipv6Routes, [&](const std::vector<std::string_view>& f) {
        // The prefix length plays the part of the mask here: "00" means the route covers all
        // addresses.
        if (f.size() < 10 || f[0] != "00000000000000000000000000000000" || f[1] != "00") return;
        consider(f[9], std::strtoul(std::string(f[8]).c_str(), nullptr, 16));
    });
    if (local) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

}  // namespace engine
