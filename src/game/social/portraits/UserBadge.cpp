#include "game/social/portraits/UserBadge.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/animation/Tween.h"
#include "engine/base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GameUserCache.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/avatars/AvatarItemUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/GameVersion.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/AvatarPortraitRenderer.h"
#include "game/ui/menus/UIController.h"

namespace {

PlayerInfoCache* FindCache() {
    const UserManager* users = UserManager::Instance();
    return users ? users->GetPlayerInfoCache() : nullptr;
}

void ShowText(Label* label, const std::string& text) {
    if (label) {
        label->SetPlainText(text);
        label->SetActive(true);
    }
}

PlayerInfoCacheElement* FindCacheEntry(const FriendNode& player) {
    const PlayerInfoCache* cache = FindCache();
    return cache ? cache->GetPlayerInfoCacheElement(player.userId.value_or("")) : nullptr;
}

bool CanBeDrawn(const FriendNode& player) {
    return player.gameActor && (!GameVersion::IsHigherMajorMinorVersion(player.gameVersion.value_or("")) ||
                                AvatarItemUtils::AreItemsFullyCompatible(player.gameActor->equippedAvatarItems));
}

/// Portraits already drawn, by their booth, size and look, so that a list that opens again shows what it drew before
/// without drawing it again. A portrait takes a good deal of memory: the least recently shown go once it is full.
class DrawnPortraits {
public:
    static constexpr std::size_t MOST_KEPT = 32;

    Ptr<Texture> Find(const std::string& key) {
        const auto found = portraits.find(key);
        if (found == portraits.end()) {
            return nullptr;
        }
        order.splice(order.end(), order, found->second.place);
        return found->second.portrait;
    }

    void Keep(const std::string& key, const Ptr<Texture>& portrait) {
        if (portraits.contains(key)) {
            return;
        }
        order.push_back(key);
        portraits.emplace(key, Kept{portrait, std::prev(order.end())});
        if (order.size() > MOST_KEPT) {
            portraits.erase(order.front());
            order.pop_front();
        }
    }

private:
    struct Kept {
        Ptr<Texture> portrait;
        std::list<std::string>::iterator place;
    };

    std::map<std::string, Kept> portraits;
    /// The least recently shown first.
    std::list<std::string> order;
};

/// The panels on the widget's object and above it, any of which may clip it.
std::vector<Ref<Panel>> FindPanels(const Picture& picture) {
    std::vector<Ref<Panel>> panels;
    for (const SceneObject* object = picture.Object(); object; object = object->Parent()) {
        if (Panel* panel = object->Get<Panel>()) {
            panels.emplace_back(panel);
        }
    }
    return panels;
}

/// What the clipping panels show, worked out once a frame: the hundreds of badges of a long list wait behind the same
/// few panels. Nothing is freed before the frame ends, so a panel's address names it for the frame.
class PanelViews {
public:
    const Rect& Of(const Panel& panel) {
        if (const std::int64_t now = Frame::Number(); now != frame) {
            frame = now;
            views.clear();
        }
        const auto [place, isNew] = views.try_emplace(&panel);
        if (isNew) {
            place->second = panel.WorldViewRect();
        }
        return place->second;
    }

private:
    std::int64_t frame = -1;
    std::unordered_map<const Panel*, Rect> views;
};

/// Drawing a portrait takes a frame's worth of time, so a list that comes into view draws one portrait a frame.
struct PortraitFrame {
    std::int64_t lastDrawn = -1;
};

bool MayDrawThisFrame() {
    return PerRun<PortraitFrame>().lastDrawn != Frame::Number();
}

}  // namespace

