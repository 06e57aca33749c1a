// The board and the picker as painted: digits, pencil marks, hover boxes,
// the selection bar and the picker digits.

#include <cmath>
#include <vector>

#include "DrawingSupport.h"
#include "GameFixture.h"
#include "SudokuCell.h"

namespace {

// Font and colour are kept together so that a test can draw its expected text and judge the
// painted ink from one value.
struct TextStyle {
    wxFont font;
    wxColour colour;
};

TextStyle style(int points, bool bold, const wxColour& colour)
{
    return {swissFont(points, bold), colour};
}

TextStyle hintStyle()
{
    return style(18, true, wxColour(200, 25, 25));
}
TextStyle givenStyle()
{
    return style(14, true, wxColour(0, 0, 0));
}
TextStyle enteredStyle()
{
    return style(14, false, wxColour(85, 85, 85));
}
TextStyle markStyle()
{
    return style(8, true, wxColour(135, 135, 135));
}
TextStyle pickerStyle()
{
    return style(16, true, wxColour(135, 135, 135));
}
TextStyle markedPickerStyle()
{
    return style(16, true, wxColour(50, 50, 50));
}

// Region handed to the comparisons of board tests. It ends at x 411, so the picker, which starts
// at x 468, stays out of them.
const wxRect board(19, 76, 393, 385);
const wxRect picker(468, 217, 100, 100); // the nine squares and the hover box shifted off the last

wxRect cellRect(int cell)
{
    const SudokuCell& r = cellLookup[cell];
    return wxRect(r.x, r.y, r.width, r.height);
}

wxString digit(int value)
{
    return wxString::Format(wxT("%d"), value);
}

// dx and dy count from the cell's top left corner. The value is printed as it is, so a caller has
// to skip empty cells itself, or a 0 would appear in the picture.
void drawDigit(wxDC& dc, int cell, int value, const TextStyle& s, int dx, int dy)
{
    drawText(dc, digit(value), s.font, s.colour, cellLookup[cell].x + dx, cellLookup[cell].y + dy);
}

// Marks are counted from 0 while the text shown is one higher: mark 4 draws "5" at the fifth
// offset of the lookup, added to the cell's corner.
void drawMark(wxDC& dc, int cell, int mark)
{
    const TextStyle s = markStyle();
    drawText(dc, digit(mark + 1), s.font, s.colour, cellLookup[cell].x + pencilMarkSudokuCellLookup[mark].x,
             cellLookup[cell].y + pencilMarkSudokuCellLookup[mark].y);
}

void drawCellBox(wxDC& dc, int cell)
{
    const SudokuCell& r = cellLookup[cell];
    dc.DrawRectangle(r.x, r.y, r.width, r.height);
}

bool isBlack(const wxColour& c)
{
    return c.Red() == 0 && c.Green() == 0 && c.Blue() == 0;
}

bool isWhite(const wxColour& c)
{
    return c.Red() == 255 && c.Green() == 255 && c.Blue() == 255;
}

// How far pixel goes from white towards colour (1 = all the way), or -1 if
// it is not a blend of the two. Anti-aliased text only makes such blends.
double shareOf(const wxColour& colour, const wxColour& pixel)
{
    // Each pair holds the target channel first and the pixel's channel second.
    const int channels[][2] = {
        {colour.Red(), pixel.Red()}, {colour.Green(), pixel.Green()}, {colour.Blue(), pixel.Blue()}};
    // Stays -1 until a channel has been compared, so a pure white colour, which skips all three,
    // also yields -1.
    double share = -1;
    for (const auto& ch : channels) {
        // White and the colour agree in this channel, so it says nothing about the blend, and the
        // division below would be by zero.
        if (ch[0] == 255)
            continue;
        // For the entered grey of 85, a pixel channel of 170 gives 85 / 170 = 0.5, and 85 itself
        // gives 1. A pixel darker than the colour gives more than 1.
        const double s = (255.0 - ch[1]) / (255.0 - ch[0]);
        // The gap between two shares is scaled back to colour levels, which leaves 2 levels for
        // rounding. With the hint colour, pixel (244, 209, 209) gives 11/55 and 46/230, both 0.2,
        // and passes. Pixel (200, 140, 140) gives 1 and 0.5, a gap of 115 levels, and is no blend.
        if (share >= 0 && std::abs(s - share) * (255 - ch[0]) > 2)
            return -1;
        share = s;
    }
    return share;
}

} // namespace

