#pragma once

#include "engine/base/Math.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class GuildSummary;
class Lettering;
class ServerErrorNode;
class Sign;

/// <guildArchBuilding>: the arch that shows a town's club, in the look of its league.
class GuildArchBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

class GuildArchBuildingComponent : public BuildingItemComponent {
public:
    explicit GuildArchBuildingComponent(GuildArchBuildingDescription* description)
        : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Shows a club's emblem and name on a board of the arch: the emblem's two layers drawn in the town, the name painted
/// beside them. A name that its lettering widens for widens the plank behind it as much, so that it stays on the board,
/// and the whole board steps to its left by half as much, so that its right end stays where it stands: clear of the
/// hut's roof beside it.
class FoodClubBuildingLogoPanel : public Component {
public:
    /// Without a club the emblem hides and the name is empty.
    void SetGuildLogo(const GuildSummary* guild);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<Sign> logoTopSprite;
    Ref<Sign> logoBackSprite;
    Ref<Lettering> nameLabel;
    /// What the name is painted on, made for the name's lettering at its own size and with its middle where the
    /// lettering's is; it widens as the lettering does. None for a name on nothing.
    Ref<SceneObject> namePlank;
    /// What holds the plank, the name and the emblem, and where it stands for a name of the lettering's own size.
    Ref<SceneObject> nameBoard;
    Vec3 boardsPlace;
};

/// The arch of a town's club.
class GuildArchBuilding : public BuildingComponentBehaviour {
public:
    /// The league's arch for a club that has a league, else the building's own look; and the club's emblem.
    void RefreshGuild(const GuildSummary* guild);
    void RefreshLogo(const GuildSummary* guild);
    static void ShowGuildDisabledDialog();

    Ptr<Item::GuildArchBuildingComponent> guildArchBuildingComponent;
};

/// The arch of the player's own town, which leads to his club.
class GuildArchBuildingLocal : public GuildArchBuilding {
public:
    bool ProcessClick() override;

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Refresh();
    void OnGuildChanged(ServerErrorNode* error);
};

/// The arch of a visited town, which shows the visited player's club.
class GuildArchBuildingVisit : public GuildArchBuilding {
public:
    bool ProcessClick() override;

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnStrangerGuild(ServerErrorNode* error, GuildSummary* guild);
};
