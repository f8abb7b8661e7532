#include "game/foundation/geometry/Point3DInt.h"

#include <fmt/core.h>

#include "game/foundation/geometry/Box3DInt.h"
#include "game/foundation/geometry/ZCurve.h"
#include "game/foundation/utils/Hash.h"

Box3DInt Point3DInt::AsUnitBox() const {
    return Box3DInt::Create(x, y, z);
}

std::uint32_t Point3DInt::MortonCode2D() const {
    return Compression::ZCurve::Encode2D(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(z));
}

int Point3DInt::HashCode() const {
    return Hash::FNV1a(x, y, z);
}

std::string Point3DInt::ToString() const {
    return fmt::format("{},{},{}", x, y, z);
}
