#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

/// Run-length coding. Each byte of the index stands for so many elements copied as they are, or for one repeated.
namespace Compression::RLE {

enum class Sequence { Literal, Run };
using Index = std::vector<std::uint8_t>;

inline constexpr int MAX_RUN_LENGTH = 127;
inline constexpr int RUN_FLAG = 128;
inline constexpr int LENGTH_MASK = 127;

inline std::pair<Sequence, int> ReadIndexEntry(const Index& index, std::size_t position) {
    const int entry = index.at(position);
    return {(entry & RUN_FLAG) != 0 ? Sequence::Run : Sequence::Literal, entry & LENGTH_MASK};
}

inline void WriteIndexEntry(Index& index, Sequence sequence, std::ptrdiff_t length) {
    const int flag = sequence == Sequence::Run ? RUN_FLAG : 0;
    for (; length > 0; length -= MAX_RUN_LENGTH) {
        index.push_back(static_cast<std::uint8_t>(flag | std::min<std::ptrdiff_t>(length, MAX_RUN_LENGTH)));
    }
}

/// Folds the runs that are longer than `minRunLength`, and replaces the index.
template <class T>
std::vector<T> Encode(const std::vector<T>& data, Index& index, int minRunLength) {
    index.clear();
    std::vector<T> elements;
    auto unwritten = data.begin();
    const auto writeLiteralUpTo = [&](auto end) {
        elements.insert(elements.end(), unwritten, end);
        WriteIndexEntry(index, Sequence::Literal, end - unwritten);
    };
    for (auto run = data.begin(); run != data.end();) {
        const auto runEnd = std::find_if_not(run + 1, data.end(), [&](const T& next) { return next == *run; });
        const std::ptrdiff_t length = runEnd - run;
        if (length > std::max(minRunLength, 1)) {
            writeLiteralUpTo(run);
            elements.insert(elements.end(), (length + MAX_RUN_LENGTH - 1) / MAX_RUN_LENGTH, *run);
            WriteIndexEntry(index, Sequence::Run, length);
            unwritten = runEnd;
        }
        run = runEnd;
    }
    writeLiteralUpTo(data.end());
    return elements;
}

/// Throws for a run whose element is missing; a literal gives as many as there are.
template <class T>
std::vector<T> Decode(const std::vector<T>& data, const Index& index) {
    std::vector<T> decoded;
    std::size_t cursor = 0;
    for (std::size_t position = 0; position < index.size(); ++position) {
        const auto [sequence, length] = ReadIndexEntry(index, position);
        if (sequence == Sequence::Run) {
            decoded.insert(decoded.end(), length, data.at(cursor++));
            continue;
        }
        const std::size_t end = std::min(cursor + length, data.size());
        decoded.insert(decoded.end(), data.begin() + cursor, data.begin() + end);
        cursor = end;
    }
    return decoded;
}

}  // namespace Compression::RLE
