#include "engine/async/ParallelFor.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <thread>

namespace Engine {
namespace {

int DefaultWorkers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The arena bounds the number of threads, the caller's included, and keeps them from call to call.
struct WorkerPool {
    int workers = DefaultWorkers();
    tbb::task_arena arena{workers};
};

WorkerPool& Pool()
{
    static WorkerPool pool;
    return pool;
}

}

void RunParallelChunks(std::size_t count, std::size_t grain, ChunkBody body)
{
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t chunks = count / grain + (count % grain != 0 ? 1 : 0);
    const auto run = [&](std::size_t chunk) {
        const std::size_t begin = chunk * grain;
        body(begin, begin + std::min(grain, count - begin));
    };
    WorkerPool& pool = Pool();
    if (pool.workers == 1 || chunks <= 1) {
        for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
            run(chunk);
        }
        return;
    }
    // One task per chunk (a range of grain 1 under the simple partitioner), so that the chunks are
    // those of the loop above whatever the threads do.
    pool.arena.execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, chunks, 1),
            [&](const tbb::blocked_range<std::size_t>& range) {
                for (std::size_t chunk = range.begin(); chunk != range.end(); ++chunk) {
                    run(chunk);
                }
            },
            tbb::simple_partitioner());
    });
}

void SetParallelWorkers(int workers)
{
    WorkerPool& pool = Pool();
    workers = std::max(1, workers);
    if (workers == pool.workers) {
        return;
    }
    pool.arena.terminate();
    pool.arena.initialize(workers);
    pool.workers = workers;
}

int ParallelWorkers() { return Pool().workers; }

}
