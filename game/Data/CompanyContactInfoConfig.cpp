#include "game/Data/CompanyContactInfoConfig.h"

#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string CompanyContactInfoConfig::GetSupportEmailHyperlink() const {
    const std::string target = FormatExtensions::MailTo(SupportEmail);
    // ToLink labels a link by its target when no label is given; an empty address keeps its empty label.
    const std::string link = SupportEmail.empty() ? "<link=\"" + target + "\"></link>"
                                                  : FormatExtensions::ToLink(target, SupportEmail);
    return FormatExtensions::Style(link, LinkStyle);
}

}  // namespace game
