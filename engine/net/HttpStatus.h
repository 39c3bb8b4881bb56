#pragma once

#include <string>

namespace Engine {

class HttpStatus {
public:
    // The code and its standard reason, "404 Not Found"; the code alone for one without a known reason.
    [[nodiscard]] static std::string Name(long code);
};

}
