/*
 * Writes mails to customer service, with a subject and a footer that describe the player, the
 * device and the game, and hands them to the platform's mail composer. The facts come from the
 * live player and guild where there are any. VIP status and guild fall back on values stored by
 * the analytics dimensions, so they can still be told before a player is loaded. A tap on a topic
 * builds the mail, reports the topic and closes the menu, in that order.
 */
#include "game/ui/settings/SupportMail.h"

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/foundation/diagnostics/CrashManager.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDimensions.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/vip/VipItem.h"
#include "game/promotions/vip/VipStatusReports.h"
#include "game/server/GameVersion.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "sdk/device/Device.h"

namespace Utils::EmailContentUtils {
namespace {

constexpr const char* kMissing = "n/a";

// Joins the localised label and the value with one space; any colon has to be part of the label's
// text.
std::string Labelled(std::string_view labelId, std::string_view value) {
    return fmt::format("{} {}", LocalizationUtils::Get(labelId), value);
}

void AddPlayerLines(std::vector<std::string>& lines) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    lines.push_back(Labelled("SupportEmailFooterRestaurantName", player ? player->GetFullName() : kMissing));
    const std::string guildName = GetGuildName().value_or("");
    const std::string guildId = GetGuildId().value_or("");
    // A player without a guild gets no guild line, and neither does one for whom just the name or
    // just the id is known. With no player the line is written as "n/a", even if a stored guild
    // was found.
    if (!player || (!guildName.empty() && !guildId.empty())) {
        lines.push_back(Labelled("SupportEmailFooterFoodClub", player ? guildName + " " + guildId : kMissing));
    }
    lines.push_back(Labelled("SupportEmailFooterLevel", player ? std::to_string(player->LevelNumber()) : kMissing));
}

// Trimmed, since a line break at the end of the file would split the version line of the footer. A
// file that cannot be read gives an empty text.
std::string BuildNumber() {
    return Trim(Files::ReadAsset(fmt::format("{}.txt", CrashManager::BUILDNUMBER_FILENAME)).value_or(""));
}

}  // namespace

std::string CreateEmailSupportSubjectText(std::string_view subject) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const LocalizationDescription* language = LocalizationUtils::GetCurrentLocalizationDescription();
    // For the topic "Payment", a secret of "X1", a VIP and the support code "EN", this gives the
    // label and then "Payment (Ref:X1) (VIP) (EN)". The VIP part brings its own leading space, so
    // others get "(Ref:X1) (EN)" with no gap.
    return fmt::format("{} (Ref:{}){} ({})", Labelled("SettingsEmailSupportSubject", subject),
                       player ? player->secret.value_or(kMissing) : kMissing, IsVip() ? " (VIP)" : "",
                       language ? language->supportCode : kMissing);
}

std::string CreateEmailSupportFooterText() {
    std::vector<std::string> lines = {LocalizationUtils::Get("SupportEmailFooterTitle")};
    AddPlayerLines(lines);
    lines.push_back(Labelled("SupportEmailFooterDevice", Device::Current().Model()));
    lines.push_back(Labelled("SupportEmailFooterOS", Device::Current().OperatingSystem()));
    lines.push_back(
        Labelled("SupportEmailFooterGameVersion", fmt::format("{} ({})", GameVersion::AppVersion(), BuildNumber())));
    lines.push_back(Labelled("SupportEmailFooterLanguage", LocalizationUtils::GetCurrentLanguage()));
    return Join(lines, "\n");
}

// With a player, every status but No counts as VIP.
bool IsVip() {
    if (const LocalPlayer* player = MainController::GetLocalPlayer()) {
        return VipUtils::GetVipStatus(player) != VipStatus::No;
    }
    const OptionalText stored = CustomDimensionDatabase::Stored<VipStatusCustomDimension>();
    // With no player, only the stored names of these two statuses count; a missing value matches
    // neither.
    return stored == EnumName(VipStatus::Confirmed) || stored == EnumName(VipStatus::Eligible);
}

// Takes the live guild first and the stored value only without one. GetGuildId chooses in the same
// way, so the name and the id come from the same source; keep the two alike.
OptionalText GetGuildName() {
    const GuildManager* guilds = GuildManager::Instance();
    if (const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr) {
        return guild->name;
    }
    return CustomDimensionDatabase::Stored<FoodClubNameCustomDimensionDescription>();
}

OptionalText GetGuildId() {
    const GuildManager* guilds = GuildManager::Instance();
    if (const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr) {
        return guild->guildId;
    }
    return CustomDimensionDatabase::Stored<FoodClubIdCustomDimensionDescription>();
}

}  // namespace Utils::EmailContentUtils

// Static, so a mail can be started without a button. The address is itself a localised text, and
// can differ by language.
void EmailSupportButton::OpenMailComposer(std::string_view emailSubject) {
    using namespace Utils::EmailContentUtils;
    const std::string body =
        Utils::LocalizationUtils::Get("SettingsEmailSupportBody") + "\n" + CreateEmailSupportFooterText();
    BasePlatform::GetPlatform()->OpenMailComposer(Utils::LocalizationUtils::Get("SettingsEmailSupportAddress"),
                                                  CreateEmailSupportSubjectText(emailSubject), body);
}

void EmailSupportButton::DeclareFields(Fields& fields) {
    fields.Add("emailSubject", emailSubject);
    fields.Operation("OnClick", &EmailSupportButton::OnClick);
}

void EmailSupportButton::OnClick() {
    OpenMailComposer(emailSubject);

    // Records the tap and not a sent mail, as nothing is learnt here of what becomes of the
    // composer. The topic goes in as the action, just as the template spells it.
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, DisplayText(AnalyticsUIAction::SendEmail));
    event.AddParam(AnalyticsEventParameter::UIAction, emailSubject);
    event.AddParam(AnalyticsEventParameter::UIType, "CS");
    event.Send();

    // Closing comes last, because the steps above still read this button's emailSubject.
    GetMenuBase()->Deactivate();
}

EmailSupportMenu* EmailSupportMenu::Create() {
    return UIController::Instance()->CreateMenu<EmailSupportMenu>("UI/Menu/EmailSupportMenu");
}

// The tap itself is handled in the header, which makes a menu and drops the returned pointer.
void CreateEmailSupportMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &CreateEmailSupportMenuButton::OnClick);
}