// Gives the tests short ways to write a position straight into the frame's maps, without going
// through input handling.
class BoardDrawing : public DrawingTest
{
protected:
    // A given is stored in both maps, any other digit only in currentPuzzle with 0 in givenPuzzle.
    // Value 0 still creates an entry in each.
    void setDigit(int cell, int value, bool given)
    {
        frame->currentPuzzle[cell] = value;
        frame->givenPuzzle[cell] = given ? value : 0;
    }
    // Only adds marks, counted from 0. Earlier ones stay, so a case that needs fewer marks has to
    // start from a fresh frame.
    void setMarks(int cell, const std::vector<int>& marks)
    {
        for (int mark : marks)
            frame->pencilMarks[cell][mark] = 1;
    }
};

TEST_F(BoardDrawing, DigitsTakeTheStyleAndPlaceOfTheirKind)
{
    const struct {
        const char* name;
        int cell, value;
        bool given, hinted;
        // A function rather than a ready style, so the font is made when the case runs and not
        // while the table is built.
        TextStyle (*style)();
        int dx, dy;
        bool reachesFullColour; // the light face's thin strokes never do
    } cases[] = {
        {"given", 0, 5, true, false, givenStyle, 15, 10, true},
        {"entered", 40, 7, false, false, enteredStyle, 15, 10, false},
        {"hint", 80, 3, false, true, hintStyle, 14, 7, true},
        {"hint in the first cell", 0, 8, false, true, hintStyle, 14, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each case because the expected picture holds this case's digit alone,
        // while the cases use different cells and only some set hintCell.
        SetUp();
        setDigit(c.cell, c.value, c.given);
        if (c.hinted)
            frame->hintCell = c.cell;
        const wxImage picture = composeFrame(*frame);
        const wxImage expected =
            drawnOver(frame->bgBitmap, [&](wxDC& dc) { drawDigit(dc, c.cell, c.value, c.style(), c.dx, c.dy); });
        expectSameDrawing(picture, expected, background, board);
        const wxColour darkest = darkestPixel(picture, cellRect(c.cell));
        const double share = shareOf(c.style().colour, darkest);
        // The -1 for a wrong tint falls below both limits, so this check covers the hue as well as
        // the strength of the ink.
        EXPECT_GT(share, c.reachesFullColour ? 0.99 : 0.5) << "darkest ink " << darkest.GetAsString(wxC2S_CSS_SYNTAX);
        // More than 1 means ink darker than the style allows: a channel of 51 against the entered
        // 85 would give 204 / 170 = 1.2.
        EXPECT_LE(share, 1.0) << "darkest ink " << darkest.GetAsString(wxC2S_CSS_SYNTAX);
    }
}

TEST_F(BoardDrawing, HintedDigitTakesTheEnteredStyleOnceTheHighlightEnds)
{
    setDigit(30, 9, false);
    frame->hintCell = 30;
    frame->hintCountdown = 1;
    int ticks = 0;
    // The limit of 10 ticks turns a highlight that does not end into a failed assertion below
    // instead of an endless loop.
    while (frame->hintCell != -1 && ticks < 10) {
        tick(*frame->blinkTimer);
        ++ticks;
    }
    ASSERT_EQ(frame->hintCell, -1);
    // Both the style and the place change: a hint is drawn at offset 14, 7, an entered digit at
    // 15, 10.
    const wxImage expected =
        drawnOver(frame->bgBitmap, [&](wxDC& dc) { drawDigit(dc, 30, 9, enteredStyle(), 15, 10); });
    expectSameDrawing(composeFrame(*frame), expected, background, board);
}

TEST_F(BoardDrawing, PencilMarksShowOnlyInEmptyCells)
{
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        const char* name;
        int value;
        bool given;
        std::vector<int> marks;
    } cases[] = {
        {"all nine", 0, false, all},
        {"some", 0, false, {0, 4, 8}},
        {"none", 0, false, {}},
        {"entered digit hides them", 6, false, all},
        {"given digit hides them", 2, true, all},
    };
    const int cell = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setDigit(cell, c.value, c.given);
        setMarks(cell, c.marks);
        const wxImage expected = drawnOver(frame->bgBitmap, [&](wxDC& dc) {
            if (c.value != 0) {
                drawDigit(dc, cell, c.value, c.given ? givenStyle() : enteredStyle(), 15, 10);
                // Leaves the drawing lambda before the marks, which are still set in the frame for
                // these cases.
                return;
            }
            for (int mark : c.marks)
                drawMark(dc, cell, mark);
        });
        expectSameDrawing(composeFrame(*frame), expected, background, board);
    }
}

