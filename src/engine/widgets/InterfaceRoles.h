#pragma once

class Component;

/// What a class of component is to the interface, found once by casting its first instance: a cast that fails compares
/// the names of the classes on its way, letter by letter, and the walks of the interface pass every component in it.
struct InterfaceRoles {
    bool isWidget = false;
    bool isCollider = false;
    bool isButton = false;
    bool isPanel = false;
    bool isScrollView = false;
    bool isPicture = false;
};

const InterfaceRoles& InterfaceRolesOf(const Component& component);

class Panel;
class SceneObject;
class Widget;

/// The first widget and the first panel on an object, enabled or not: what a search for either finds there.
struct OwnWidgetAndPanel {
    Widget* widget = nullptr;
    Panel* panel = nullptr;
};

OwnWidgetAndPanel OwnWidgetAndPanelOf(const SceneObject& object);
