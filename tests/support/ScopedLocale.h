#pragma once

#include <clocale>
#include <string>

namespace TestSupport {

// A locale with a decimal comma, which the test build makes under LOCPATH (see tests/CMakeLists.txt).
inline constexpr const char* CommaDecimalLocale = "de_DE.UTF-8";

// Switches the process's C locale for as long as it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const std::string& name) : _old(std::setlocale(LC_ALL, nullptr))
    {
        _active = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, _old.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    [[nodiscard]] bool Active() const { return _active; }
    [[nodiscard]] static std::string DecimalPoint() { return std::localeconv()->decimal_point; }

private:
    std::string _old;
    bool _active = false;
};

}