void UserBadge::DeclareFields(Fields& fields) {
    fields.Add("portraitRendererPrefab", portraitRendererPrefab);
    fields.Add("nameLabel", nameLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("uiTexture", uiTexture);
}

// A hidden badge may be filled before it has been created.
void UserBadge::Prepare() {
    if (std::exchange(isPrepared, true)) {
        return;
    }
    if (!uiTexture) {
        uiTexture = Object()->Get<Picture>();
    }
    defaultImage = GetTexture();
    for (Label* label : {nameLabel.Get(), levelLabel.Get()}) {
        if (label) {
            label->SetActive(false);
        }
    }
}

Texture* UserBadge::GetTexture() const {
    return uiTexture ? uiTexture->GetTexture() : nullptr;
}

void UserBadge::SetUserId(const std::string& userId) {
    if (TrySetNpcBadge(userId)) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer(); player && player->userId == userId) {
        SetFriendNode(player->GetFriendNode());
        return;
    }
    CancelPlayersInfoLoader();
    const PlayerInfoCache* cache = FindCache();
    PlayersInfoLoaderManager* loaders = PlayersInfoLoaderManager::Instance();
    if (cache && loaders && cache->HasInvalidatedUserIds({userId}, NowUtc())) {
        awaitedUserId = userId;
        ShowEmptyFrame();
        playersInfoLoader = loaders->RequestFriendNodes({userId});
        playersInfoLoader->PlayersInfoLoadedEvent.Subscribe(this, &UserBadge::OnPlayersInfoLoaded);
    } else if (cache) {
        SetFriendNode(cache->GetPlayer(userId));
    }
}

void UserBadge::OnPlayersInfoLoaded() {
    CancelPlayersInfoLoader();
    FriendNode* player = FindCache()->GetPlayer(awaitedUserId);
    if (!player) {
        // Nobody the server knows: the stranger's figure.
        LeaveEmptyFrame();
    }
    SetFriendNode(player);
}

void UserBadge::CancelPlayersInfoLoader() {
    awaitedNetworkId.clear();
    if (const Ptr<PlayersInfoLoader> loader = std::exchange(playersInfoLoader, nullptr)) {
        loader->PlayersInfoLoadedEvent.UnsubscribeAll(this);
    }
}

bool UserBadge::TrySetNpcBadge(const std::string& userId) {
    const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(userId);
    if (!npc) {
        return false;
    }
    Prepare();
    CancelPlayersInfoLoader();
    awaitedPortrait = nullptr;
    LeaveEmptyFrame();
    ShowText(nameLabel, npc->Name());
    SetTexture(npc->iconTexture.empty() ? nullptr : Texture::Load(npc->iconTexture));
    return true;
}

void UserBadge::SetFriendNode(FriendNode* friendNode) {
    if (!friendNode || TrySetNpcBadge(friendNode->userId.value_or(""))) {
        return;
    }
    Prepare();
    CancelPlayersInfoLoader();
    ShowText(levelLabel, std::to_string(friendNode->level));
    ShowText(nameLabel, FriendNodeExtensions::GetFullName(*friendNode));
    if (friendNode->useAvatarPortrait) {
        ShowAvatarPortrait(*friendNode);
    } else {
        ShowSocialNetworkPicture(*friendNode);
    }
}

void UserBadge::ShowSocialNetworkPicture(FriendNode& friendNode) {
    StopListening();
    facebookId = friendNode.facebookId.value_or("");
    FacebookPictureGameUserCache* pictures = FacebookPictureGameUserCache::instance();
    if (facebookId.empty() || !pictures) {
        ShowAvatarPortrait(friendNode);
        return;
    }
    if (GameUser* user = pictures->GetGameUser(facebookId)) {
        ShowNetworkUser(user, friendNode);
        return;
    }
    if (GameUserLoader* loader = pictures->LoadGameUser(facebookId)) {
        gameUserLoader = loader;
        networkPlayer = &friendNode;
        loader->UsersLoadedEvent.Subscribe(this, &UserBadge::OnUsersLoadedEvent);
    }
}

void UserBadge::ShowNetworkUser(GameUser* user, FriendNode& friendNode) {
    if (user && user->HasProfileImage()) {
        SetGameUser(user);
        if (gameUser) {
            networkPlayer = &friendNode;
        }
        return;
    }
    // The network has no picture of him: he is shown as he dresses in town, as a player without the network is.
    if (user && user->name) {
        ShowText(nameLabel, *user->name);
    }
    ShowAvatarPortrait(friendNode);
}

