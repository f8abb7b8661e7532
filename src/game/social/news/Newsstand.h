#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/templates/Template.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/items/ItemComponentDescription.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/showcase/CarouselInfoMenu.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class CenterOnChild;
class HttpCall;
class Label;
class LayoutGrid;
class NewsDescription;
class Panel;
class Picture;
class ScrollView;
class Sprite;
class NewsstandEntry;
namespace Item {
class NewsState;
}

/// <newsstandBuilding>: the building is the town's newsstand.
class NewsstandBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

class NewsstandBuildingComponent : public BuildingItemComponent {
public:
    explicit NewsstandBuildingComponent(NewsstandBuildingDescription* description)
        : BuildingItemComponent(description) {}

    /// None on another player's world. It saves nothing of its own.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The newsstand in the player's own town: a tap opens the news.
class NewsstandBuilding : public BuildingComponentBehaviour {
public:
    static NewsstandBuilding* instance();

    void OnCreated() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    Ref<Item::NewsstandBuildingComponent> newsstandBuildingComponent;
};

/// One dot under the newsstand's carousel.
class NewsstandDot : public CarouselDot {
public:
    void Select(bool selected) { SetSelected(selected); }
    void OnEnabled() override { Select(false); }
};

/// The news of the player's own town in a carousel, one dot for each. It marks what the player has read and which
/// links he used, and journals the news states once when it closes after a change.
class NewsstandMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    void Show(AnalyticsUIAction analyticsAction);
    /// Shows the news by itself when its states allow it now.
    bool TryAutoShow(NewsDescription* news, AnalyticsUIAction analyticsAction);
    void RefreshEntries();

    ScrollView* DraggablePanel() const { return draggablePanel; }
    CenterOnChild* Centering() const { return centerOnChild; }
    void MarkStateChanged() { newsStateChanged = true; }

private:
    void OnNewsLoadedEvent();
    void SendAnalytics(const std::vector<NewsstandEntry*>& entries);

    Template entryPrefab;
    Template dotPrefab;
    Ref<LayoutGrid> grid;
    Ref<LayoutGrid> dotsGrid;
    Ref<ScrollView> draggablePanel;
    Ref<CenterOnChild> centerOnChild;
    bool newsStateChanged = false;
    std::optional<AnalyticsUIAction> analyticsUIAction;
    Ref<NewsstandEntry> entryToCenter;
    bool isStarted = false;
    Ptr<NewsDescription> centerNewsDescription;
};

/// One news of the newsstand: its title, text, picture, icons and button, in its colours.
class NewsstandEntry : public MenuElement {
public:
    static constexpr float ON_FOCUS_PROXIMITY_THRESHOLD = 0.8F;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    virtual void SetNewsState(Item::NewsState* state, NewsDescription* news);
    bool IsRead() const;
    /// 0 at either edge of the view, 1 in its middle.
    float GetProximityFactor() const;
    void OnClick();
    void OnLinkButtonClick();
    void SetAssociatedEntryDot(NewsstandDot* dot) { associatedEntryDot = dot; }
    NewsDescription* News() const { return newsDescription; }
    SceneObject* NewGroup() const { return newGroup; }

protected:
    Ptr<NewsDescription> newsDescription;

private:
    Task WaitForLoadImage(Ptr<HttpCall> download);
    void OnMoveStarted() { isMoving = true; }
    void OnMoveStarted(SceneObject* /*child*/) { isMoving = true; }
    void OnMoveEnded() { isMoving = false; }
    void ApplyShrink();
    void SendReadEvent(const char* action);

    Ref<Sprite> entryBackgroundWidget;
    Ref<Sprite> background;
    Ref<Sprite> borderBackground;
    Ref<Sprite> greyLayer;
    Ref<Label> titleTextLabel;
    Ref<Label> bodyTextLabel;
    Ref<Label> linkButtonLabel;
    Ref<SceneObject> textureLoading;
    Ref<SceneObject> imageContainer;
    Ref<Picture> imageTexture;
    Ref<SceneObject> linkButton;
    Ref<SceneObject> newGroup;
    float minShrinkScale = 0.8F;
    float maxGreyLayerAlphaValue = 200;

    Ptr<Item::NewsState> newsState;
    std::optional<DateTime> activeStartDateTime;
    int imageTextureWidth = 0;
    int imageTextureHeight = 0;
    Ref<NewsstandMenu> newsstandMenu;
    bool isMoving = false;
    bool hasDownloadedTexture = false;
    Ref<NewsstandDot> associatedEntryDot;
};

/// An entry with a speech balloon, for news that name its template.
class FacebookIncentiveNewsstandEntry : public NewsstandEntry {
public:
    void DeclareFields(Fields& fields) override;
    void SetNewsState(Item::NewsState* state, NewsDescription* news) override;

private:
    Ref<Label> balloonTextLabel;
};

namespace Menus {
inline constexpr Resident<NewsstandMenu> newsstandMenu{"NewsstandMenu"};
}
