#pragma once

#include "engine/async/ChunkBody.h"

#include <cstddef>

namespace Engine {

// The loop behind ParallelFor, out of line so that the thread pool stays out of this header.
void RunParallelChunks(std::size_t count, std::size_t grain, ChunkBody body);

// body(begin, end) over [0, count) in chunks of `grain` items; returns when all are done.
// The caller's thread runs chunks too. Chunk boundaries depend only on count and grain (a grain of 0
// counts as 1), so a body whose chunks write only their own items gives the same result with any
// number of workers. Bodies run on worker threads: they never touch the random source, time,
// logging, handles or objects (engine or game), only the plain data they are given and queries
// documented as safe for them. An error thrown by a body reaches the caller once the running chunks
// are done. Call from the main thread.
template <class Body>
void ParallelFor(std::size_t count, std::size_t grain, Body&& body)
{
    RunParallelChunks(count, grain, ChunkBody(body));
}

// 1 = everything on the caller's thread. Fewer than 1 counts as 1; the default is one per core.
void SetParallelWorkers(int workers);
[[nodiscard]] int ParallelWorkers();

}