void UserBadge::OnUsersLoadedEvent(bool /*success*/, GameUserLoader* loader, std::vector<Ptr<GameUser>> users) {
    loader->UsersLoadedEvent.UnsubscribeAll(this);
    gameUserLoader = nullptr;
    const Ptr<FriendNode> player = std::exchange(networkPlayer, nullptr);
    const auto found =
        std::ranges::find_if(users, [&](const Ptr<GameUser>& user) { return user && user->uid == facebookId; });
    GameUser* user = found == users.end() ? nullptr : found->Get();
    if (player) {
        ShowNetworkUser(user, *player);
    } else if (user) {
        SetGameUser(user);
    }
}

void UserBadge::SetGameUser(GameUser* user) {
    Prepare();
    StopListening();
    awaitedPortrait = nullptr;
    LeaveEmptyFrame();
    if (!user) {
        return;
    }
    if (user->name) {
        ShowText(nameLabel, *user->name);
    }
    if (user->profileImage) {
        SetTexture(user->profileImage);
        return;
    }
    gameUser = user;
    user->profileImageLoaded.Subscribe(this, &UserBadge::OnProfileImageLoaded);
    user->profileImageMissing.Subscribe(this, &UserBadge::OnProfileImageMissing);
    user->LoadProfileImage();
}

void UserBadge::OnProfileImageLoaded(GameUser* user) {
    user->profileImageLoaded.UnsubscribeAll(this);
    user->profileImageMissing.UnsubscribeAll(this);
    gameUser = nullptr;
    networkPlayer = nullptr;
    SetTexture(user->profileImage);
}

void UserBadge::OnProfileImageMissing(GameUser* user) {
    user->profileImageLoaded.UnsubscribeAll(this);
    user->profileImageMissing.UnsubscribeAll(this);
    gameUser = nullptr;
    // A player is then shown as he dresses in town; a platform user who does not play keeps the default picture.
    if (const Ptr<FriendNode> player = std::exchange(networkPlayer, nullptr)) {
        ShowAvatarPortrait(*player);
        return;
    }
    if (user->isAppUser) {
        ShowPlayerOfNetworkUser(user->uid);
    }
}

void UserBadge::ShowPlayerOfNetworkUser(const std::string& networkId) {
    UserManager* users = UserManager::Instance();
    if (!users || networkId.empty()) {
        return;
    }
    // The sender of a gift, who may play the game: the server says whether he does, and how he dresses.
    awaitedNetworkId = networkId;
    const auto onPlayers = [this, networkId](const std::vector<Ptr<FriendNode>>& players) {
        if (std::exchange(awaitedNetworkId, "") != networkId) {
            return;
        }
        const auto found = std::ranges::find_if(
            players, [&](const Ptr<FriendNode>& player) { return player && player->facebookId == networkId; });
        if (found != players.end()) {
            ShowAvatarPortrait(**found);
        }
    };
    users->GetFriendsFinderInfo(Bind(this, onPlayers), SocialIdKind::Facebook, {networkId});
}

void UserBadge::StopListening() {
    CancelPlayersInfoLoader();
    networkPlayer = nullptr;
    if (const Ref<GameUserLoader> loader = std::exchange(gameUserLoader, nullptr)) {
        loader->UsersLoadedEvent.UnsubscribeAll(this);
    }
    if (const Ref<GameUser> user = std::exchange(gameUser, nullptr)) {
        user->profileImageLoaded.UnsubscribeAll(this);
        user->profileImageMissing.UnsubscribeAll(this);
    }
}

void UserBadge::ShowAvatarPortrait(FriendNode& friendNode) {
    awaitedPortrait = nullptr;
    if (!uiTexture) {
        return;
    }
    if (!CanBeDrawn(friendNode)) {
        ShowPicture(defaultImage);
        return;
    }
    const PlayerInfoCacheElement* entry = FindCacheEntry(friendNode);
    const Ptr<Texture> drawn = entry ? entry->avatarImage : nullptr;
    if (drawn) {
        ShowPicture(drawn);
        return;
    }
    // Drawing takes long: it waits for the next frame, when a badge in a list has its place and may be out of view.
    awaitedPortrait = &friendNode;
    hasFoundPanels = false;
    ShowEmptyFrame();
}

