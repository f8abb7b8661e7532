#pragma once

#include "engine/base/Handles.h"

class Mesh;
struct ShapeForm;

/// A new mesh of the form's kind and measures, centred on the origin, with its coarse stand-in.
Ptr<Mesh> BuildPrimitive(const ShapeForm& form);
