/*
 * Draws the game window's fixed picture: the shared backdrop first, which colours the whole
 * canvas, then the board, the boxes and the labelled pictograms over it. Coordinates are logical
 * pixels, and the canvas applies the scale. Pictograms and labels each carry the box their ink
 * must stay inside, and a drawing that leaves its box ends the program. Labels of one group are
 * sized together before the first of them is drawn.
 */
#include "Backdrop.h"
#include "Images.h"
#include "Palette.h"
#include "Pictograms.h"
#include "ScreenText.h"
#include "Text.h"

#include <algorithm>

namespace {

// A step is a tile plus the gap after it, so stepX - tile and stepY - tile are the widths of the
// gaps.
const int tileLeft = screenLayout::cellLeft, tileTop = screenLayout::cellTop, tile = screenLayout::cellSize,
          stepX = screenLayout::cellStepX, stepY = screenLayout::cellStepY;
const Box boardBorder{16, 73, 414, 462};

void drawBoard(Canvas& canvas)
{
    // The two outlines and the filled border are nested one pixel apart. The fill comes before the
    // tiles, because what they leave uncovered of it is what shows as the thin separators.
    canvas.frame(Box{14, 71, 416, 464}, 1, palette::innerLine);
    canvas.frame(Box{15, 72, 415, 463}, 1, palette::boardOutline);
    canvas.fill(boardBorder, palette::separatorGrey);

    const int tilesRight = tileLeft + 8 * stepX + tile - 1;
    const int tilesBottom = tileTop + 8 * stepY + tile - 1;
    for (int i = 1; i <= 2; ++i) {
        // Tile 3 * i starts a new block; stepping back by one gap gives the first column of the
        // separator before it. The fill then covers just that gap, in a darker grey than the gaps
        // inside a block.
        const int x = tileLeft + 3 * i * stepX - (stepX - tile);
        const int y = tileTop + 3 * i * stepY - (stepY - tile);
        canvas.fill(Box{x, tileTop, x + stepX - tile - 1, tilesBottom}, palette::frameGrey);
        canvas.fill(Box{tileLeft, y, tilesRight, y + stepY - tile - 1}, palette::frameGrey);
    }

    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int x = tileLeft + c * stepX, y = tileTop + r * stepY;
            canvas.gradient(Box{x, y, x + tile - 1, y + tile - 1}, palette::cellTop, palette::cellBottom);
        }
}

void drawPickerBox(Canvas& canvas)
{
    const Box box{458, 207, 577, 326};
    canvas.frame(box, 1, palette::frameGrey);
    const int inTop = box.y0 + 1, inBottom = box.y1 - 1;
    // With rows 208..325 inside the frame the middle is 266: 208..265 are plain and 266..325
    // shade. The gradient starts in the plain colour, so no seam shows.
    const int middle = (inTop + inBottom) / 2;
    canvas.fill(Box{box.x0 + 1, inTop, box.x1 - 1, middle - 1}, palette::pickerTop);
    canvas.gradient(Box{box.x0 + 1, middle, box.x1 - 1, inBottom}, palette::pickerTop, palette::pickerBottom);
}

void drawTimeBox(Canvas& canvas)
{
    const Box box = boxOf(screenLayout::timeBox);
    canvas.frame(box, 2, palette::frameGrey);
    // A faint inner edge makes the white field read as sunk into the frame.
    canvas.frame(Box{box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2}, 1, Rgb(206, 206, 206));
    canvas.fill(Box{box.x0 + 3, box.y0 + 3, box.x1 - 3, box.y1 - 3}, palette::white);
}

struct Label {
    const char* text;
    Box box;
};

// One size for a group of labels, the largest at which each fits its box;
// then each is spread to span its box from end to end, since the underline
// under it is fixed.
void drawLabels(Canvas& canvas, const Label* labels, int count, Font font, Rgb colour)
{
    // This loop has to finish before anything is drawn, since a later label may still reduce the
    // size.
    for (int i = 0; i < count; ++i)
        font.px = std::min(font.px, fitFont(labels[i].text, font, labels[i].box.width(), labels[i].box.height()).px);
    for (int i = 0; i < count; ++i)
        drawSpanning(canvas, labels[i].text, font, labels[i].box, colour);
}

void drawPlayItems(Canvas& canvas)
{
    const int top = 13;
    // The nine characters are the cells row by row, with a space for an empty one: "5   3   8"
    // fills the falling diagonal, "2 7 4 9 1" the corners and the centre.
    drawGridPictogram(canvas, 99, top, "5   3   8", Box{96, 13, 141, 55});
    drawGridPictogram(canvas, 240, top, "2 7 4 9 1", Box{240, 13, 282, 55});
    drawGridPictogram(canvas, 411, top, "83 615 27", Box{409, 13, 453, 55});
    const Label labels[] = {{screenText::playEasy, {149, 28, 226, 44}},
                            {screenText::playMedium, {290, 28, 394, 44}},
                            {screenText::playHard, {461, 28, 539, 44}}};
    drawLabels(canvas, labels, 3, sans(30), palette::labelGrey);
}

void drawPanelItems(Canvas& canvas)
{
    drawHelpDisc(canvas, Box{426, 78, 439, 91});
    drawWindowPictogram(canvas, 482, 77, 16, Box{482, 77, 497, 92});
    drawLightBulb(canvas, Box{426, 111, 439, 125});
    drawPauseDisc(canvas, Box{484, 113, 495, 124});
    drawResetArrow(canvas, Box{548, 113, 557, 126});

    const Label items[] = {{screenText::help, {444, 80, 466, 89}},
                           {screenText::hint, {445, 117, 468, 123}},
                           {screenText::pause, {501, 117, 532, 123}},
                           {screenText::reset, {565, 117, 595, 123}}};
    drawLabels(canvas, items, 4, sans(20), palette::black);
    // The visit-site label (screenLayout::siteLabel) is left to the game,
    // which names the site each build is configured for.

    const Label captions[] = {{screenText::pencilMarks, {478, 191, 558, 200}},
                              {screenText::time, {450, 371, 482, 380}}};
    drawLabels(canvas, captions, 2, sansBold(20), palette::captionGrey);
}

} // namespace

Canvas drawMainBackground(int scale)
{
    // The backdrop has to come first: it fills the panel with white and would wipe out anything
    // drawn there earlier.
    Canvas canvas = drawBackdrop(scale);
    drawBoard(canvas);
    drawPickerBox(canvas);
    drawTimeBox(canvas);
    drawPlayItems(canvas);
    drawPanelItems(canvas);
    return canvas;
}
