/*
 * Defines the values by which ObjectTypeEqualityIndex tags and finds objects.
 */
#pragma once

#include "engine/base/EnumNames.h"

NAMED_ENUM(AttributeTag, Container, IsHiddenInTileEditor, NoGhost);
