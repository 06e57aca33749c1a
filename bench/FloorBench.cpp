// Decode, start-up and paint costs, next to their floors where there is one;
// run-all.py reads its table from them.
//
// A paint here is the real thing: Refresh and Update make the toolkit run the
// window's own paint handler at once, and the X server is waited for, so each
// iteration costs what the window costs on screen. The floor is a window of
// the same size whose handler blits the background alone.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/region.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "Artwork.h"
#include "BenchBoards.h"
#include "FrameDrawState.h"
#include "ScaledArtwork.h"
#include "ScreenLayout.h"
#include "SudokuCell.h"
#include "SudokuFrame.h"
#include "XpmDecode.h"

namespace {

// One image of the artwork, picked by the benchmark's argument, at each
// iteration read anew by decode.
template <typename Picture>
void decodeEach(benchmark::State& state, Picture (*decode)(const char* const*))
{
    const NamedArtwork& image = allArtwork[state.range(0)];
    state.SetLabel(image.name);
    for (auto _ : state) {
        Picture picture = decode(image.xpm);
        benchmark::DoNotOptimize(picture);
    }
}

wxImage toolkitReader(const char* const* xpm)
{
    return wxImage(xpm);
}

void BM_DecodeToolkit(benchmark::State& state)
{
    decodeEach(state, toolkitReader);
}

void BM_DecodeOurs(benchmark::State& state)
{
    decodeEach(state, decodeXpm);
}

// What the game does: our reader writing straight into the pixels painting
// reads.
void BM_DecodeOursToBitmap(benchmark::State& state)
{
    decodeEach(state, drawableXpm);
}

BENCHMARK(BM_DecodeToolkit)->DenseRange(0, int(std::size(allArtwork)) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOurs)->DenseRange(0, int(std::size(allArtwork)) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOursToBitmap)->DenseRange(0, int(std::size(allArtwork)) - 1)->Unit(benchmark::kMillisecond);

// What follows either decoder: the toolkit's bitmap made from the image.
void BM_ImageToBitmap(benchmark::State& state)
{
    const wxImage image = decodeXpm(proper_bg_xpm);
    for (auto _ : state)
        benchmark::DoNotOptimize(wxBitmap(image).IsOk());
}
BENCHMARK(BM_ImageToBitmap)->Unit(benchmark::kMillisecond);

// The game's window as start-up makes it, not yet shown: the artwork it
// decodes at once, the first puzzle and the window itself.
void BM_BuildFrame(benchmark::State& state)
{
    for (auto _ : state) {
        SudokuFrame* frame = newGameFrame();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

// The toolkit's own display connection is GDK's; waiting on it means waiting
// for the X server to have done the paint's drawing. GDK is loaded with the
// toolkit, so its functions are looked up rather than linked.
void syncWithServer()
{
    using DisplayGetter = void* (*)();
    using DisplaySync = void (*)(void*);
    static const auto getDisplay = reinterpret_cast<DisplayGetter>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<DisplaySync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (!getDisplay || !sync) {
        std::fprintf(stderr, "floor_benchmarks: GDK is not loaded\n");
        std::exit(1);
    }
    sync(getDisplay());
}

// One full paint through the toolkit, waited for at the X server.
void paintNow(wxWindow* window)
{
    window->Refresh();
    window->Update();
    syncWithServer();
}

// Counts paints, so a benchmark can check that every iteration painted.
struct PaintCounter {
    explicit PaintCounter(wxWindow* window)
    {
        window->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
    }
    long paints = 0;
};

// Shows the window and waits for its first paint, which the toolkit makes
// only once the server has mapped it; then counts from zero.
void showAndSettle(wxFrame* frame, PaintCounter& counter)
{
    frame->Show(true);
    for (int i = 0; i < 2000 && counter.paints == 0; ++i) {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(5);
    }
    if (counter.paints == 0) {
        std::fprintf(stderr, "floor_benchmarks: the window was never painted\n");
        std::exit(1);
    }
    syncWithServer();
    counter.paints = 0;
}

void checkEveryIterationPainted(benchmark::State& state, const PaintCounter& counter)
{
    if (counter.paints != long(state.iterations()))
        state.SkipWithError("a Refresh and Update did not paint exactly once");
}

class BackgroundFrame : public wxFrame
{
public:
    BackgroundFrame()
        : wxFrame(nullptr, wxID_ANY, wxT("Paint floor"), wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
          background(decodeXpm(proper_bg_xpm))
    {
        SetClientSize(screenLayout::windowWidth, screenLayout::windowHeight);
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &BackgroundFrame::onPaint, this);
    }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC paintDC(this);
        wxMemoryDC memoryDC;
        memoryDC.SelectObjectAsSource(background);
        paintDC.Blit(0, 0, screenLayout::windowWidth, screenLayout::windowHeight, &memoryDC, 0, 0, wxCOPY, false);
    }

    wxBitmap background;
};

void BM_PaintBackgroundAlone(benchmark::State& state)
{
    auto* frame = new BackgroundFrame;
    PaintCounter counter(frame);
    showAndSettle(frame, counter);
    for (auto _ : state)
        paintNow(frame);
    checkEveryIterationPainted(state, counter);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_PaintBackgroundAlone)->Unit(benchmark::kMicrosecond);

// One full paint of a board that setUp lays out; with reuse off, the
// straightforward way (a fresh copy of the background, every text laid out
// anew), to show what reusing work gains.
void BM_Paint(benchmark::State& state, void (*setUp)(SudokuFrame&), bool reuse)
{
    SudokuFrame* frame = newGameFrame();
    if (!reuse) {
        const FrameDrawState& made = frame->paintState();
        frame->drawState = std::make_unique<FrameDrawState>(*frame, made.scale(), made.fontScaling(),
                                                            FrameDrawState::Composition::straightforward);
    }
    // No tick may change the picture between iterations.
    frame->blinkTimer->Stop();
    setUp(*frame);
    // The picture is painted on the frame's canvas window.
    PaintCounter counter(frame->canvasWindow);
    showAndSettle(frame, counter);
    for (auto _ : state)
        paintNow(frame->canvasWindow);
    checkEveryIterationPainted(state, counter);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK_CAPTURE(BM_Paint, MidGame, setMidGame, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, WorstCase, setWorstCase, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, MidGameStraightforward, setMidGame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, WorstCaseStraightforward, setWorstCase, false)->Unit(benchmark::kMicrosecond);

// The composition alone, off screen, as the tests see it.
void BM_Compose(benchmark::State& state, void (*setUp)(SudokuFrame&))
{
    SudokuFrame* frame = newGameFrame();
    frame->blinkTimer->Stop();
    setUp(*frame);
    for (auto _ : state) {
        wxMemoryDC dc;
        wxBitmap picture = frame->composePicture(dc);
        dc.SelectObject(wxNullBitmap);
        benchmark::DoNotOptimize(picture.IsOk());
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

void firstPuzzleAsLoaded(SudokuFrame&) {}

// The other two screens cover the board whatever it holds.
void paused(SudokuFrame& frame)
{
    frame.isPaused = true;
}

void helpPage(SudokuFrame& frame)
{
    frame.isHelpShown = true;
}

BENCHMARK_CAPTURE(BM_Compose, FirstPuzzle, firstPuzzleAsLoaded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Compose, MidGame, setMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Compose, WorstCase, setWorstCase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Compose, Paused, paused)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Compose, HelpPage, helpPage)->Unit(benchmark::kMicrosecond);

// A repaint's composition: the region a move of the selection and a tick of
// the clock damage (two cells and the time box) and a pencil mark (a third
// cell), apart from each other, in the middle of a game.
void BM_ComposeRegion(benchmark::State& state)
{
    SudokuFrame* frame = newGameFrame();
    frame->blinkTimer->Stop();
    setMidGame(*frame);
    wxRegion region;
    for (const int cell : {10, 40, 70})
        region.Union(
            wxRect(cellLookup[cell].x, cellLookup[cell].y, cellLookup[cell].width, cellLookup[cell].height).Inflate(2));
    const screenLayout::Place& clock = screenLayout::timeBox;
    region.Union(wxRect(clock.x, clock.y, clock.width, clock.height));
    {
        wxMemoryDC dc;
        frame->composePicture(dc);
    }
    for (auto _ : state) {
        wxMemoryDC dc;
        wxBitmap picture = frame->composeRegion(dc, region);
        dc.SelectObject(wxNullBitmap);
        benchmark::DoNotOptimize(picture.IsOk());
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ComposeRegion)->Unit(benchmark::kMicrosecond);

} // namespace
