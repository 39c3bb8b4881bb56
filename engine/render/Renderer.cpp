#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RendererList.h"

namespace Engine {
namespace {

std::uint64_t NextSequence()
{
    static std::uint64_t next = 0;
    return ++next;
}

}

Renderer::Renderer() : _sequence(NextSequence()) {}

// A renderer freed while live (its runtime gone before its hooks ran) must not stay listed.
Renderer::~Renderer()
{
    if (auto list = _list.lock()) {
        list->Remove(*this);
    }
}

void Renderer::OnEnable()
{
    auto list = RendererList::Of(Runtime::Current());
    list->Add(*this);
    _list = list;
}

void Renderer::OnDisable()
{
    if (auto list = _list.lock()) {
        list->Remove(*this);
    }
    _list.reset();
}

}