// Digit k + 1 sits in column k % 3 and row k / 3 of its cell, read like text.
TEST_F(BoardDrawing, EachPencilMarkHasItsPlaceInA3x3Pattern)
{
    const int cell = 12;
    // Filled by the first loop and compared in the second, since a mark's neighbours are drawn in
    // separate pictures.
    wxRect ink[9];
    for (int mark = 0; mark < 9; ++mark) {
        SCOPED_TRACE(testing::Message() << "mark " << mark + 1);
        SetUp();
        setMarks(cell, {mark});
        const wxImage picture = composeFrame(*frame);
        const wxImage expected = drawnOver(frame->bgBitmap, [&](wxDC& dc) { drawMark(dc, cell, mark); });
        expectSameDrawing(picture, expected, background, board);
        ink[mark] = inkBox(picture, background, board);
        // Stops the test here, because the comparisons between neighbours below mean nothing for
        // an empty box.
        ASSERT_FALSE(ink[mark].IsEmpty());
        EXPECT_TRUE(cellRect(cell).Contains(ink[mark])) << "outside its cell";
    }
    for (int mark = 0; mark < 9; ++mark) {
        SCOPED_TRACE(testing::Message() << "mark " << mark + 1);
        // Marks 0, 3 and 6 start a row and have no left neighbour. Mark 4, for example, is
        // compared with mark 3 here and with mark 1 below.
        if (mark % 3 != 0) {
            EXPECT_GT(ink[mark].GetLeft(), ink[mark - 1].GetRight()) << "not right of its left neighbour";
        }
        if (mark >= 3) {
            EXPECT_GT(ink[mark].GetTop(), ink[mark - 3].GetBottom()) << "not below its upper neighbour";
        }
    }
}

// The box hides the cell's artwork but not what the cell shows.
TEST_F(BoardDrawing, HoverBoxLiesUnderTheCellsDigitOrMarks)
{
    const struct {
        const char* name;
        int value;
        std::vector<int> marks;
        bool selected;
    } cases[] = {
        {"empty", 0, {}, false},
        {"marked", 0, {0, 4, 8}, false},
        {"entered digit", 6, {}, false},
        {"selected too: the bar shows on the box", 0, {}, true},
    };
    const int cell = 22;
    const SudokuCell& r = cellLookup[cell];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setDigit(cell, c.value, false);
        setMarks(cell, c.marks);
        frame->cellRollover = cell;
        if (c.selected)
            frame->selectedCell = cell;
        const wxImage picture = composeFrame(*frame);
        const wxImage expected = drawnOver(frame->bgBitmap, [&](wxDC& dc) {
            // The box has to come first: its white inside would cover a bar or digit drawn before
            // it.
            drawCellBox(dc, cell);
            if (c.selected) {
                drawBlackRow(dc, r.x + 10, r.x + 30, r.y + 35);
                drawBlackRow(dc, r.x + 10, r.x + 30, r.y + 36);
            }
            if (c.value != 0)
                drawDigit(dc, cell, c.value, enteredStyle(), 15, 10);
            for (int mark : c.marks)
                drawMark(dc, cell, mark);
        });
        expectSameDrawing(picture, expected, background, board);
        // A black one-pixel ring with white inside, whatever the artwork had.
        EXPECT_TRUE(isBlack(pixelAt(picture, r.x + 20, r.y)));
        EXPECT_TRUE(isBlack(pixelAt(picture, r.x, r.y + 20)));
        // Offset 39 is the last column of a box 40 pixels wide, so these ring checks rely on cells
        // of 40 by 40 pixels.
        EXPECT_TRUE(isBlack(pixelAt(picture, r.x + 39, r.y + 20)));
        EXPECT_TRUE(isBlack(pixelAt(picture, r.x + 20, r.y + 39)));
        // Both inner samples lie in row 37, just under the bar's rows 35 and 36, so they stay
        // white in the selected case too.
        EXPECT_TRUE(isWhite(pixelAt(picture, r.x + 2, r.y + 37)));
        EXPECT_TRUE(isWhite(pixelAt(picture, r.x + 37, r.y + 37)));
    }
}

