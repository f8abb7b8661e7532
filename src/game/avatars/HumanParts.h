#pragma once

#include "game/avatars/BodyParts.h"

/// The body parts of a person: the objects of those names below this one.
class HumanParts : public BodyParts {
public:
    SceneObject* GetBodyPart(std::string_view name) const override;

    /// Replaces whatever hangs there.
    void AttachToBodyPart(std::string_view bodyPartName, std::string_view itemPrefab);
    SceneObject* GetAttachment(std::string_view bodyPartName) const;
    void TryRemoveBodyPartAttachment(std::string_view bodyPartName);
};
