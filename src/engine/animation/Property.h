#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <string_view>

class SceneObject;

/// What clips and tween players can change on an object. The transform is the local one, with Euler degrees. `Alpha` is
/// that of the object's panel, or else its widget, or else its meshes; `Tint` that of the last two. `Fill` is a
/// sprite's, and `Active` is 1 or 0.
NAMED_ENUM(AnimatedProperty, Position, Rotation, Scale, Alpha, Tint, Fill, Active);

/// Values of every property travel as four numbers, of which it uses as many as it has.
Vec4 ReadProperty(const SceneObject& object, AnimatedProperty property);
void WriteProperty(SceneObject& object, AnimatedProperty property, Vec4 value);
bool ParsePropertyValue(std::string_view text, AnimatedProperty property, Vec4& value);

/// `change` laid over `rest`: positions and angles add, scales multiply, and the others replace.
Vec4 Overlay(AnimatedProperty property, Vec4 rest, Vec4 change);
