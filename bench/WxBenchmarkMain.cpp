// The main of every Google Benchmark program that needs the toolkit: the
// benchmarks build real frames, so they run inside a wx application with an
// active event loop.

#include <benchmark/benchmark.h>

#include "WxStartup.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    WxStartup toolkit(argc, argv);
    if (!toolkit.started())
        return 1;
    WxStartup::withEventLoop([] { return int(benchmark::RunSpecifiedBenchmarks()); });
    benchmark::Shutdown();
    return 0;
}
