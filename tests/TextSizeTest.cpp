// The picture at the desktop's text size: tests/text-sizes.sh runs this under
// several (Xft/DPI, GDK_DPI_SCALE), each on a display of its own, and checks
// that every run writes the same picture.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <cstdlib>
#include <string>

#include "FrameDrawState.h"
#include "Platform.h"
#include "TestSupport.h"

namespace {

double expectedFontScaling()
{
    const char* value = std::getenv("GRIDMOOR_EXPECT_FONT_SCALING");
    return value ? std::atof(value) : 1.0;
}

TEST(TextSize, WritesTheBusyPicture)
{
    const char* out = std::getenv("GRIDMOOR_PICTURE_OUT");
    ASSERT_NE(out, nullptr) << "run through tests/text-sizes.sh";
    // The run really is at the text size it claims, or the comparison proves nothing.
    EXPECT_NEAR(desktopFontScaling(), expectedFontScaling(), 1e-6);

    SudokuFrame* frame = makeGameFrame();
    frame->blinkTimer->Stop();
    // Every style: givens and entries as loaded, a hint, marks, the marked
    // picker digits of a selected cell and a wide clock.
    int empty = -1;
    for (int i = 0; i < 81 && empty < 0; ++i)
        if (frame->currentPuzzle[i] == 0)
            empty = i;
    ASSERT_GE(empty, 0);
    frame->currentPuzzle[empty] = frame->solutionPuzzle[empty];
    frame->hintCell = empty;
    for (int i = empty + 1, marked = 0; i < 81 && marked < 3; ++i)
        if (frame->currentPuzzle[i] == 0) {
            for (int k = 0; k < 9; ++k)
                frame->pencilMarks[i][k] = (k + marked) % 2;
            frame->selectedCell = i;
            ++marked;
        }
    frame->puzzleTime = 100 * 3600 + 58 * 60 + 8;

    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(composeFrame(*frame).SaveFile(out, wxBITMAP_TYPE_PNG));
    destroyFrame(frame);
}

} // namespace
