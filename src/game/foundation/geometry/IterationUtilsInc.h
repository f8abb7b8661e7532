#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

/// An element for each point of a block of the lattice. All bounds are included, and x changes fastest.
namespace IterationUtilsInc {

template <class Constructor>
auto Block(int minX, int maxX, int minY, int maxY, int minZ, int maxZ, Constructor constructor) {
    std::vector<std::invoke_result_t<Constructor, int, int, int>> elements;
    for (int z = minZ; z <= maxZ; ++z) {
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                elements.push_back(constructor(x, y, z));
            }
        }
    }
    return elements;
}

template <class Constructor>
auto Range(int minX, int maxX, int minY, int maxY, Constructor constructor) {
    return Block(minX, maxX, minY, maxY, 0, 0, [&](int x, int y, int) { return constructor(x, y); });
}

/// Alone of the four, this raises an upper bound below 0 to 0.
template <class Constructor>
auto Range(int minX, int maxX, int minY, int maxY, int minZ, int maxZ, Constructor constructor) {
    return Block(minX, std::max(maxX, 0), minY, std::max(maxY, 0), minZ, std::max(maxZ, 0), constructor);
}

template <class Constructor>
auto RangeReverse(int minX, int maxX, int minY, int maxY, Constructor constructor) {
    auto elements = Range(minX, maxX, minY, maxY, constructor);
    std::ranges::reverse(elements);
    return elements;
}

template <class Constructor>
auto RangeReverse(int minX, int maxX, int minY, int maxY, int minZ, int maxZ, Constructor constructor) {
    auto elements = Block(minX, maxX, minY, maxY, minZ, maxZ, constructor);
    std::ranges::reverse(elements);
    return elements;
}

}  // namespace IterationUtilsInc
