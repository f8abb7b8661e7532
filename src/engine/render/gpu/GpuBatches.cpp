/*
 * Copies batch geometry into GL buffers and draws triangles from them. A lasting batch gets its
 * own vertex array on its first Bind, while SendPassing refills one shared set. Draw takes its
 * indices from the vertex array that is bound at the time, so Bind or BindPassing has to come
 * before it. BeginPicture restarts the counts and frees the buffers of batches that no longer
 * exist.
 */
#include "engine/render/gpu/GpuBatches.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/batching/Batch.h"

namespace {

const void* AtOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized: an unsigned byte of 255 reaches the shader as 1.0,
    // and a signed 127 does too.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batch::Vertex), AtOffset(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

}  // namespace

void GpuBatches::Buffers::Send(const Batch& batch, unsigned usage) {
    if (layout == 0) {
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
    }
    // The vertex array records the index buffer and the attribute pointers, so it must be bound
    // before they are set.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertices, batch.Vertices(), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, batch.Indices(), usage);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Batch::Vertex, position));
    DescribeAttribute(1, 4, GL_BYTE, offsetof(Batch::Vertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Batch::Vertex, uv));
}

void GpuBatches::Bind(const std::shared_ptr<const Batch>& batch) {
    // A batch seen for the first time gets an entry full of zeros, and layout 0 means that nothing
    // was sent yet.
    Buffers& buffers = kept[batch];
    if (buffers.layout == 0) {
        buffers.Send(*batch, GL_STATIC_DRAW);
    }
    glBindVertexArray(buffers.layout);
}

void GpuBatches::SendPassing(const Batch& batch) {
    passing.Send(batch, GL_STREAM_DRAW);
}

void GpuBatches::BindPassing() const {
    glBindVertexArray(passing.layout);
}

// Nothing is flushed between draws. A software renderer's threads would start filling in triangles sooner, but they
// all meet again at each flush, and on a busy machine the last of them to be let run holds up the rest.
void GpuBatches::Draw(int firstIndex, int indexCount) {
    // The offset is in bytes: firstIndex 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AtOffset(firstIndex * sizeof(std::uint32_t)));
    ++cost.drawCalls;
    cost.triangles += indexCount / 3;
}

void GpuBatches::BeginPicture() {
    cost = {};
    std::erase_if(kept, [](const auto& entry) {
        if (!entry.first.expired()) {
            return false;
        }
        glDeleteVertexArrays(1, &entry.second.layout);
        glDeleteBuffers(1, &entry.second.vertices);
        glDeleteBuffers(1, &entry.second.indices);
        return true;
    });
}
