#pragma once

#include "engine/math/Vector3.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// Position, rotation about z (degrees) and scale of a scene object, relative to its parent. The
// world values are worked out once after a change of the object or of a parent, and read from then on.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& Object() const { return _owner; }

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position)
    {
        _localPosition = position;
        MarkWorldChanged();
    }
    [[nodiscard]] Vector3 Position() const
    {
        Refresh();
        return _worldPosition;
    }
    void SetPosition(Vector3 position);

    [[nodiscard]] float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees)
    {
        _localRotation = degrees;
        MarkWorldChanged();
    }
    [[nodiscard]] float Rotation() const
    {
        Refresh();
        return _worldRotation;
    }
    void SetRotation(float degrees);

    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale)
    {
        _localScale = scale;
        MarkWorldChanged();
    }
    [[nodiscard]] Vector3 LossyScale() const
    {
        Refresh();
        return _worldScale;
    }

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
    // Marks this transform and everything below it for a new world computation. A marked transform
    // has only marked ones below it, so the walk stops at the first one already marked.
    void MarkWorldChanged();
    void Refresh() const
    {
        if (_worldChanged) {
            ComputeWorld();
        }
    }
    void ComputeWorld() const;
    // Where the index-th entry not waiting for removal is in the list; the list's end when there are fewer.
    [[nodiscard]] static std::size_t ListPosition(const std::vector<std::shared_ptr<GameObject>>& list, std::size_t index);

    GameObject& _owner;
    Vector3 _localPosition{};
    float _localRotation = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    mutable bool _worldChanged = true;
    mutable float _worldRotation = 0.0f;
    mutable Vector3 _worldPosition{};
    mutable Vector3 _worldScale{1.0f, 1.0f, 1.0f};
};

}