void UserBadge::LeaveEmptyFrame() {
    if (uiTexture && uiTexture->Alpha() <= 0) {
        ShowPicture(defaultImage);
    }
}

// While the player is asked for or drawn, the frame stands empty in its own soft colour, rather than showing a
// stranger's grey figure until he comes.
void UserBadge::ShowEmptyFrame() {
    Prepare();
    if (!uiTexture) {
        return;
    }
    uiTexture->SetTexture(defaultImage);
    Tweens::CompleteAll(uiTexture->Object());
    uiTexture->SetAlpha(0);
}

void UserBadge::ShowPicture(Texture* texture) {
    Tweens::CompleteAll(uiTexture->Object());
    uiTexture->SetTexture(texture);
    uiTexture->SetAlpha(1);
}

// Every badge of a long list waits here for its portrait, so the panels above it are looked for only once.
bool UserBadge::IsInView() {
    if (!std::exchange(hasFoundPanels, true)) {
        panels = FindPanels(*uiTexture);
    }
    const Rect rect = uiTexture->WorldRect();
    PanelViews& views = PerRun<PanelViews>();
    return std::ranges::none_of(panels, [&](const Ref<Panel>& panel) {
        return panel && panel->IsEnabled() && panel->Clips() && !views.Of(*panel).Overlaps(rect);
    });
}

bool UserBadge::IsAwaitingPortrait() {
    return playersInfoLoader || (awaitedPortrait && uiTexture && IsInView());
}

void UserBadge::OnFrame() {
    if (!awaitedPortrait || !uiTexture || !IsInView()) {
        return;
    }
    PlayerInfoCacheElement* entry = FindCacheEntry(*awaitedPortrait);
    // Another badge of the same player may have drawn him since.
    Ptr<Texture> portrait = entry ? entry->avatarImage : nullptr;
    if (!portrait) {
        if (!MayDrawThisFrame()) {
            return;
        }
        portrait = RenderPortrait(*awaitedPortrait);
    }
    awaitedPortrait = nullptr;
    if (entry && portrait) {
        entry->avatarImage = portrait;
    }
    ShowPicture(portrait ? portrait : defaultImage);
    Tweens::Alpha(uiTexture->Object(), 0, 1, kPortraitFadeInSeconds);
}

Ptr<Texture> UserBadge::RenderPortrait(const FriendNode& friendNode) const {
    const glm::ivec2 pixels = glm::ivec2(uiTexture->Size()) * MULTIPLIER;
    const std::optional<std::string> look = AvatarPortraitRenderer::LookOf(friendNode);
    if (!look) {
        return nullptr;
    }
    const std::string key = fmt::format("{}@{}x{}:{}", portraitRendererPrefab.Path(), pixels.x, pixels.y, *look);
    DrawnPortraits& drawn = PerRun<DrawnPortraits>();
    if (Ptr<Texture> portrait = drawn.Find(key)) {
        return portrait;
    }
    SceneObject* booth = UIController::Instance()->CreateUI(portraitRendererPrefab);
    if (!booth) {
        return nullptr;
    }
    PerRun<PortraitFrame>().lastDrawn = Frame::Number();
    const Ptr<Texture> portrait =
        booth->Get<AvatarPortraitRenderer>()->CreateAvatarPortrait(pixels.x, pixels.y, friendNode);
    DestroyNow(booth);
    if (portrait) {
        drawn.Keep(key, portrait);
    }
    return portrait;
}

void UserBadge::SetTexture(Texture* texture) {
    if (!texture || texture->Width() <= 1 || texture->Height() <= 1) {
        return;
    }
    if (!uiTexture) {
        MainController::LogAction("UserBadge.SetTexture() called while uiTexture is null.");
        return;
    }
    ShowPicture(texture);
    Vec3 scale = Object()->LocalScale();
    scale.x = scale.y * static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    Object()->SetLocalScale(scale);
}
