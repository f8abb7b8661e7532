/*
 * Packs and unpacks byte strings with zlib and bzip2. Compressing reserves the worst-case size,
 * makes one call and trims the result. Decompressing goes through Drain, which collects the output
 * chunk by chunk because its size is not known beforehand. Bad or oversized input ends in a
 * DataError, while a library call that fails to compress or set up ends in bad_alloc.
 */
#include "engine/base/Compression.h"

#include <bzlib.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr unsigned kChunkSize = 64 * 1024;

enum class Step { More, End, Malformed };

/// The streams of the two libraries have the same fields, so one loop serves both.
template <typename Stream, typename Decompress>
std::string Drain(Stream& stream, std::string_view bytes, std::size_t limit, Decompress decompress) {
    stream.next_in = reinterpret_cast<decltype(stream.next_in)>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<unsigned>(bytes.size());
    std::vector<char> chunk(kChunkSize);
    std::string output;
    while (true) {
        stream.next_out = reinterpret_cast<decltype(stream.next_out)>(chunk.data());
        stream.avail_out = kChunkSize;
        const Step step = decompress();
        output.append(chunk.data(), kChunkSize - stream.avail_out);
        // Checked after each chunk, so a small input that unpacks to a huge output is stopped at
        // most one chunk past the limit.
        if (output.size() > limit) {
            throw DataError("The compressed data is too large");
        }
        if (step == Step::End) {
            return output;
        }
        if (step == Step::Malformed) {
            throw DataError("The compressed data is malformed");
        }
        // Room left in the chunk without the end being reached means that the input has run out. A
        // full chunk only means that more output may be waiting, so the loop goes round again.
        if (stream.avail_out > 0) {
            throw DataError("The compressed data is cut short");
        }
    }
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::bad_alloc();
    }
}

}  // namespace

std::string CompressZlib(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string output(size, '\0');
    Require(compress(reinterpret_cast<Bytef*>(output.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                     bytes.size()) == Z_OK);
    output.resize(size);
    return output;
}

std::string CompressBzip2(std::string_view bytes) {
    constexpr int kLargestBlocks = 9;
    // The library promises that 1% and 600 bytes more than the input is always enough.
    auto size = static_cast<unsigned>(bytes.size() + bytes.size() / 100 + 601);
    std::string input(bytes);
    std::string output(size, '\0');
    Require(BZ2_bzBuffToBuffCompress(output.data(), &size, input.data(), static_cast<unsigned>(input.size()),
                                     kLargestBlocks, 0, 0) == BZ_OK);
    // The call has changed the size from the room available to the length written.
    output.resize(size);
    return output;
}

std::string DecompressZlib(std::string_view bytes, std::size_t limit) {
    z_stream stream{};
    Require(inflateInit(&stream) == Z_OK);
    // Drain leaves by exceptions too, so the library's inner state is freed by a guard. The stream
    // itself is on the stack and is not deleted.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
    return Drain(stream, bytes, limit, [&stream] {
        const int result = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that no progress was possible, as when the input ran out just as
        // the last chunk filled. Drain then finds an empty chunk and reports the data as cut
        // short.
        if (result == Z_OK || result == Z_BUF_ERROR) {
            return Step::More;
        }
        return result == Z_STREAM_END ? Step::End : Step::Malformed;
    });
}

std::string DecompressBzip2(std::string_view bytes, std::size_t limit) {
    bz_stream stream{};
    // The zeroed stream makes the library use its default allocator, and the last 0 picks the
    // faster method, which takes more memory.
    Require(BZ2_bzDecompressInit(&stream, 0, 0) == BZ_OK);
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> cleanUp(&stream, BZ2_bzDecompressEnd);
    return Drain(stream, bytes, limit, [&stream] {
        const int result = BZ2_bzDecompress(&stream);
        if (result == BZ_OK) {
            return Step::More;
        }
        return result == BZ_STREAM_END ? Step::End : Step::Malformed;
    });
}
