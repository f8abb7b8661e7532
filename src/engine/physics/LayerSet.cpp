/*
 * Turns a template's layer list into mask bits, and itself reports no failure.
 */
#include "engine/physics/LayerSet.h"

#include "engine/scene/Layers.h"

bool ParseField(std::string_view text, LayerSet& value) {
    value.bits = Layers::Mask(text);
    return true;
}
