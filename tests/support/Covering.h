#pragma once

#include <string>
#include <vector>

class Driver;
class SceneObject;
class Target;

/// What covers what in the interface, as the last frame drew it. Only what shows counts: a sprite with a picture, a
/// label with a text, seen on the screen and not faded out.
namespace Covering {

/// The paths of what is drawn in front of the target and overlaps it, leaving out what lies inside it.
std::vector<std::string> DrawnOver(const Driver& game, const Target& target);

/// Whether what shows of one object meets what shows of the other.
bool Overlap(const Driver& game, const Target& one, const Target& other);

/// Each pair of the objects, as "A and B", whose shown parts meet; an object inside another meets nothing of it.
std::vector<std::string> OverlappingPairs(const std::vector<const SceneObject*>& objects);

}  // namespace Covering
