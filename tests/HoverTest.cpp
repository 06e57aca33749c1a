// Hover tracking, driven by motion events through the frame's event table.

#include <string>

#include "InputSupport.h"

namespace {

// Where each item's hot zone lies, both ends included.
const struct Zone {
    // The name flagsSet() gives for the item. The corner checks compare the whole string, so no
    // other flag may be set along with it.
    const char* flag;
    // Both x bounds come first, then both y bounds: Help covers x 426 to 472 and y 76 to 94.
    int x1, x2, y1, y2;
} zones[] = {
    {"Help", 426, 472, 76, 94},           {"VisitSite", 481, 625, 76, 94}, {"Easy", 95, 227, 13, 55},
    {"Medium", 240, 400, 13, 55},         {"Hard", 409, 543, 13, 55},      {"Hint", 426, 471, 111, 129},
    {"Pause", 484, 534, 111, 129},        {"Reset", 548, 598, 111, 129},   {"BackToGame", 145, 289, 431, 454},
    {"CheckUpdates", 335, 483, 431, 454},
};

} // namespace

class Hover : public InputTest
{};

TEST_F(Hover, EachZoneHoldsItsFourCornersAndNoPixelBeyond)
{
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.flag);
        const wxPoint corners[] = {{z.x1, z.y1}, {z.x2, z.y1}, {z.x1, z.y2}, {z.x2, z.y2}};
        for (const wxPoint& p : corners) {
            moveTo(p.x, p.y);
            EXPECT_EQ(flagsSet(), z.flag) << "at " << p.x << "," << p.y;
        }
        // Each point leaves the zone by one pixel on one side and stays in range on the other
        // axis. For Help these are (425, 76), (473, 94), (426, 75) and (472, 95).
        const wxPoint beyond[] = {{z.x1 - 1, z.y1}, {z.x2 + 1, z.y2}, {z.x1, z.y1 - 1}, {z.x2, z.y2 + 1}};
        for (const wxPoint& p : beyond) {
            moveTo(p.x, p.y);
            EXPECT_EQ(flagsSet().find(z.flag), std::string::npos) << "at " << p.x << "," << p.y;
        }
        expectFrameInvariants(*frame);
    }
}

TEST_F(Hover, PointsOutsideEveryZoneSetNoFlag)
{
    // Some points are in range on one axis only, which must not be enough: (700, 85) and (-5, 80)
    // have a y within Help, (450, -3) and (450, 5000) an x within it.
    const wxPoint points[] = {
        {472, 129}, // Hint ends a pixel short of Help above it
        {472, 111}, {300, 300}, {-1, -1}, {-5, 80}, {450, -3}, {640, 480}, {700, 85}, {450, 5000},
    };
    for (const wxPoint& p : points) {
        moveTo(450, 85); // Help, so each point has a flag to clear
        moveTo(p.x, p.y);
        EXPECT_EQ(flagsSet(), "") << "at " << p.x << "," << p.y;
    }
}

TEST_F(Hover, CellUnderThePointerWithInclusiveEdgesAndGaps)
{
    // A given never becomes the rollover cell, so the installed puzzle's own givens would spoil
    // the expected numbers.
    setGivens({});
    const struct {
        // Cell 0 covers x 19 to 59 and y 76 to 116. Cell 1 starts at x 63 and cell 9 at y 119, so
        // points between them belong to no cell. The point (-19, 76) mirrors cell 0's corner and
        // catches a lost sign.
        int x, y, cell;
    } cases[] = {
        {19, 76, 0},  {59, 116, 0},  {60, 116, -1}, {19, 117, -1},  {60, 76, -1},     {62, 90, -1},
        {63, 76, 1},  {19, 118, -1}, {19, 119, 9},  {411, 460, 80}, {412, 460, -1},   {411, 461, -1},
        {18, 76, -1}, {19, 75, -1},  {-1, -1, -1},  {-19, 76, -1},  {1000, 1000, -1},
    };
    for (const auto& c : cases) {
        moveTo(c.x, c.y);
        EXPECT_EQ(frame->cellRollover, c.cell) << "at " << c.x << "," << c.y;
    }
}

TEST_F(Hover, GivenCellsAreLikeTheBackground)
{
    setGivens({1, 40});
    const struct {
        int x, y, cell;
    } cases[] = {
        {30, 90, 0},
        {63, 76, -1},
        {80, 100, -1},
        {107, 76, 2},
        {cellCentre(40).x, cellCentre(40).y, -1},
        {cellCentre(41).x, cellCentre(41).y, 41},
    };
    for (const auto& c : cases) {
        moveTo(30, 90); // cell 0 first: a given must clear the old rollover
        moveTo(c.x, c.y);
        EXPECT_EQ(frame->cellRollover, c.cell) << "at " << c.x << "," << c.y;
        expectFrameInvariants(*frame);
    }
}

