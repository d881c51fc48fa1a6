#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/SceneWalk.h"

#include <vector>

namespace engine {

// Turns the scene into a draw list. It keeps its buffers, so that a frame allocates nothing.
class SceneRenderer {
public:
    const DrawList& Build(const Scene& scene);
    const DrawList& LastList() const { return list; }

private:
    struct Entry {
        Graphic* Picture;
        Placement Place;
    };

    void Collect(const Scene& scene);
    void PaintAll();

    std::vector<const Camera*> cameras;
    std::vector<Entry> entries;
    // Each entry's order and its index, which settles ties.
    std::vector<std::pair<int, int>> backToFront;
    DrawList list;
};

} // namespace engine
