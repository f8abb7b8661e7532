#pragma once

#include <string>

#include "game/items/ItemCategory.h"
#include "game/social/news/NewsDescription.h"

// The places that a news's button leads to. Those that "close" deactivate the newsstand first.

/// <url>: a web page, in the system's browser.
class NewsLinkUrlDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void OpenLink(MenuBase* prevMenu) override;

    std::string url;
};

/// <shopMenu>: closes, and shows the shop on that item.
class NewsLinkShopMenuDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanOpenLink() const override;
    void OpenLink(MenuBase* prevMenu) override;

    int itemId = 0;
};

/// <shopMenuCategory>: closes, and shows the shop on a category, and on a subcategory's tab in it.
class NewsLinkShopMenuCategoryDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanOpenLink() const override { return category != ItemCategory::None; }
    void OpenLink(MenuBase* prevMenu) override;

    ItemCategory category = ItemCategory::None;
    ItemSubcategory subcategory = ItemSubcategory::None;
};

/// <avatarMenu>: closes, and opens the dressing room with the item for the player's avatar preselected.
class NewsLinkAvatarMenuDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanOpenLink() const override;
    void OpenLink(MenuBase* prevMenu) override;

    int femaleItemId = 0;
    int maleItemId = 0;
};

/// <iapMenu>: closes, and opens the store on the tab that sells that product.
class NewsLinkIapMenuDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanOpenLink() const override;
    void OpenLink(MenuBase* prevMenu) override;

    int iapId = 0;
};

/// <iap>: buys the product at once.
class NewsLinkIapDescription : public NewsLinkIapMenuDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <email>: the support mail.
class NewsLinkEmailDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <facebookInvite>: the social network's dialog that invites friends.
class NewsLinkFacebookInviteDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <facebookConnect>: closes, and logs in to the social network with the permissions the game needs.
class NewsLinkFacebookConnectDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <facebook>: a page of the social network, in its app when that is there, else on its web site.
class NewsLinkFacebookDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void OpenLink(MenuBase* prevMenu) override;

    std::string facebookId;
};

/// <friendsMenu>: closes, and shows the friend bar.
class NewsLinkFriendsMenuDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <vipInvitation>: a mail to the VIP team, with the player's reference.
class NewsLinkVipInvitationDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <npcRestaurant>: a visit to the first neighbour's town.
class NewsLinkNpcRestaurantDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <restaurant>: a visit to that player's town.
class NewsLinkRestaurantDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void OpenLink(MenuBase* prevMenu) override;

    std::string userId;
};

/// <videoBillboard>: closes, and leads the player to the video billboard.
class NewsLinkVideoBillboardDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

/// <youtube>: plays a video.
class NewsLinkYoutubeDescription : public NewsLinkDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void OpenLink(MenuBase* prevMenu) override;

    std::string videoId;
};

/// <inviteMenu>: closes, and opens the menu that invites friends by the social network, mail or text message.
class NewsLinkInviteFriendMenuDescription : public NewsLinkDescription {
public:
    void OpenLink(MenuBase* prevMenu) override;
};

void RegisterNewsLinks();
