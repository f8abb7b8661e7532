#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/menus/MenuElement.h"

class HttpCall;
class Label;
class LayoutGrid;
class NewsImageDescription;
class Picture;
class VideoCampaignDescription;
class VideoDescription;
class VideoLinkDescription;

/// A news image in a texture widget, shrunk to fit the room that the widget had.
class DynamicTexture : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

    void SetImageDescription(NewsImageDescription* image);

private:
    Task Load(Ptr<HttpCall> download);

    Ref<Picture> imageTexture;
    Ref<SceneObject> textureLoadingContainer;
    Ptr<NewsImageDescription> imageDescription;
};

/// A campaign's videos, one entry at each anchor, with its title, its text and its character.
class VideoBillboardMenu : public MenuElement {
public:
    /// Opens the campaign's own menu.
    static bool TryCreate(VideoCampaignDescription* campaign);

    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

    void Show(VideoCampaignDescription* campaign);
    /// Points at the entry of that video for a while.
    void StartArrow(int videoId, float seconds);
    Task DisplayArrow(int videoId, float seconds);
    void TryDestroyArrow();

private:
    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    std::vector<Ref<SceneObject>> videoAnchors;
    Ref<SceneObject> avatarContainer;
    std::string avatarPrefab;
    Ref<SceneObject> arrow;
};

/// One video of the campaign menu: a tap warns, then plays it on the video site.
class VideoBillboardEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnDestroyed() override;

    void SetVideoDescription(VideoCampaignDescription* campaign, VideoDescription* video);
    void OnClick();

    VideoDescription* Video() const { return videoDescription.Get(); }

private:
    void OnConfirmMenuClosed(bool confirmed);
    void OnVideoFinished();
    void OnVideoStopped(float playedFraction);
    void ClosePlayer();
    void Unsubscribe();

    Ref<Label> nameLabel;
    Ref<Label> buttonLabel;
    Ref<DynamicTexture> dynamicTexture;
    Ptr<VideoCampaignDescription> videoCampaignDescription;
    Ptr<VideoDescription> videoDescription;
    std::optional<LootRewards> questRewards;
};

/// After a video: its text, its picture and the partner's links.
class PlayedVideoBillboardMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/PlayedVideoBillboardMenu";

    static PlayedVideoBillboardMenu* Create(VideoCampaignDescription* campaign, VideoDescription* video);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void Show(VideoCampaignDescription* campaign, VideoDescription* video);

    Ref<Label> descriptionLabel;
    Ref<DynamicTexture> postViewImage;
    Ref<LayoutGrid> linksGrid;
};

/// A button to one of the partner's pages.
class VideoLinkEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

    void SetVideoLinkDescription(VideoCampaignDescription* campaign, VideoDescription* video,
                                 VideoLinkDescription* link);
    void OnClick();

private:
    Ref<Label> textLabel;
    Ptr<VideoCampaignDescription> videoCampaignDescription;
    Ptr<VideoDescription> videoDescription;
    Ptr<VideoLinkDescription> videoLinkDescription;
};

/// What a tap on the billboard shows while no campaign runs.
class VideoBillboardInactiveMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/VideoBillboardInactiveMenu";

    static VideoBillboardInactiveMenu* Create();

    void OnDisabled() override;
};

void RegisterVideoBillboardMenus();
