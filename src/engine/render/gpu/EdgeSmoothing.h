#pragma once

class RenderTarget;

/// Softens the stair steps along the edges of a picture drawn without multisampling, which on a software renderer costs
/// a fraction of the samples' price. It follows each edge a few pixels along, where the picture changes least, and
/// leaves flat areas and fine detail alone.
class EdgeSmoothing {
public:
    /// Over the whole of the target that is bound. Leaves the program, the blending, the depth test, culling and the
    /// scissor changed.
    void Draw(const RenderTarget& picture, int width, int height);

private:
    unsigned program = 0;
    unsigned layout = 0;
};
