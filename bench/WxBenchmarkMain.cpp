// The main of every Google Benchmark program that needs the toolkit: the
// benchmarks build real frames, so they run inside a wx application with an
// active event loop.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <wx/app.h>
#include <wx/evtloop.h>

namespace {

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "%s: cannot open a display\n", argv[0]);
        return 1;
    }
    wxTheApp->CallOnInit();
    {
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
