// Start-up and paint costs: decoding the artwork, building the frame, and
// composing plus blitting one picture.

#include <benchmark/benchmark.h>
#include <iterator>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "Artwork.h"
#include "SudokuFrame.h"

namespace {

void BM_DecodeAllImages(benchmark::State& state)
{
    for (auto _ : state) {
        for (const NamedArtwork& image : allArtwork) {
            wxBitmap bitmap(image.xpm);
            benchmark::DoNotOptimize(bitmap.IsOk());
        }
    }
}
BENCHMARK(BM_DecodeAllImages)->Unit(benchmark::kMillisecond);

void BM_DecodeImage(benchmark::State& state)
{
    const NamedArtwork& image = allArtwork[state.range(0)];
    state.SetLabel(image.name);
    for (auto _ : state) {
        wxBitmap bitmap(image.xpm);
        benchmark::DoNotOptimize(bitmap.IsOk());
    }
}
BENCHMARK(BM_DecodeImage)->DenseRange(0, int(std::size(allArtwork)) - 1)->Unit(benchmark::kMillisecond);

void BM_BuildFrame(benchmark::State& state)
{
    for (auto _ : state) {
        SudokuFrame* frame = newGameFrame();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

// What the paint handler does, onto the real window.
void paintOnce(SudokuFrame* frame)
{
    wxClientDC windowDC(frame);
    wxMemoryDC memoryDC;
    wxBitmap picture = frame->composePicture(memoryDC);
    windowDC.Blit(0, 0, 640, 480, &memoryDC, 0, 0, wxCOPY, false);
    memoryDC.SelectObject(wxNullBitmap);
}

// The least each screen draws: on the game screen an empty board, so only
// the clock, the level caption and the picker digits go over the artwork.
void BM_ComposeAndBlit(benchmark::State& state)
{
    SudokuFrame* frame = newGameFrame();
    frame->Show(true);
    frame->isHelpShown = state.range(0) == 1;
    frame->isPaused = state.range(0) == 2;
    state.SetLabel(frame->isPaused ? "paused" : frame->isHelpShown ? "help" : "game");
    for (int i = 0; i < 81; ++i)
        frame->currentPuzzle[i] = frame->givenPuzzle[i] = 0;
    for (auto _ : state)
        paintOnce(frame);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ComposeAndBlit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A busy game screen: every open cell shows a digit (one of them the hint)
// or all nine marks, with a hover box, the selection bar, the picker's hover
// box and dark digits, an underline and the clock.
void BM_ComposeAndBlitBusyBoard(benchmark::State& state)
{
    SudokuFrame* frame = newGameFrame();
    // No tick may change the picture between iterations.
    frame->blinkTimer->Stop();
    frame->Show(true);
    for (int i = 0; i < 81; ++i) {
        if (frame->givenPuzzle[i] != 0)
            continue;
        const bool filled = i % 2 == 0;
        frame->currentPuzzle[i] = filled ? frame->solutionPuzzle[i] : 0;
        for (int k = 0; k < 9; ++k)
            frame->pencilMarks[i][k] = filled ? 0 : 1;
        if (filled && frame->hintCell == -1)
            frame->hintCell = i;
        else if (!filled && frame->selectedCell == -1)
            frame->selectedCell = i;
        else if (!filled)
            frame->cellRollover = i;
    }
    frame->selectedBlinkOn = true;
    frame->paperRollover = 4;
    frame->underlineMedium = true;
    frame->puzzleTime = 3725.5;
    state.SetLabel("busy game");
    for (auto _ : state)
        paintOnce(frame);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ComposeAndBlitBusyBoard)->Unit(benchmark::kMicrosecond);

} // namespace
