/*
 * Evaluates a Catmull-Rom curve and finds roughly where along it a point lies. A position t from 0
 * to 1 is split into a span and a fraction u, and the control points around that span are blended
 * with cubic weights. The other way round, nearest picks a control point and approximate projects
 * the point onto a chord beside it, which gives a t without searching the curve itself.
 */
#include "screens/map/CatmullRomSpline.h"

#include <utility>

namespace thicket {

using engine::Vec3;

namespace {

// The outer points of an open curve begin no span of their own.
int SpanCount(CatmullRomSpline::Points points, bool continuous)
{
    const int count = static_cast<int>(points.size());
    // Six points make 6 spans when closed and 3 when open, so an open curve needs at least 4
    // points to have a span.
    return continuous ? count : count - 3;
}

int FirstPoint(bool continuous)
{
    return continuous ? 0 : 1;
}

float SquaredDistance(Vec3 a, Vec3 b)
{
    // Enough for comparing distances, and it saves the square root.
    return glm::dot(a - b, a - b);
}

} // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<Vec3> points, bool isContinuous)
{
    set(std::move(points), isContinuous);
}

CatmullRomSpline& CatmullRomSpline::set(std::vector<Vec3> points, bool isContinuous)
{
    controlPoints = std::move(points);
    continuous = isContinuous;
    spanCount = SpanCount(controlPoints, continuous);
    return *this;
}

Vec3 CatmullRomSpline::Calculate(float t, Points points, bool continuous)
{
    const int spans = SpanCount(points, continuous);
    const float place = static_cast<float>(FirstPoint(continuous)) + static_cast<float>(spans) * t;
    // With 6 open points, t = 0.5 gives place 2.5, so i is 2 and u is 0.5. At t = 1 the cast would
    // begin a span past the end, so the last span is used with u = 1.
    const int i = t >= 1 ? FirstPoint(continuous) + spans - 1 : static_cast<int>(place);
    return Calculate(i, place - static_cast<float>(i), points, continuous);
}

Vec3 CatmullRomSpline::Calculate(int i, float u, Points points, bool continuous)
{
    const int count = static_cast<int>(points.size());
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The four weights add up to 1 for any u. At u = 0 this one is 1 and the others are 0, which
    // is why the curve passes through its control points.
    Vec3 sum = points[i] * (1.5f * u3 - 2.5f * u2 + 1);
    if (continuous || i > 0)
        sum += points[(i + count - 1) % count] * (-0.5f * u3 + u2 - 0.5f * u);
    if (continuous || i < count - 1)
        sum += points[(i + 1) % count] * (-1.5f * u3 + 2 * u2 + 0.5f * u);
    if (continuous || i < count - 2)
        sum += points[(i + 2) % count] * (0.5f * u3 - 0.5f * u2);
    return sum;
}

Vec3 CatmullRomSpline::valueAt(float t) const
{
    const float place = static_cast<float>(spanCount) * t;
    // Spans count from 0 here; the overload below adds the offset of the first point.
    const int span = t >= 1 ? spanCount - 1 : static_cast<int>(place);
    return valueAt(span, place - static_cast<float>(span));
}

Vec3 CatmullRomSpline::valueAt(int span, float u) const
{
    return Calculate(span + FirstPoint(continuous), u, controlPoints, continuous);
}

int CatmullRomSpline::nearest(Vec3 v, int start, int count) const
{
    // Brings a negative start into range too: with 8 spans, -3 leaves a remainder of -3, and
    // adding 8 gives 5. spanCount must not be 0.
    start = (start % spanCount + spanCount) % spanCount;
    int best = start;
    for (int step = 1; step < count; ++step) {
        const int i = (start + step) % spanCount;
        // Strictly less, so the first of several equally near points wins.
        if (SquaredDistance(v, controlPoints[i]) < SquaredDistance(v, controlPoints[best]))
            best = i;
    }
    return best;
}

float CatmullRomSpline::approximate(Vec3 v, int near) const
{
    const int before = (near > 0 ? near : spanCount) - 1;
    const int after = (near + 1) % spanCount;
    const bool isAhead = SquaredDistance(v, controlPoints[after]) < SquaredDistance(v, controlPoints[before]);
    // The chord runs from base to the point after it, on the side of the neighbour closer to v.
    const int base = isAhead ? near : before;
    const Vec3 from = controlPoints[base];
    const Vec3 to = controlPoints[isAhead ? after : near];

    // By the law of cosines, how far along the chord v lies.
    const float chord = SquaredDistance(from, to);
    // With from at 0, to at 10 and v at 3 on one line: 1 - (49 + 100 - 9) / 200 = 0.3. The two
    // ends must differ, or this divides by zero.
    const float share = 1 - (SquaredDistance(v, to) + chord - SquaredDistance(v, from)) / (2 * chord);
    // The clamp keeps the result within the span: base 2 and share 0.3 of 8 spans give 0.2875.
    return (engine::Clamp01(share) + static_cast<float>(base)) / static_cast<float>(spanCount);
}

} // namespace thicket
