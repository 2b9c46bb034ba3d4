#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The system's handling of addresses and of the clipboard: web pages and the mail composer open in the
// system's applications. This build has no system to hand them to: every address opened is logged and
// kept, and the clipboard holds its text in the process. A singleton of the root scope. Main thread only.
class SystemLinks {
public:
    // Opens a web address or a "mailto:" address.
    void OpenURL(std::string_view url);
    void SetClipboardText(std::string_view text);

    const std::string& ClipboardText() const { return _clipboard; }
    // Every address opened so far, in order.
    const std::vector<std::string>& OpenedUrls() const { return _opened; }

    // "Game version: <version>\nUser ID: <id>\n\n", URL-escaped with every space as "%20" (never "+").
    static std::string SupportMailBody(std::string_view version, std::string_view socialId);
    // Escapes every byte but the unreserved characters (letters, digits, "-", "_", ".", "~") as "%XX";
    // a space becomes "+", as in a form's query.
    static std::string UrlEscape(std::string_view text);
    // "mailto:<address>?body=<body escaped, then every '+' as %20>".
    static std::string SupportMailUrl(std::string_view address, std::string_view version,
                                      std::string_view socialId);

private:
    std::string _clipboard;
    std::vector<std::string> _opened;
};

}  // namespace game
