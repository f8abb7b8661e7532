#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class ClipPlayer;
class CommunityEventOrderIngredient;
class CommunityEventScores;
class CommunityEventScoresPanel;
class FriendNode;
class Label;
class LayoutGrid;
class ScrollView;
class ServerErrorNode;
class UserBadge;

/// The running event: the open orders to contribute to, the time left, and the community panel, which shows the
/// town's scores once the player has his badge and the points he lacks for it until then. Opening it starts the
/// player's part in the event when it has not started yet.
class CommunityEventActiveMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CommunityEventActiveMenu";
    static constexpr const char* ORDER_APPEAR_ANIMATION = "FoodOrder_appear";
    static constexpr const char* ORDER_COMPLETE_ANIMATION = "FoodOrder_complete";

    static CommunityEventActiveMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnInfoButtonClick();

    SceneObject* PointIconTarget() const { return pointIconTarget; }

private:
    void Refresh();
    void RefreshExpireTime();
    void RefreshCommunityPanel();
    void ShowCommunityPanel(SceneObject* panel);
    void OnScores(CommunityEventScores* scores, ServerErrorNode* error);
    void OnOrderIngredientChanged(CommunityEventOrderIngredient* replacement);
    Task ReplaceEntry(Ref<class CommunityEventOrderEntry> entry, Ptr<CommunityEventOrderIngredient> replacement);
    void Unsubscribe();

    Template infoMenuTemplate;
    Template orderEntryTemplate;
    Ref<SceneObject> pointIconTarget;
    Ref<Label> titleLabel;
    Ref<Label> timeLabel;
    Ref<LayoutGrid> orderGrid;
    Ref<CommunityEventScoresPanel> scoresPanel;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> contentPanel;
    Ref<SceneObject> textPanel;
    Ref<Label> textPanelLabel;
    int prevTimeLeft = -1;
    std::vector<Ref<CommunityEventOrderEntry>> communityOrderEntries;
};

/// One open order of the active menu: what it asks for, what it pays, and the contribute button.
class CommunityEventOrderEntry : public MenuElement {
public:
    static constexpr const char* BADGE_UNLOCKED_MENU = "UI/Menu/CommunityEventBadgeUnlockedMenu";

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void SetOrderIngredient(CommunityEventOrderIngredient* order, SceneObject* pointTarget);
    void OnContributeButtonClick();

    CommunityEventOrderIngredient* OrderIngredient() const { return orderIngredient; }
    ClipPlayer* ContentAnimation() const { return contentAnimation; }
    void SetCollidersEnabled(bool enabled);

private:
    bool IsOpen() const;
    void RefreshCount();
    void Contribute();

    Template pointIconTemplate;
    Ref<SceneObject> pointIconTarget;
    Ref<SceneObject> pointIconSource;
    Ref<SceneObject> coinIconSource;
    Ref<SceneObject> expIconSource;
    Ref<Label> coinLabel;
    Ref<Label> expLabel;
    Ref<Label> pointLabel;
    Ref<Label> countLabel;
    Ref<SceneObject> ingredientIconContainer;
    Ref<SceneObject> lockedContent;
    Ref<SceneObject> unlockedContent;
    Ref<Label> lockedLabel;
    Ptr<CommunityEventOrderIngredient> orderIngredient;
    Ref<ClipPlayer> contentAnimation;
    int ownedCount = 0;
};

/// The players who took part, as the server listed them, with their points.
class CommunityEventScoreEntry : public Component {
public:
    /// A contributor and the points his row shows.
    struct Row {
        FriendNode* score = nullptr;
        int points = 0;
    };

    void DeclareFields(Fields& fields) override;
    void SetScore(const Row& row);

private:
    Ref<Label> nameLabel;
    Ref<UserBadge> portrait;
    Ref<SceneObject> localPlayerBackground;
    Ref<Label> pointsLabel;
};

/// The town's contributors, best first. The player's own row counts what he has given, which the server's answer may
/// not hold yet.
class CommunityEventScoresPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Show(const std::vector<Ptr<FriendNode>>& scores);

private:
    static std::vector<CommunityEventScoreEntry::Row> RowsOf(const std::vector<Ptr<FriendNode>>& scores);

    Template entryTemplate;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
};

void RegisterCommunityEventMenus();
