#pragma once

// The handles and buttons of UI/Editing/RoomEditPanel.

#include "engine/scene/Component.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridRect.h"

class Label;
class RoomEditPanel;

/// A handle on the edited room. While it is held, it carries one corner of the room to the grid point nearest to it.
class ConstructionModeMenuElement : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override { moving = false; }

protected:
    RoomEditPanel& GetRoomEditPanel() const;
    /// Returns the corner that is carried.
    virtual GridPosition OnGrabbed(const GridRect& roomBounds) = 0;
    virtual void OnCarried(GridPosition corner) = 0;
    virtual void OnReleased() {}

private:
    void OnPress(bool down);

    bool moving = false;
    Vec3 moveOffset;
};

class RoomMoveButton : public ConstructionModeMenuElement {
protected:
    GridPosition OnGrabbed(const GridRect& roomBounds) override { return roomBounds.Position(); }
    void OnCarried(GridPosition corner) override;
};

/// Drags one edge. The room snaps back when that has left a building where it cannot stand.
class RoomResizeButton : public ConstructionModeMenuElement {
public:
    void DeclareFields(Fields& fields) override;

protected:
    GridPosition OnGrabbed(const GridRect& roomBounds) override;
    void OnCarried(GridPosition corner) override;
    void OnReleased() override;

private:
    BuildingFacing facing = BuildingFacing::LEFT;
    GridRect prevRoomBounds;
};

/// Shows the one button that suits how the player could get another room.
class AddRoomButtons : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<SceneObject> inactiveRoomButton;
    Ref<SceneObject> unstashRoomButton;
    Ref<SceneObject> buyRoomButton;
};

/// Says how many rooms stand, of how many may.
class AddRoomButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { RefreshCount(); }

private:
    void RefreshCount();

    Ref<Label> countLabel;
};

class InactiveRoomButton : public AddRoomButton {};

class UnstashRoomButton : public AddRoomButton {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

class BuyRoomButton : public AddRoomButton {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    void OnClick();

    Ref<Label> costLabel;
    Ref<SceneObject> costIconContainer;
};

class ConfirmMoveRoomButton : public Component {
public:
    /// Otherwise it is grey.
    void SetTakesTaps(bool value);
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> activeBg;
    Ref<SceneObject> inactiveBg;
};

class ConfirmBuyRoomButton : public ConfirmMoveRoomButton {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<Label> costLabel;
    Ref<SceneObject> costIconContainer;
};
