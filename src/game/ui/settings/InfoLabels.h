#pragma once

#include "engine/scene/Component.h"

/// Shows the application's version on its label.
class GameVersionLabel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();
};

/// Tells a tester that his purchases are not real, and is removed for everybody else.
class DebugSandboxLabel : public Component {
public:
    void OnStarted() override;
};

/// A label that only developers have a use for, and that removes itself from the player's screen.
class DeveloperLabel : public Component {
public:
    void OnCreated() override;
};

class AnalyticsIdLabel : public DeveloperLabel {};
class DebugExperimentLabel : public DeveloperLabel {};
class GameBalanceLabel : public DeveloperLabel {};
class GameBalanceTypeLabel : public DeveloperLabel {};
class GameBuildNumberLabel : public DeveloperLabel {};
class GameServerLabel : public DeveloperLabel {};

/// Hides its label, and leaves the object.
class UserIdLabel : public Component {
public:
    void OnCreated() override;
};
