#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The support address and the policy and community links that the settings, consent, profile and
// server windows show (a single data asset).
class CompanyContactInfoConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.CompanyContactInfoConfig";
    // The text style links are shown in.
    static constexpr std::string_view LinkStyle = "Clickable";

    std::string SupportEmail;
    std::string PrivacyPolicyURL;
    std::string TermsOfUseURL;
    std::string DiscordURL;
    std::string RedditURL;

    // The support address as a styled rich-text link to "mailto:<address>" labelled with the address
    // (an empty address keeps an empty label).
    std::string GetSupportEmailHyperlink() const;

    template <class V>
    void Visit(V& v) {
        v("SupportEmail", SupportEmail);
        v("PrivacyPolicyURL", PrivacyPolicyURL);
        v("TermsOfUseURL", TermsOfUseURL);
        v("DiscordURL", DiscordURL);
        v("RedditURL", RedditURL);
    }
};

}  // namespace game
