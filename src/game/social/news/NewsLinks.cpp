/*
 * Carries out what the button of a news does, with one class for each kind of link.
 * RegisterNewsLinks ties element names to these classes, NewsDescription reads its link through
 * that table, and callers then work with CanOpenLink and OpenLink alone. Some links deactivate the
 * newsstand before they lead elsewhere; the others ignore prevMenu and leave it open. Targets are
 * looked up when the link is used, not when it is read, so the answer follows the game data and
 * the avatar of that moment.
 */
#include "game/social/news/NewsLinks.h"

#include "engine/base/Text.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/actors/GameActor.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/monetization/video/YoutubePlayerManager.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/login/UserManager.h"
#include "game/server/login/VisitFriendSource.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/invites/InviteFriendsMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/settings/SupportMail.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "sdk/device/Device.h"

namespace {

constexpr DeploymentSetting kSocialNetworkPageUrl{"SOCIAL_NETWORK_PAGE_URL"};
constexpr const char* kVipSubject = "Tallowmere - VIP Invitation (Ref:";
// Asked for together by the link that connects the player to the social network.
const std::vector<FacebookPermissionType> kRequiredReadPermissions = {FacebookPermissionType::public_profile,
                                                                      FacebookPermissionType::user_friends};

// Accepts null, so a link can also be opened when there is no newsstand to close.
void Close(MenuBase* menu) {
    if (menu) {
        menu->Deactivate();
    }
}

// Picks the item by the first unlocked avatar. The male id is also the answer when there is no
// manager or no avatar yet, so a document that fills in just femaleItemId finds its item for a
// female avatar alone.
AvatarItemDescription* AvatarItemFor(int femaleItemId, int maleItemId) {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    const GameActor* avatar = avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
    const bool female = avatar && avatar->IsFemale();
    return DescriptionDatabase::FindDescription<AvatarItemDescription>(female ? femaleItemId : maleItemId);
}

}  // namespace

void NewsLinkUrlDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("url", url);
}

void NewsLinkUrlDescription::OpenLink(MenuBase* /*prevMenu*/) {
    // Only a web page: the address comes from a downloaded document.
    if (url.starts_with("https://") || url.starts_with("http://")) {
        Device::Current().OpenUrl(url);
    }
}

void NewsLinkShopMenuDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("itemId", itemId, 0);
}

// An omitted itemId reads as 0, and the link then counts as open only if the game data has a shop
// item with that id.
bool NewsLinkShopMenuDescription::CanOpenLink() const {
    return DescriptionDatabase::FindDescription<ShopItemDescription>(itemId) != nullptr;
}

// Looks the item up again instead of relying on an earlier CanOpenLink. The newsstand is closed
// first in either case, so with an unknown item the player is left with no menu from here.
void NewsLinkShopMenuDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    if (ShopItemDescription* item = DescriptionDatabase::FindDescription<ShopItemDescription>(itemId)) {
        Menus::shopMenu->ShowShopItem(*item);
    }
}

// The category is the part that counts: CanOpenLink is false while it is None, even when a
// subcategory is given.
void NewsLinkShopMenuCategoryDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("category", category, ItemCategory::None);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::None);
}

void NewsLinkShopMenuCategoryDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    if (subcategory != ItemSubcategory::None) {
        Menus::shopMenu->ShowSubcategory(category, subcategory);
    }
    Menus::shopMenu->ShowCategory(category);
}

void NewsLinkAvatarMenuDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("femaleItemId", femaleItemId, 0);
    fields.Attribute("maleItemId", maleItemId, 0);
}

// Uses the same choice as OpenLink, so the item that is checked is the one that will be
// preselected, as long as the avatar does not change in between.
bool NewsLinkAvatarMenuDescription::CanOpenLink() const {
    return AvatarItemFor(femaleItemId, maleItemId) != nullptr;
}

void NewsLinkAvatarMenuDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    GameActor* avatar = avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
    // The shop dresses a particular avatar, so without one there is nothing to open it for.
    if (avatar) {
        AvatarShopMenu::Create(avatar, AvatarItemFor(femaleItemId, maleItemId));
    }
}

void NewsLinkIapMenuDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("iapId", iapId, 0);
}

bool NewsLinkIapMenuDescription::CanOpenLink() const {
    return DescriptionDatabase::FindDescription<IAPDescription>(iapId) != nullptr;
}

// Closes before the lookup, like the shop link, so an unknown product still costs the player the
// newsstand.
void NewsLinkIapMenuDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    if (IAPDescription* product = DescriptionDatabase::FindDescription<IAPDescription>(iapId)) {
        Menus::iapMenu->Show(*product);
    }
}

