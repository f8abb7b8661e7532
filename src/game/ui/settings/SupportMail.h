#pragma once

#include <string>
#include <string_view>

#include "engine/base/Text.h"
#include "game/ui/menus/MenuElement.h"

/// What customer service needs to know of the player. Anything that is missing is written as "n/a".
namespace Utils::EmailContentUtils {

std::string CreateEmailSupportSubjectText(std::string_view subject);
std::string CreateEmailSupportFooterText();
bool IsVip();
OptionalText GetGuildName();
OptionalText GetGuildId();

}  // namespace Utils::EmailContentUtils

/// Begins a mail to customer service on one topic, and closes its menu.
class EmailSupportButton : public MenuElement {
public:
    static void OpenMailComposer(std::string_view emailSubject);

    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    std::string emailSubject;
};

/// The topics to write to customer service about.
class EmailSupportMenu : public MenuElement {
public:
    static EmailSupportMenu* Create();
};

/// Opens the EmailSupportMenu.
class CreateEmailSupportMenuButton : public MenuElement {
public:
    void OnClick() { EmailSupportMenu::Create(); }
    void DeclareFields(Fields& fields) override;
};