// Hover tracking decides which cells get the box; givens never do.
TEST_F(BoardDrawing, PointerBoxesAnOpenCellButNotAGiven)
{
    const int given = 10, open = 11;
    setDigit(given, 4, true);
    setDigit(open, 0, false);
    const struct {
        const char* name;
        int cell;
        bool boxed;
    } cases[] = {{"open cell", open, true}, {"given", given, false}};
    // The cases share one frame and their order matters: the pointer first boxes the open cell,
    // then moves to the given, and the box must be gone from both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SudokuCell& r = cellLookup[c.cell];
        sendMouse(*frame, wxEVT_MOTION, r.x + 20, r.y + 20);
        const wxImage expected = drawnOver(frame->bgBitmap, [&](wxDC& dc) {
            if (c.boxed)
                drawCellBox(dc, c.cell);
            drawDigit(dc, given, 4, givenStyle(), 15, 10);
        });
        expectSameDrawing(composeFrame(*frame), expected, background, board);
    }
}

TEST_F(BoardDrawing, SelectionBarShowsOnAlternateTicks)
{
    const int cell = 40;
    const SudokuCell& r = cellLookup[cell];
    frame->selectedCell = cell;
    const wxImage withBar = drawnOver(frame->bgBitmap, [&](wxDC& dc) {
        drawBlackRow(dc, r.x + 10, r.x + 30, r.y + 35);
        drawBlackRow(dc, r.x + 10, r.x + 30, r.y + 36);
    });
    // The picture is taken before the tick at the end of the loop, so n is the number of ticks so
    // far. The bar is expected after 0 and 2 ticks and missing after 1 and 3.
    for (int n = 0; n < 4; ++n) {
        const bool shown = n % 2 == 0;
        SCOPED_TRACE(testing::Message() << "after " << n << " ticks");
        const wxImage picture = composeFrame(*frame);
        expectSameDrawing(picture, shown ? withBar : background, background, board);
        // Two rows, black between the ends: 20 pixels wide under the digit.
        for (int x = r.x + 11; x < r.x + 30; ++x)
            for (int y : {r.y + 35, r.y + 36})
                EXPECT_EQ(isBlack(pixelAt(picture, x, y)), shown) << x << "," << y;
        tick(*frame->blinkTimer);
    }
}

