#pragma once

class SceneObject;

/// An item component that can make its item's icon.
class ItemIconInterface {
public:
    virtual ~ItemIconInterface() = default;
    virtual SceneObject* CreateIcon(SceneObject* parent) = 0;
};
