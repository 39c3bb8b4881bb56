#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

class Component;
class GameObject;

bool IsDestroyedObject(const Component& component);
bool IsDestroyedObject(const GameObject& object);

// A weak reference to a scene object or component. It reads as missing once the referenced
// object has been destroyed, so no reference between objects can dangle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* raw)
    {
        if (raw != nullptr) {
            _ptr = std::static_pointer_cast<T>(raw->shared_from_this());
        }
    }
    Handle(T& raw) : Handle(&raw) {}

    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get()))
    {
    }

    [[nodiscard]] T* Get() const
    {
        auto locked = _ptr.lock();
        if (!locked || IsDestroyedObject(*locked)) {
            return nullptr;
        }
        return locked.get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { _ptr.reset(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* raw) const { return Get() == raw; }

private:
    std::weak_ptr<T> _ptr;
};

}
