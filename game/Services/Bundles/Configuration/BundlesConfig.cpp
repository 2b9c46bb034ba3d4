/*
 * Builds the cache paths from the configured folder names and checks the settings that downloads
 * depend on. CheckContentServerAddress accepts https with a host, or plain http to a loopback
 * host, using the helpers above it to cut the host out of the address. Both checks report a bad
 * setting by throwing ArgumentException.
 */
#include "game/Services/Bundles/Configuration/BundlesConfig.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (!host.starts_with("127.")) return false;
    int parts = 2;  // "127" and the first part after it
    for (char c : host.substr(4)) {
        if (c == '.') {
            ++parts;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return parts == 4;
}

std::string_view HostOf(std::string_view rest) {
    // The path is cut off first so that an '@' or ':' in it is not mistaken for part of the host.
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // An IPv6 host contains colons itself, so it ends at the bracket: "[::1]:8080" gives "[::1]".
    if (authority.starts_with("[")) {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? authority : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path BundlesConfig::LocalCacheDir(const std::filesystem::path& dataFolder) const {
    return dataFolder / localCacheDir;
}

std::filesystem::path BundlesConfig::LocalGameConfigsCacheDirPath(
    const std::filesystem::path& dataFolder) const {
    // An absolute setting replaces dataFolder under the path operator, so the result can lie
    // elsewhere.
    return dataFolder / localGameConfigsCacheDirPath;
}

void BundlesConfig::CheckContentServerAddress(std::string_view url) {
    if (StartsWithNoCase(url, "https://") && !HostOf(url.substr(8)).empty()) return;
    if (StartsWithNoCase(url, "http://") && IsLoopbackHost(HostOf(url.substr(7)))) return;
    throw engine::ArgumentException(
        "The content server address must be https (plain http only to this machine): \"" + std::string(url) +
        "\"");
}

void BundlesConfig::CheckDownloadSettings() const {
    if (downloadAttempts < 1)
        throw engine::ArgumentException("The bundle configuration needs at least one download attempt");
    // Written as a negated comparison because NaN fails every ordering test: NaN > 0 is false, so
    // it is rejected too.
    if (!(downloadStallTimeout > 0) || !std::isfinite(downloadStallTimeout)) {
        throw engine::ArgumentException(
            "The bundle configuration needs a download stall time-out above 0 seconds");
    }
    // Checking the last delay for finiteness also bounds the first, which may not exceed it; 0 for
    // both is allowed.
    if (!(downloadRetryDelay >= 0) || !(downloadRetryDelayMax >= downloadRetryDelay) ||
        !std::isfinite(downloadRetryDelayMax)) {
        throw engine::ArgumentException(
            "The bundle configuration's retry delays must be finite, with the first no longer than the last");
    }
}

}  // namespace game
