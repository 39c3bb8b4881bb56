/*
 * Provides the three-component counterpart of the 2D vector, which it converts from and back to,
 * so flat positions can take part in spatial arithmetic. The operators work per component, and
 * lengths take z into account.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <cmath>

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    /* Not explicit, so a Vector2 can be passed where a Vector3 is taken by value, with z as 0.
       XY() goes back and loses z. */
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { x += other.x; y += other.y; z += other.z; return *this; }
    constexpr Vector3& operator-=(Vector3 other) { x -= other.x; y -= other.y; z -= other.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /* Enough for comparing lengths, since it skips the square root: (1, 2, 2) gives 9, where
       Magnitude gives 3. */
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] Vector3 Normalized() const
    {
        const float length = Magnitude();
        /* Lengths of 1e-5 or less, and NaN, give the zero vector, so callers cannot count on a
           unit result. */
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
    }
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

}
