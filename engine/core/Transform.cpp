#include "engine/core/Transform.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return Position() + RotateDegrees(Vector3::Scale(LossyScale(), local), Rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 scale = LossyScale();
    const Vector3 unrotated = RotateDegrees(world - Position(), -Rotation());
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y), divide(unrotated.z, scale.z)};
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

float Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees)
{
    const Transform* parent = Parent();
    _localRotation = parent != nullptr ? degrees - parent->Rotation() : degrees;
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::Up() const { return RotateDegrees(Vector3{0.0f, 1.0f, 0.0f}, Rotation()); }

Vector3 Transform::Right() const { return RotateDegrees(Vector3{1.0f, 0.0f, 0.0f}, Rotation()); }

void Transform::SetUp(Vector3 up)
{
    if (up.x == 0.0f && up.y == 0.0f) {
        return;
    }
    SetRotation(std::atan2(-up.x, up.y) * RadiansToDegrees);
}

Transform* Transform::Parent() const
{
    GameObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == Parent()) {
        return;
    }
    for (const Transform* ancestor = parent; ancestor != nullptr; ancestor = ancestor->Parent()) {
        if (ancestor == this) {
            return;
        }
    }
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = _owner.ActiveInHierarchy();

    std::shared_ptr<GameObject> self = _owner.shared_from_this();
    std::erase_if(_owner.Siblings(), [this](const auto& sibling) { return sibling.get() == &_owner; });

    Scene* scene = nullptr;
    if (parent != nullptr) {
        _owner._parent = &parent->_owner;
        scene = parent->_owner._scene;
        parent->_owner._children.push_back(std::move(self));
    } else {
        _owner._parent = nullptr;
        scene = _owner._scene != nullptr ? _owner._scene : &Runtime::Current().Scenes().TargetScene();
        scene->_roots.push_back(std::move(self));
    }
    _owner.MoveToScene(scene);

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        _localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
    }

    ComponentLifecycle::ActivityChanged(_owner, wasActive);
}

std::size_t Transform::ChildCount() const { return _owner._children.size(); }

Transform& Transform::GetChild(std::size_t index) const { return _owner._children.at(index)->GetTransform(); }

std::size_t Transform::SiblingIndex() const
{
    const auto& siblings = _owner.Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &_owner) {
            return i;
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index)
{
    auto& siblings = _owner.Siblings();
    const std::size_t current = SiblingIndex();
    auto self = siblings[current];
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), self);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

Transform* Transform::Find(const std::string& childName) const
{
    for (const auto& child : _owner._children) {
        if (child->Name() == childName) {
            return &child->GetTransform();
        }
    }
    return nullptr;
}

}
