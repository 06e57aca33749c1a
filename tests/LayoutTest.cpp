/*
 * Checks the hot-zone tables against coordinates worked out from row and column, then checks the
 * hit test that looks points up in them. Cells are numbered row by row, so index 30 is column 3,
 * row 3, and its corner is (151, 205). The first two tests pin the raw numbers, and the later ones
 * rely on the same grid to probe edges and to sweep the window for overlaps.
 */
#include <gtest/gtest.h>

#include "ScreenEntries.h"
#include "SudokuCell.h"

TEST(LayoutTables, BoardCellsSitOnTheArtworkGrid)
{
    const int columnX[9] = {19, 63, 107, 151, 195, 239, 283, 327, 371};
    const int rowY[9] = {76, 119, 162, 205, 248, 291, 334, 377, 420};
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cellLookup[i].x, columnX[i % 9]);
        EXPECT_EQ(cellLookup[i].y, rowY[i / 9]);
        EXPECT_EQ(cellLookup[i].width, 40);
        EXPECT_EQ(cellLookup[i].height, 40);
    }
}

TEST(LayoutTables, PickerSquaresAndPencilSpotsReadOneToNine)
{
    const int pickerX[3] = {468, 503, 538}, pickerY[3] = {217, 252, 287};
    const int spotX[3] = {7, 17, 27}, spotY[3] = {3, 13, 23};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pencilMarkLookup[k].x, pickerX[k % 3]);
        EXPECT_EQ(pencilMarkLookup[k].y, pickerY[k / 3]);
        EXPECT_EQ(pencilMarkLookup[k].width, 25);
        EXPECT_EQ(pencilMarkLookup[k].height, 25);
        EXPECT_EQ(pencilMarkSudokuCellLookup[k].x, spotX[k % 3]);
        EXPECT_EQ(pencilMarkSudokuCellLookup[k].y, spotY[k / 3]);
    }
}

TEST(LayoutTables, HitTestIsInclusiveOnAllEdges)
{
    // The index expected from each kind of lookup at one point; -1 stands for no entry there.
    struct Case {
        int x, y, cell, square;
    };
    // Points come in pairs just inside and just outside an edge. Cell 0 starts at x 19 with width
    // 40, so x 59 still hits it, 60 and 62 fall in the gap, and 63 is cell 1.
    const Case cases[] = {
        {19, 76, 0, -1},    {59, 116, 0, -1},   {60, 76, -1, -1},   {19, 117, -1, -1},  {18, 76, -1, -1},
        {19, 75, -1, -1},   {63, 76, 1, -1},    {62, 76, -1, -1},   {19, 119, 9, -1},   {19, 118, -1, -1},
        {411, 460, 80, -1}, {412, 460, -1, -1}, {411, 461, -1, -1}, {150, 210, -1, -1}, {151, 205, 30, -1},
        {468, 217, -1, 0},  {493, 242, -1, 0},  {494, 217, -1, -1}, {503, 217, -1, 1},  {538, 287, -1, 8},
        {563, 312, -1, 8},  {564, 312, -1, -1}, {563, 313, -1, -1}, {-1, -1, -1, -1},   {-5000, 80, -1, -1},
        {640, 480, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(findEntryAt(EntryKind::cell, c.x, c.y), c.cell);
        EXPECT_EQ(findEntryAt(EntryKind::pickerSquare, c.x, c.y), c.square);
    }
}

// Every pixel of the board answers to at most one cell, and the gaps are
// exactly the separators: 3 columns between cells, 2 rows.
TEST(LayoutTables, CellsNeverOverlapAndGapsAreSeparators)
{
    int hitColumns = 0, hitRows = 0;
    for (int x = 0; x < 640; ++x) {
        int hits = 0;
        for (int i = 0; i < 9; ++i)
            hits += cellContains(cellLookup[i], x, 76);
        ASSERT_LE(hits, 1) << "x " << x;
        hitColumns += hits;
    }
    for (int y = 0; y < 480; ++y) {
        int hits = 0;
        for (int i = 0; i < 81; i += 9)
            hits += cellContains(cellLookup[i], 19, y);
        ASSERT_LE(hits, 1) << "y " << y;
        hitRows += hits;
    }
    // Inclusive edges make a 40 pixel cell answer to 41 columns and 41 rows.
    EXPECT_EQ(hitColumns, 9 * 41);
    EXPECT_EQ(hitRows, 9 * 41);
}
