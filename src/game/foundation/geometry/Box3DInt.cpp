#include "game/foundation/geometry/Box3DInt.h"

#include <fmt/core.h>

#include "game/foundation/geometry/IterationUtilsInc.h"
#include "game/foundation/utils/Hash.h"

bool Box3DInt::Contains(Point3DInt point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Bottom() && point.z >= z &&
           point.z <= Back();
}

std::vector<Point3DInt> Box3DInt::Points() const {
    return IterationUtilsInc::Range(x, Right(), y, Bottom(), z, Back(), Point3DInt::Create);
}

std::vector<Box3DInt> Box3DInt::Cells() const {
    return IterationUtilsInc::Range(x, Right() - 1, y, Bottom() - 1, z, Back() - 1, Create);
}

int Box3DInt::HashCode() const {
    return Hash::FNV1a(x, y, z, width, height, depth);
}

std::string Box3DInt::ToString() const {
    return fmt::format("(X,Y,Z) {},{},{}, (WxHxD) {}x{}x{}", x, y, z, width, height, depth);
}

Box3DInt Box3DInt::operator+(const Box3DInt& other) const {
    const Point3DInt low{std::min(x, other.x), std::min(y, other.y), std::min(z, other.z)};
    const Point3DInt high{std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom()),
                          std::max(Back(), other.Back())};
    const Point3DInt extent = high - low;
    return {low.x, low.y, low.z, extent.x, extent.y, extent.z};
}
