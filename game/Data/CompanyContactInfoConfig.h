#pragma once

#include <string>
#include <string_view>

#include "game/Core/Definitions/IDefinition.h"

namespace game {

// The addresses the consent window links to (a single data asset).
class CompanyContactInfoConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.CompanyContactInfoConfig";

    std::string PrivacyPolicyURL;
    std::string TermsOfUseURL;

    template <class V>
    void Visit(V& v) {
        v("PrivacyPolicyURL", PrivacyPolicyURL);
        v("TermsOfUseURL", TermsOfUseURL);
    }
};

}  // namespace game