TEST_F(BoardDrawing, PickerDigitsFollowTheSelectedCellsMarks)
{
    setMarks(5, {2, 5});
    setMarks(6, {0, 1});
    const struct {
        const char* name;
        int selected;
        int hovered;
        // Indexed from 0 like the marks: marks 2 and 5 of cell 5 darken the picker's digits 3 and
        // 6.
        std::vector<bool> dark;
    } cases[] = {
        {"no selection: all light, no box", -1, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"marks of the selected cell dark", 5, -1, {0, 0, 1, 0, 0, 1, 0, 0, 0}},
        {"hover box under the digit", 5, 4, {0, 0, 1, 0, 0, 1, 0, 0, 0}},
        {"hover box on a marked square", 6, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    // No fresh frame is needed, as each case sets both the selection and the hover, and the marks
    // set above serve them all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->selectedCell = c.selected;
        frame->paperRollover = c.hovered;
        // Hovering alone draws no box. The first case hovers square 4 with nothing selected to
        // show this.
        const bool boxed = c.selected != -1 && c.hovered != -1;
        const wxImage picture = composeFrame(*frame);
        const wxImage expected = drawnOver(frame->bgBitmap, [&](wxDC& dc) {
            if (boxed) {
                const SudokuCell& q = pencilMarkLookup[c.hovered];
                // The box keeps the square's size but is shifted by 2 pixels, so it reaches past
                // the right and lower edges.
                dc.DrawRectangle(q.x + 2, q.y + 2, q.width, q.height);
            }
            for (int k = 0; k < 9; ++k) {
                const SudokuCell& q = pencilMarkLookup[k];
                const TextStyle s = c.dark[k] ? markedPickerStyle() : pickerStyle();
                drawText(dc, digit(k + 1), s.font, s.colour, q.x + 8, q.y + 3);
            }
        });
        expectSameDrawing(picture, expected, background, picker);
        for (int k = 0; k < 9; ++k) {
            const SudokuCell& q = pencilMarkLookup[k];
            // The sampled area leaves out the hover ring, whose black would otherwise be the
            // darkest pixel. For a square 25 wide the ring stands at offsets 2 and 26, and the
            // sample covers 3 to 25.
            EXPECT_EQ(darkestPixel(picture, wxRect(q.x + 3, q.y + 3, q.width - 2, q.height - 2)),
                      c.dark[k] ? wxColour(50, 50, 50) : wxColour(135, 135, 135))
                << "digit " << k + 1;
        }
        if (boxed) {
            // The box's ring is 2 px right of and below the square's edges.
            const SudokuCell& q = pencilMarkLookup[c.hovered];
            EXPECT_TRUE(isBlack(pixelAt(picture, q.x + 2, q.y + 12)));
            EXPECT_TRUE(isBlack(pixelAt(picture, q.x + 26, q.y + 12)));
            EXPECT_TRUE(isBlack(pixelAt(picture, q.x + 4, q.y + 2)));
            EXPECT_TRUE(isBlack(pixelAt(picture, q.x + 4, q.y + 26)));
            // One pixel outside the ring the background must be untouched, which pins the 2 pixel
            // shift from the other side.
            EXPECT_EQ(pixelAt(picture, q.x + 1, q.y + 12), pixelAt(background, q.x + 1, q.y + 12));
            EXPECT_EQ(pixelAt(picture, q.x + 4, q.y + 1), pixelAt(background, q.x + 4, q.y + 1));
        }
    }
}

TEST_F(BoardDrawing, PaintingChangesNoState)
{
    for (int cell = 0; cell < 81; ++cell) {
        // Mixes the three kinds of cell: cell 3 is empty, cell 4 holds a given 5 and cell 5 an
        // entered 6.
        setDigit(cell, cell % 3 == 0 ? 0 : cell % 9 + 1, cell % 3 == 1);
        setMarks(cell, {cell % 9});
    }
    // Hover, selection, picker hover and hint are all active at once, so that one painting goes
    // through each of them.
    frame->cellRollover = 2;
    frame->selectedCell = 3;
    frame->paperRollover = 1;
    frame->hintCell = 5;
    frame->hintCountdown = 7;
    frame->puzzleTime = 3725.5;
    frame->underlineReset = true;
    // Entries missing from the maps read as 0 and must stay missing.
    frame->currentPuzzle.erase(9);
    frame->givenPuzzle.erase(9);
    frame->pencilMarks.erase(9);
    // Cell 3 is the selected one, so the picker looks up its marks, including this missing one.
    frame->pencilMarks[3].erase(4);
    // Taken after the last change to the frame, so that any difference found later comes from the
    // painting.
    const GameState before(*frame);
    const bool blink = frame->selectedBlinkOn;
    composeFrame(*frame);
    EXPECT_TRUE(GameState(*frame) == before);
    EXPECT_EQ(frame->selectedBlinkOn, blink);
    // Reading a standard map with [] inserts a missing key. Counting shows whether painting did
    // that, and does not insert anything itself.
    EXPECT_EQ(frame->currentPuzzle.count(9), 0u);
    EXPECT_EQ(frame->givenPuzzle.count(9), 0u);
    EXPECT_EQ(frame->pencilMarks.count(9), 0u);
    EXPECT_EQ(frame->pencilMarks[3].count(4), 0u);
}

// A repaint composes its damaged region in one pass.
TEST_F(BoardDrawing, ARegionIsComposedAndNothingOutsideIt)
{
    // The frame is passed as the fixture left it, with no digits, marks or selection added here.
    expectOnlyTheRegionComposed(*frame);
}
