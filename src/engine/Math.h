#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// In every space (world, canvas, screen) x points right, y points up and angles are counter-clockwise degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 Min{0}, Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    // The point at a fraction of the way from Min to Max.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const
    {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(Min, o.Min), glm::min(Max, o.Max)}; }
    bool operator==(const Rect&) const = default;
};

// Clamps to 0..1; not-a-number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// Every Lerp clamps t to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

inline float SquaredLength(Vec2 v)
{
    return v.x * v.x + v.y * v.y;
}

// The unit vector along v; zero when v is too short to have a direction.
inline Vec2 Normalized(Vec2 v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{0};
}

// A step of at most `maxStep` toward the target, landing on it when it is nearer.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep)
{
    const Vec2 way = target - from;
    const float squared = SquaredLength(way);
    if (squared == 0 || (maxStep >= 0 && squared <= maxStep * maxStep))
        return target;
    return from + way / std::sqrt(squared) * maxStep;
}

inline Vec2 Direction(float degrees)
{
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

inline float AngleOf(Vec2 direction)
{
    return std::atan2(direction.y, direction.x) / RadiansPerDegree;
}

// Turns from one angle toward another by the shorter way.
inline float LerpAngle(float from, float to, float t)
{
    return from + std::remainder(to - from, 360.0f) * Clamp01(t);
}

// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }
    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 operator*(Vec2 point) const { return Vector(point) + Origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), *this * inner.Origin}; }

    // A map that flattens the plane has no inverse; it gets one that sends everything to the origin.
    Affine Inverse() const
    {
        const float determinant = X.x * Y.y - X.y * Y.x;
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{Y.y, -X.y} * factor, Vec2{-Y.x, X.x} * factor};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }

    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(X * half.x) + glm::abs(Y * half.y);
        const Vec2 center = *this * rect.Center();
        return {center - reach, center + reach};
    }
};

} // namespace engine
