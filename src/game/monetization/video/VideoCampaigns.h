#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/foundation/localisation/LanguageDataDescription.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/ItemComponentDescription.h"
#include "game/ui/tooltips/ToolTipLink.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/BuildingLookInterface.h"

class HttpCall;
class Material;
class NewsImageDescription;
class Renderer;
class TimeGroupDescription;

namespace Requirements {
class RequirementGroup;
}

using MultiLanguageText = MultiLanguageDataDescription<LocalizedTextDescription>;

/// The text of the current language, else English; empty without one.
std::string LocalizedText(const MultiLanguageText* text);

/// <videoLink>: a button after a video, to the partner's page.
class VideoLinkDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<MultiLanguageText> text;
    std::string link;
    std::string prefab;
};

/// <video>: one partner video of a campaign, on the video site.
class VideoDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool AreRequirementsSatisfied() const;

    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<VideoLinkDescription>> links;
    Ptr<MultiLanguageText> title;
    Ptr<MultiLanguageText> description;
    Ptr<MultiLanguageText> button;
    Ptr<NewsImageDescription> previewImage;
    Ptr<NewsImageDescription> postViewImage;
    std::string videoPrefab;
    std::string youtubeId;
};

/// <videoCampaign>: a partner's videos on the billboard, in its time windows. It may come with the game data or with
/// the news document.
class VideoCampaignDescription : public Description {
public:
    static constexpr const char* ANALYTICS_UI_TYPE = "Partner Billboard";

    void DeclareFields(XmlFields& fields) override;

    bool AreRequirementsSatisfied() const;
    /// Its name, or "None".
    std::string AnalyticsName() const;

    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;
    std::vector<Ptr<VideoDescription>> videos;
    Ptr<MultiLanguageText> title;
    Ptr<MultiLanguageText> description;
    int actorId = 0;
    std::string actorAnimation;
    std::string menuPrefab;
};

/// <videoBillboardBuilding>: the building is the billboard of partner videos.
class VideoBillboardBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::string activePrefab;
    std::string lockedPrefab;
    Ptr<Requirements::RequirementGroup> requirements;
};

namespace Item {

/// Has no state: the billboard is put up anew at every start.
class VideoBillboardBuildingComponent : public BuildingItemComponent, public BuildingLookInterface {
public:
    explicit VideoBillboardBuildingComponent(VideoBillboardBuildingDescription* description)
        : BuildingItemComponent(description) {}

    VideoBillboardBuildingDescription* BillboardDescription() const;
    bool IsUnlocked() const;
    /// The first in the game data whose requirements hold and whose window is open; null without one.
    static VideoCampaignDescription* FindActiveCampaign(const std::vector<Ptr<VideoCampaignDescription>>& campaigns);
    /// The locked look, or the active one while a campaign runs.
    std::string ChooseLook() const override;
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The billboard in the town. While a campaign runs it takes its active look and shows one of the campaign's videos;
/// it changes look exactly when the campaign ends or the next one begins. A tap opens the campaign's videos.
class VideoBillboardBuilding : public BuildingComponentBehaviour {
public:
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    void Refresh();
    bool IsActive();
    /// The first in the game data whose requirements hold and whose window is open; null without one.
    VideoCampaignDescription* GetActiveCampaign();
    /// The earliest start to come of any campaign, whatever its requirements.
    std::optional<DateTime> GetUpcomingCampaignStartTime();
    void RefreshBuilding();
    void TryWaitForActiveOrUpcomingCampaign();

    VideoDescription* PreviewVideo() const { return previewVideoDescription.Get(); }

    Ref<Item::VideoBillboardBuildingComponent> videoBillboardBuildingComponent;

private:
    const std::vector<Ptr<VideoCampaignDescription>>& Campaigns();
    void OnDynamicDataLoaded();
    Task WaitUntil(DateTime time);

    bool hasActiveCampaign = false;
    Ptr<VideoDescription> previewVideoDescription;
    std::optional<std::vector<Ptr<VideoCampaignDescription>>> videoCampaignDescriptions;
};

/// The billboard's screen, which shows the preview of a video.
class VideoBillboardScreen : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

    void SetImageDescription(NewsImageDescription* image);

private:
    Task Load(Ptr<HttpCall> download);

    Ref<Renderer> screenRenderer;
    Ref<SceneObject> loadingTextureContainer;
    Ref<Material> screenMaterial;
};

/// Puts the billboard up in the player's town each time the town is shown. It stands in the scene "main".
class VideoCampaignManager : public Utils::SingletonBehaviour<VideoCampaignManager> {
public:
    void OnStarted() override;
};

/// Takes the camera to the billboard and taps it; for a video, it points at that video for a while.
class ToolTipOpenVideoBillboard : public ToolTipLink {
public:
    static constexpr float CAMERA_FOCUS = 80;
    static constexpr float ARROW_SECONDS = 5;

    explicit ToolTipOpenVideoBillboard(int videoId) : videoId(videoId) {}

    void Open() override;

    int videoId = 0;
};

void RegisterVideoCampaigns();
