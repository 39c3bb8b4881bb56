#include "engine/core/Runtime.h"

int main()
{
    Engine::Runtime runtime;
    runtime.Step();
    return 0;
}
