/*
 * Turns a type's mangled name into a dotted one, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

std::string DemangledTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter; the view below points into
    // this buffer.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string_view full = status == 0 && demangled ? demangled.get() : type.name();
    // Copied rather than replaced in place, which trips a false -Wrestrict of GCC 12 at -O2.
    std::string name;
    name.reserve(full.size());
    for (std::size_t at = 0; at < full.size(); ++at) {
        if (full.compare(at, 2, "::") == 0) {
            name += '.';
            // Skips the second colon, so "A::B" becomes "A.B".
            ++at;
        } else {
            name += full[at];
        }
    }
    return name;
}

}
