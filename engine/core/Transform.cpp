/*
 * Derives cached world values from local ones and moves objects within the hierarchy. Local
 * setters mark the transform and what lies below it; the next world read recomputes, pulling fresh
 * values from the parent first. World setters convert into the parent's space and then go through
 * the local setters. Sibling order is the order of the owner's lists, where entries pending
 * removal still sit but are left out of counts and indices.
 */
#include "engine/core/Transform.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Scales first, then rotates, then translates; InverseTransformPoint undoes these steps in the
// opposite order.
Vector3 Transform::TransformPoint(Vector3 local) const
{
    return Position() + RotateDegrees(Vector3::Scale(LossyScale(), local), Rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 scale = LossyScale();
    const Vector3 unrotated = RotateDegrees(world - Position(), -Rotation());
    // An axis with zero scale has no inverse, so its local coordinate becomes 0 instead of
    // infinity or NaN.
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y), divide(unrotated.z, scale.z)};
}

void Transform::MarkWorldChanged()
{
    if (_worldChanged) {
        return;
    }
    _worldChanged = true;
    for (const auto& child : _owner._children) {
        child->_transform.MarkWorldChanged();
    }
}

// The parent's getters refresh the parent before answering, so a read deep in the tree first
// brings every marked ancestor up to date.
void Transform::ComputeWorld() const
{
    if (const Transform* parent = Parent()) {
        _worldPosition = parent->TransformPoint(_localPosition);
        // Angles simply add because every rotation is about z; the sum is not wrapped, so 350
        // under a parent at 20 reads 370.
        _worldRotation = parent->Rotation() + _localRotation;
        _worldScale = Vector3::Scale(parent->LossyScale(), _localScale);
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _worldChanged = false;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(float degrees)
{
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? degrees - parent->Rotation() : degrees);
}

Vector3 Transform::Up() const { return RotateDegrees(Vector3{0.0f, 1.0f, 0.0f}, Rotation()); }

Vector3 Transform::Right() const { return RotateDegrees(Vector3{1.0f, 0.0f, 0.0f}, Rotation()); }

void Transform::SetUp(Vector3 up)
{
    // Without an x or y part there is no direction to turn to, so the rotation is kept.
    if (up.x == 0.0f && up.y == 0.0f) {
        return;
    }
    // The angle is measured from the y axis, counterclockwise: up (0, 1) gives 0 and up (1, 0)
    // gives atan2(-1, 0), which is -90 degrees.
    SetRotation(std::atan2(-up.x, up.y) * RadiansToDegrees);
}

Transform* Transform::Parent() const
{
    GameObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == Parent() || _owner._destroyed) {
        return;
    }
    // Refuses a parent that is this transform or lies below it, since the link would close a cycle
    // and the walks up and down the tree would not end.
    for (const Transform* ancestor = parent; ancestor != nullptr; ancestor = ancestor->Parent()) {
        if (ancestor == this) {
            return;
        }
    }
    // World values and activity have to be read while the old parent is still linked.
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = _owner.ActiveInHierarchy();

    // Holds a reference across the erase, which may drop the list's last one and with it the owner
    // of this transform.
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
    // The new parent's world is not the old one's, even where this transform's world was current.
    _worldChanged = false;
    MarkWorldChanged();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // Under a zero parent scale no local value can restore the world scale, so the world value
        // itself is stored. Otherwise a world scale of 6 under a parent scale of 2 gives 3.
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }

    ComponentLifecycle::ActivityChanged(_owner, wasActive);
}

std::size_t Transform::ChildCount() const { return _owner._children.size() - _owner._childrenPendingRemoval; }

Transform& Transform::GetChild(std::size_t index) const
{
    const auto& children = _owner._children;
    const std::size_t position = _owner._childrenPendingRemoval == 0 ? index : ListPosition(children, index);
    // ListPosition returns the list's size for an index that is too large, so at() throws
    // std::out_of_range.
    return children.at(position)->GetTransform();
}

// Counts index down over the entries that are not pending. For a list of A, a pending entry and B,
// index 1 passes A, skips the pending one and returns position 2.
std::size_t Transform::ListPosition(const std::vector<std::shared_ptr<GameObject>>& list, std::size_t index)
{
    for (std::size_t position = 0; position < list.size(); ++position) {
        if (list[position]->_removalPending) {
            continue;
        }
        if (index-- == 0) {
            return position;
        }
    }
    return list.size();
}

std::size_t Transform::SiblingIndex() const
{
    std::size_t index = 0;
    for (const auto& sibling : _owner.Siblings()) {
        if (sibling.get() == &_owner) {
            return index;
        }
        if (!sibling->_removalPending) {
            ++index;
        }
    }
    // Reached when the owner is not in its sibling list, so 0 does not prove that it comes first.
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index)
{
    auto& siblings = _owner.Siblings();
    const auto current = std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == &_owner; });
    if (current == siblings.end()) {
        return;
    }
    auto self = *current;
    siblings.erase(current);
    // The index is counted after the object has been taken out: moving A to 1 in A, B, C searches
    // B, C and gives B, A, C. An index past the end appends.
    const std::size_t position = ListPosition(siblings, index);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), std::move(self));
}

// The cast gives the largest size_t, which no list reaches, so the object lands at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// Searches direct children only and returns the first match in sibling order, or null.
Transform* Transform::Find(const std::string& childName) const
{
    for (const auto& child : _owner._children) {
        if (!child->_removalPending && child->Name() == childName) {
            return &child->GetTransform();
        }
    }
    return nullptr;
}

}
