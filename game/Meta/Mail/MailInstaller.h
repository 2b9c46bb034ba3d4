#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How mail joins the game (FeatureRows.h): the granted mails' record among the meta modules, the
// mailbox's manager and the badge helper in the meta scene; the mail settings record.
class MailInstaller {
public:
    static void InstallMail(const FeatureRows& rows);
    static void RegisterMailTypes(FeatureTypes& types);
};

}  // namespace game
