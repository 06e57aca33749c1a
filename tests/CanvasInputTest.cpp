// The canvas covers the frame's whole client area, so the toolkit hands
// every pointer and key event to it, never to the frame: it must pass each
// one on to the frame's event table, positions in design pixels.

#include "InputSupport.h"

class CanvasInput : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        setGivens({});
    }
    bool mouseOnCanvas(wxEventType type, const wxPoint& design)
    {
        const wxPoint at = frame->canvasWindow->FromDIP(design);
        return sendMouse(*frame->canvasWindow, type, at.x, at.y);
    }
    bool keyOnCanvas(int key) { return sendKey(*frame->canvasWindow, key); }
};

TEST_F(CanvasInput, PointerAndKeysReachTheFrame)
{
    EXPECT_TRUE(mouseOnCanvas(wxEVT_MOTION, cellCentre(30)));
    EXPECT_EQ(frame->cellRollover, 30);
    EXPECT_TRUE(mouseOnCanvas(wxEVT_LEFT_DOWN, cellCentre(30)));
    EXPECT_EQ(frame->selectedCell, 30);

    EXPECT_TRUE(keyOnCanvas('7'));
    EXPECT_EQ(frame->currentPuzzle[30], 7);
    EXPECT_TRUE(keyOnCanvas(WXK_RIGHT));
    EXPECT_EQ(frame->selectedCell, 31);

    EXPECT_TRUE(mouseOnCanvas(wxEVT_MOTION, pickerCentre(2)));
    EXPECT_EQ(frame->paperRollover, 2);
    EXPECT_EQ(frame->cellRollover, -1);
    EXPECT_TRUE(mouseOnCanvas(wxEVT_LEFT_DOWN, pickerCentre(2)));
    EXPECT_EQ(frame->pencilMarks[31][2], 1);
}
