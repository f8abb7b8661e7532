#pragma once

class RenderTarget;

/// Softens the stair steps along the edges of a picture drawn without multisampling, which on a software renderer costs
/// a fraction of the samples' price. It follows each edge a few pixels along, where the picture changes least, and
/// leaves flat areas and fine detail alone.
class EdgeSmoothing {
public:
    /// How each pixel comes by its eight neighbours. Each way gives the same picture.
    enum class Reading {
        /// It reads them all.
        Own,
        /// The pixels of each block of two by two share what they read, and each reads four instead of nine. That takes
        /// derivatives that are found for each row and column of the block, as a software renderer finds them, and
        /// only there does a read cost more than the sums that share it.
        Shared,
        /// Shared on a software renderer, and its own elsewhere.
        Cheapest,
    };

    explicit EdgeSmoothing(Reading reading = Reading::Cheapest) : reading(reading) {}
    /// Over the whole of the target that is bound. Leaves the program, the blending, the depth test, culling and the
    /// scissor changed.
    void Draw(const RenderTarget& picture, int width, int height);

private:
    Reading reading;
    unsigned program = 0;
    unsigned layout = 0;
};
