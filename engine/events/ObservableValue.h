#pragma once

#include "engine/events/Event.h"

namespace Engine {

// A value whose subscribers hear every change; a new subscriber is called at once with the current value.
template <class T>
class ObservableValue {
public:
    explicit ObservableValue(T initial = T{}) : _value(std::move(initial)) {}

    [[nodiscard]] const T& Value() const { return _value; }

    void SetValue(T value)
    {
        if (value == _value) {
            return;
        }
        _value = std::move(value);
        _changed.Raise(_value);
    }

    SubscriptionId Subscribe(typename Event<T>::Handler handler)
    {
        handler(_value);
        return _changed.Subscribe(std::move(handler));
    }

    void Unsubscribe(SubscriptionId id) { _changed.Unsubscribe(id); }

private:
    T _value;
    Event<T> _changed;
};

}
