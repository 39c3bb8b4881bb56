/*
 * Swaps one environment variable's value at construction and puts it back at destruction, with
 * both changes going through the same set-or-unset helper.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace TestSupport {

// Sets or unsets an environment variable for the scope, then puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : _name(std::move(name))
    {
        // A later setenv may change the storage getenv points into, so the old text is copied
        // first. If the variable was unset, _old stays empty and the destructor unsets it again.
        if (const char* old = std::getenv(_name.c_str())) {
            _old = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(_old); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value) {
            ::setenv(_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }

    std::string _name;
    std::optional<std::string> _old;
};

}