TEST_F(Hover, PickerSquareUnderThePointer)
{
    const struct {
        // Square 0 covers x 468 to 493 and y 217 to 242, and the squares repeat every 35 pixels
        // both ways: square 8 starts at 468 + 2 * 35 = 538 and 217 + 2 * 35 = 287.
        int x, y, square;
    } cases[] = {
        {468, 217, 0},  {493, 242, 0},  {494, 242, -1}, {494, 217, -1},  {468, 243, -1},
        {502, 217, -1}, {503, 217, 1},  {468, 252, 3},  {538, 287, 8},   {563, 312, 8},
        {564, 312, -1}, {563, 313, -1}, {467, 217, -1}, {-468, 217, -1}, {468, -217, -1},
    };
    for (const auto& c : cases) {
        // Starting on square 4, which no case expects, makes a stale rollover visible both where
        // -1 is due and where another square is.
        moveTo(pickerCentre(4).x, pickerCentre(4).y);
        moveTo(c.x, c.y);
        EXPECT_EQ(frame->paperRollover, c.square) << "at " << c.x << "," << c.y;
    }
}

// The flags of both screens follow the pointer; the cursor is a hand only
// over an item of the screen that is shown.
TEST_F(Hover, CursorIsAHandOnlyOverALiveItem)
{
    // showsCursor() compares native cursors by identity; if hand and arrow shared one, the checks
    // below could not tell them apart.
    ASSERT_NE(nativeCursor(wxCursor(wxCURSOR_HAND)), nativeCursor(wxCursor(wxCURSOR_ARROW)));
    setGivens({});
    const struct {
        bool help;
        int x, y;
        const char* flag;
        bool hand;
    } cases[] = {
        {false, 450, 85, "Help", true},         {false, 100, 30, "Easy", true},
        {false, 520, 120, "Pause", true},       {false, 600, 90, "VisitSite", true},
        {false, 200, 440, "BackToGame", false}, {false, 400, 440, "CheckUpdates", false},
        {false, 300, 300, "", false},           {true, 200, 440, "BackToGame", true},
        {true, 400, 440, "CheckUpdates", true}, {true, 100, 30, "Easy", false},
        {true, 450, 85, "Help", false},         {true, 300, 300, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.help ? "help page" : "game screen") << " at " << c.x << "," << c.y);
        // The flag is set by hand, so the cursor can follow it only with the next motion; the move
        // has to come after.
        frame->isHelpShown = c.help;
        moveTo(c.x, c.y);
        EXPECT_EQ(flagsSet(), c.flag);
        EXPECT_TRUE(showsCursor(c.hand ? wxCURSOR_HAND : wxCURSOR_ARROW));
    }
    // The board still answers under the help page's items, on either screen.
    for (bool help : {false, true}) {
        frame->isHelpShown = help;
        moveTo(200, 440);
        // Columns are 44 pixels apart and rows 43, so (200, 440) lies in column 4, from x 195, and
        // row 8, from y 420: cell 8 * 9 + 4 = 76.
        EXPECT_EQ(frame->cellRollover, 76) << (help ? "help page" : "game screen");
    }
}

TEST_F(Hover, NothingFollowsThePointerWhilePaused)
{
    setGivens({});
    moveTo(520, 120);
    // The press acts on the last motion, here inside Pause, and not on the position it carries
    // itself.
    press();
    ASSERT_TRUE(frame->isPaused);
    ASSERT_EQ(flagsSet(), "Pause");

    // Were tracking still on, each point would change something: a cell, a picker square, the Help
    // flag, or the loss of the Pause flag.
    const wxPoint points[] = {cellCentre(40), pickerCentre(2), {450, 85}, {300, 300}, {-1, -1}};
    for (const wxPoint& p : points) {
        moveTo(p.x, p.y);
        EXPECT_EQ(flagsSet(), "Pause") << "at " << p.x << "," << p.y;
        // Both rollovers were already -1 when the game was paused, as the Pause button lies off
        // the board and the picker.
        EXPECT_EQ(frame->cellRollover, -1);
        EXPECT_EQ(frame->paperRollover, -1);
        EXPECT_TRUE(showsCursor(wxCURSOR_HAND));
    }
}

namespace {

// Reads the protected event table of the frame.
struct EventTableOf : SudokuFrame {
    // The static member is protected, so a derived struct can hand it out; no object of this type
    // is ever made.
    static const wxEventTable& table() { return SudokuFrame::sm_eventTable; }
};

} // namespace

// Motion is matched by two entries; the first one consumes it, so the click
// handler never sees a motion event.
TEST_F(Hover, MotionStopsAtTheHoverHandler)
{
    const wxEventTableEntry* firstMotion = nullptr;
    // The table ends with an entry whose m_fn is null, which stops the loop. Entries are tried in
    // table order, so the first match is the handler that gets a motion first.
    for (const wxEventTableEntry* e = EventTableOf::table().entries; e->m_fn; ++e) {
        if (e->m_eventType == wxEVT_MOTION) {
            firstMotion = e;
            break;
        }
    }
    ASSERT_NE(firstMotion, nullptr);
    EXPECT_TRUE(firstMotion->m_fn->GetEvtMethod() == wxMouseEventHandler(SudokuFrame::SudokuFrameMouseMotion));

    // The event is built here instead of by moveTo() so that its skipped flag can be read
    // afterwards; a handler that skips it would let the search go on to the second entry.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(frame);
    motion.SetPosition(wxPoint(450, 85));
    EXPECT_TRUE(frame->ProcessWindowEvent(motion));
    EXPECT_FALSE(motion.GetSkipped());
    // (450, 85) lies inside Help, so the flag proves that the hover handler did its work and did
    // not merely swallow the event.
    EXPECT_TRUE(frame->underlineHelp);
}
