#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

/// A fact about the player by which push messages can be aimed. Its name is the tag's key.
class PushTagDescription : public Description {
public:
    virtual OptionalText GetValue() const = 0;
};

using PushTagXmlToTypeMappings = DescriptionXmlToTypeMappings<PushTagDescription>;

class PushTagsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<PushTagDescription>> pushTags;
};

/// Sends all tags when the world comes up and at every pause, and the level whenever it changes.
class PushTagManager : public Utils::SingletonBehaviour<PushTagManager> {
public:
    void SendAllTags();

    void OnStarted() override;
    void OnPauseChanged(bool paused) override;

private:
    void OnLevelUpdated();
};

void RegisterPushTags();
