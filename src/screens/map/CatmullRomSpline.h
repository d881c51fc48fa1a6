#pragma once

#include "engine/Math.h"

#include <span>
#include <vector>

namespace thicket {

// A smooth curve through control points. An open curve runs from the second point to the last but one, the outer two
// only steering its ends; a continuous one is a closed loop through all of them.
class CatmullRomSpline {
public:
    using Points = std::span<const engine::Vec3>;

    CatmullRomSpline() = default;
    CatmullRomSpline(std::vector<engine::Vec3> controlPoints, bool continuous);
    CatmullRomSpline& set(std::vector<engine::Vec3> points, bool isContinuous);

    // The point at t, from 0 to 1 along the whole curve.
    static engine::Vec3 Calculate(float t, Points points, bool continuous);
    // The point at u, from 0 to 1 between control point i and the next.
    static engine::Vec3 Calculate(int i, float u, Points points, bool continuous);

    engine::Vec3 valueAt(float t) const;
    engine::Vec3 valueAt(int span, float u) const;

    // The index of the control point closest to v, among `count` from `start` on.
    int nearest(engine::Vec3 v) const { return nearest(v, 0, spanCount); }
    int nearest(engine::Vec3 v, int start, int count) const;

    // Roughly the t at which the curve passes v.
    float approximate(engine::Vec3 v, int near) const;
    float approximate(engine::Vec3 v) const { return approximate(v, nearest(v)); }
    float approximate(engine::Vec3 v, int start, int count) const { return approximate(v, nearest(v, start, count)); }
    float locate(engine::Vec3 v) const { return approximate(v); }

private:
    std::vector<engine::Vec3> controlPoints;
    bool continuous = false;
    int spanCount = 0;
};

} // namespace thicket
