#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// A borrowed reference to a callable taking (begin, end): the parallel loop stays out of the header
// without a std::function and its allocation per call. The callable must outlive the reference.
class ChunkBody {
public:
    template <class Body>
        requires(!std::is_same_v<std::remove_cvref_t<Body>, ChunkBody>)
    explicit ChunkBody(Body& body)
        : _body(const_cast<void*>(static_cast<const void*>(std::addressof(body)))),
          _call([](void* target, std::size_t begin, std::size_t end) { (*static_cast<Body*>(target))(begin, end); })
    {
    }

    void operator()(std::size_t begin, std::size_t end) const { _call(_body, begin, end); }

private:
    void* _body;
    void (*_call)(void*, std::size_t, std::size_t);
};

}
