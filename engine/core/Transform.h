#pragma once

#include "engine/math/Vector3.h"

#include <cstddef>
#include <string>

namespace Engine {

class GameObject;

// Position, rotation about z (degrees) and scale of a scene object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& Object() const { return _owner; }

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);

    [[nodiscard]] float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    [[nodiscard]] float Rotation() const;
    void SetRotation(float degrees);

    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    [[nodiscard]] Vector3 LossyScale() const;

    // The object's local y axis in world space; setting it turns the object about z.
    [[nodiscard]] Vector3 Up() const;
    void SetUp(Vector3 up);
    [[nodiscard]] Vector3 Right() const;

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    [[nodiscard]] Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t ChildCount() const;
    [[nodiscard]] Transform& GetChild(std::size_t index) const;
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    [[nodiscard]] Transform* Find(const std::string& childName) const;

private:
    GameObject& _owner;
    Vector3 _localPosition{};
    float _localRotation = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

}
