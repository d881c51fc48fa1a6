#pragma once

#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

struct Vertex {
    // Pixels from the top left corner of the target.
    Vec2 Position;
    // Multiplied by its alpha; an additive vertex then has its alpha set to 0.
    std::array<std::uint8_t, 4> Color;
    Vec2 Uv;
};

// One frame as triangles, ready for a backend.
struct DrawList {
    // A run of triangles that can be drawn in one call.
    struct Batch {
        Texture* Source;
        Rect Clip;
        int FirstVertex, VertexCount;
    };

    // What one camera draws.
    struct Pass {
        // Null: the screen.
        Texture* Target;
        // A pass on the screen clears only when this is not transparent.
        engine::Color Clear;
        int FirstBatch, BatchCount;
    };

    std::vector<Pass> Passes;
    std::vector<Batch> Batches;
    std::vector<Vertex> Vertices;
};

} // namespace engine