// The product id, its reading and CanOpenLink are inherited from the link to the store menu; just
// the action differs. The purchase starts without closing the newsstand, and nothing happens when
// the store or the product is missing.
void NewsLinkIapDescription::OpenLink(MenuBase* /*prevMenu*/) {
    IAPDescription* product = DescriptionDatabase::FindDescription<IAPDescription>(iapId);
    if (IAPManager* store = IAPManager::Instance(); store && product) {
        store->PurchaseProduct(product);
    }
}

void NewsLinkEmailDescription::OpenLink(MenuBase* /*prevMenu*/) {
    EmailSupportMenu::Create();
}

void NewsLinkFacebookInviteDescription::OpenLink(MenuBase* /*prevMenu*/) {
    FacebookInviteDialog::Open();
}

// The newsstand goes away before the permissions are asked for, so it does not stay open behind
// the login.
void NewsLinkFacebookConnectDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    FacebookAccess::EnsureReadPermissions(kRequiredReadPermissions);
}

void NewsLinkFacebookDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("facebookId", facebookId);
}

void NewsLinkFacebookDescription::OpenLink(MenuBase* /*prevMenu*/) {
    // There is no app of the network on this device, so the page opens on its web site.
    if (!facebookId.empty()) {
        // The id is appended to the configured page address. Encoding it keeps characters such as
        // "?" or "/" in the id from changing the structure of that address.
        Device::Current().OpenUrl(kSocialNetworkPageUrl.Get() + UrlEncode(facebookId));
    }
}

void NewsLinkFriendsMenuDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    Menus::friendVisitMenu->Show();
}

void NewsLinkVipInvitationDescription::OpenLink(MenuBase* /*prevMenu*/) {
    const MainController* controller = MainController::Instance();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // The platform object composes the mail and the player supplies its reference, so without
    // either of them the tap does nothing.
    if (!controller || !controller->GetPlatform() || !player) {
        return;
    }
    const std::string subject = std::string(kVipSubject) + player->secret.value_or("") + ")";
    controller->GetPlatform()->OpenMailComposer(Utils::LocalizationUtils::Get("VipInvitationEmailAddress"), subject,
                                                Utils::LocalizationUtils::Get("VipInvitationtBody"));
}

// Needs no id, since UserManager chooses the character's world to load. The newsstand is not
// closed by hand, because the game is reloaded.
void NewsLinkNpcRestaurantDescription::OpenLink(MenuBase* /*prevMenu*/) {
    if (UserManager* users = UserManager::Instance()) {
        users->ReloadGameForNpc(VisitFriendSource::Other);
    }
}

void NewsLinkRestaurantDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("userId", userId);
}

void NewsLinkRestaurantDescription::OpenLink(MenuBase* /*prevMenu*/) {
    // An empty userId names no player, so no reload is started for it.
    if (UserManager* users = UserManager::Instance(); users && !userId.empty()) {
        users->ReloadGameForPlayer(userId, VisitFriendSource::Other);
    }
}

// Queues the step instead of showing the billboard directly, so it takes its turn among the other
// game actions. Without a queue the newsstand closes and nothing follows.
void NewsLinkVideoBillboardDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<OpenToolTipLinkGameActionDescription>(Make<ToolTipOpenVideoBillboard>(0)));
    }
}

void NewsLinkYoutubeDescription::DeclareFields(XmlFields& fields) {
    NewsLinkDescription::DeclareFields(fields);
    fields.Attribute("videoId", videoId);
}

void NewsLinkYoutubeDescription::OpenLink(MenuBase* /*prevMenu*/) {
    // Both the player object and a video id are needed; otherwise the newsstand just stays as it
    // is.
    if (YoutubePlayerManager* player = YoutubePlayerManager::instance(); player && !videoId.empty()) {
        player->Create(videoId);
    }
}

void NewsLinkInviteFriendMenuDescription::OpenLink(MenuBase* prevMenu) {
    Close(prevMenu);
    InviteFriendsMenu::Create();
}

// The strings are the element names that a document may use inside the link element, so renaming
// one breaks the documents that use it. A new link class needs a line here to be reachable from
// XML, and the table has to be filled before the news are read.
void RegisterNewsLinks() {
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkUrlDescription>("url");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkShopMenuDescription>("shopMenu");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkShopMenuCategoryDescription>("shopMenuCategory");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkAvatarMenuDescription>("avatarMenu");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkIapMenuDescription>("iapMenu");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkIapDescription>("iap");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkEmailDescription>("email");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkFacebookInviteDescription>("facebookInvite");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkFacebookConnectDescription>("facebookConnect");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkFacebookDescription>("facebook");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkFriendsMenuDescription>("friendsMenu");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkVipInvitationDescription>("vipInvitation");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkNpcRestaurantDescription>("npcRestaurant");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkRestaurantDescription>("restaurant");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkVideoBillboardDescription>("videoBillboard");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkYoutubeDescription>("youtube");
    NewsLinkXmlToTypeMappings::AddMapping<NewsLinkInviteFriendMenuDescription>("inviteMenu");
}
