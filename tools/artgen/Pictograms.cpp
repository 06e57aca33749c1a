/*
 * Draws the small pictures of the game window, the help page and the icon. Curved and shaded
 * shapes go through paintLayer(), which lets a callback draw in logical units on a transparent
 * sheet and then blends that sheet onto the canvas. Digits, and lines that must stay sharp, are
 * put on the canvas itself afterwards, so they lie over the shapes. Ink from a sheet that falls
 * outside the box a caller allows ends the program, so fixed measures here and the boxes of the
 * callers have to agree.
 */
#include "Pictograms.h"

#include "Palette.h"
#include "ScreenText.h"
#include "Text.h"

#include <algorithm>
#include <cmath>

namespace {

// y0 and y1 are positions on the sheet, not offsets within a shape, so a shape further down must
// pass its own top and bottom.
wxGraphicsBrush vertical(wxGraphicsContext& gc, double y0, double y1, Rgb top, Rgb bottom)
{
    return gc.CreateLinearGradientBrush(0, y0, 0, y1, top.wx(), bottom.wx());
}

wxGraphicsPen pen(wxGraphicsContext& gc, Rgb c, double width)
{
    return gc.CreatePen(wxGraphicsPenInfo(c.wx(), width));
}

// 3 x 5 pixel digits for the pictogram under 24 device pixels, where outline
// type would blur.
const char* const tinyThree[5] = {"###", "..#", ".##", "..#", "###"};
const char* const tinyFour[5] = {"#.#", "#.#", "###", "..#", "..#"};

void drawTinyDigit(Canvas& canvas, int x, int y, const char* const* rows)
{
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            if (rows[r][c] == '#')
                canvas.fill(Box{x + c, y + r, x + c, y + r}, palette::white);
}

} // namespace

void paintLayer(Canvas& canvas, int x, int y, int w, int h, const Box& allowed,
                const std::function<void(wxGraphicsContext&)>& draw)
{
    const int s = canvas.scale();
    // The sheet has one pixel for each device pixel, and the context is scaled to match, so `draw`
    // uses the same logical coordinates at each scale, counted from the sheet's own corner.
    // `allowed` stays in canvas coordinates.
    Layer layer(w * s, h * s);
    {
        // The inner block ends the context's life before the sheet is painted. The drawing reaches
        // the layer only when the context is destroyed, so without the block an unfinished sheet
        // would be laid down.
        auto gc = layer.context();
        if (s != 1)
            gc->Scale(s, s);
        draw(*gc);
    }
    canvas.paint(layer, x * s, y * s, allowed);
}

void drawGridPictogram(Canvas& canvas, int x, int y, const char* cells, const Box& allowed)
{
    const int s = gridPictogramSize, margin = 3, cell = 11, line = 2;
    paintLayer(canvas, x, y, s, s, allowed, [&](wxGraphicsContext& gc) {
        gc.SetBrush(vertical(gc, 0, s, palette::brandRedLight, palette::brandRedDark));
        gc.DrawRoundedRectangle(0, 0, s, s, 6);
    });
    // Grid lines on whole pixels, so they stay sharp.
    for (int i = 1; i < 3; ++i) {
        // The lines start at 3 + 11 = 14 and 3 + 22 + 2 = 27 and are two pixels wide.
        const int at = margin + i * cell + (i - 1) * line;
        canvas.fill(Box{x + at, y + margin, x + at + line - 1, y + s - margin - 1}, palette::white);
        canvas.fill(Box{x + margin, y + at, x + s - margin - 1, y + at + line - 1}, palette::white);
    }
    // Fitted once, to the digit 8 in 6 x 8 pixels, so that all digits of the pictogram share one
    // size.
    const Font digitFont = fitFont("8", sansBold(20), cell - 5, cell - 3);
    // Reads nine characters row by row, so `cells` must hold at least that many.
    for (int i = 0; i < 9; ++i) {
        if (cells[i] == ' ')
            continue;
        // Centred in the red area a cell shows, which for the outer cells
        // takes in the border around the lines.
        auto span = [&](int k, int& from, int& to) {
            // `to` is exclusive. The spans are 0..14, 16..27 and 29..s, which leaves out the lines
            // at 14..15 and 27..28.
            from = k == 0 ? 0 : margin + k * (cell + line);
            to = k == 2 ? s : margin + k * (cell + line) + cell;
        };
        int x0, x1, y0, y1;
        span(i % 3, x0, x1);
        span(i / 3, y0, y1);
        drawCentredInCell(canvas, wxString(cells[i]), digitFont, palette::white, x + x0, y + y0, x1 - x0, y1 - y0,
                          allowed);
    }
}

void drawWindowPictogram(Canvas& canvas, int x, int y, int size, const Box& allowed)
{
    // Parting, corners and digits grow with the size, so each size is drawn
    // for itself instead of scaled.
    const int gap = 2 * std::max(1, size / 32), square = (size - gap) / 2;
    // Size 16 gives a gap of 2, squares of 7 and a radius of 1.5; size 64 gives 4, 30 and 6. The
    // gap is even, so an even size splits into two equal squares with nothing left over.
    const double radius = size * 3 / 32.0;
    paintLayer(canvas, x, y, size, size, allowed, [&](wxGraphicsContext& gc) {
        for (int i = 0; i < 4; ++i) {
            const int column = i % 2, row = i / 2;
            const double sx = column * (square + gap), sy = row * (square + gap);
            gc.SetBrush(vertical(gc, sy, sy + square, palette::brandRedLight, palette::brandRed));
            gc.DrawRoundedRectangle(sx, sy, square, square, radius);
        }
    });
    const int far = square + gap;
    // Outline digits wherever the squares have the device pixels for them;
    // the size is fitted to those pixels.
    const int s = canvas.scale(), pixelSquare = s * square;
    // The test counts device pixels: size 16 takes the bitmap digits at scale 1, but outline
    // digits at scale 2, where it has 32.
    if (s * size >= 24) {
        // Limits are in device pixels: size 16 at scale 2 has squares of 14, which allow 9 x 10.
        // The 3 takes the size fitted for the 4, so the two match.
        const Font font = fitFont("4", sansBold(2 * square), pixelSquare * 2 / 3, pixelSquare * 3 / 4, s);
        drawCentredInCell(canvas, "3", font, palette::white, x + far, y, square, square, allowed);
        drawCentredInCell(canvas, "4", font, palette::white, x, y + far, square, square, allowed);
    } else {
        // Centred in the square (7 px at 16, 9 at 20).
        const int dx = (square - 3) / 2, dy = (square - 5) / 2;
        // Squares of 7 give offsets of 2 and 1, squares of 9 give 3 and 2. An odd square leaves
        // equal margins around a 3 x 5 digit.
        drawTinyDigit(canvas, x + far + dx, y + dy, tinyThree);
        drawTinyDigit(canvas, x + dx, y + far + dy, tinyFour);
    }
}

void drawHelpDisc(Canvas& canvas, const Box& box)
{
    paintLayer(canvas, box.x0, box.y0, box.width(), box.height(), box, [&](wxGraphicsContext& gc) {
        gc.SetBrush(vertical(gc, 0, box.height(), Rgb(84, 152, 232), Rgb(28, 88, 184)));
        gc.DrawEllipse(0, 0, box.width(), box.height());
    });
    drawCentredInCell(canvas, "?", sansBold(11), palette::white, box.x0 + 0.5, box.y0, box.width(), box.height(), box);
}

void drawLightBulb(Canvas& canvas, const Box& box)
{
    const double w = box.width();
    paintLayer(canvas, box.x0, box.y0, box.width(), box.height(), box, [&](wxGraphicsContext& gc) {
        // Glass: a disc narrowing into a neck.
        wxGraphicsPath glass = gc.CreatePath();
        // With y pointing down, angles grow clockwise from the right. The arc runs from the lower
        // left over the top to the lower right and leaves 0.56 pi open at the bottom, where the
        // next two points form the neck.
        glass.AddArc(w / 2, 5.5, 5.0, M_PI * 0.78, M_PI * 0.22, true);
        glass.AddLineToPoint(w / 2 + 2.2, 10.6);
        glass.AddLineToPoint(w / 2 - 2.2, 10.6);
        glass.CloseSubpath();
        gc.SetBrush(gc.CreateRadialGradientBrush(w / 2 - 1.5, 3.5, w / 2 - 1.5, 3.5, 6.5, wxColour(255, 250, 200),
                                                 wxColour(246, 192, 24)));
        gc.SetPen(pen(gc, Rgb(196, 140, 10), 1.0));
        gc.DrawPath(glass);
        // Screw base.
        gc.SetPen(wxNullPen);
        gc.SetBrush(vertical(gc, 11, 14, Rgb(170, 170, 170), Rgb(110, 110, 110)));
        gc.DrawRoundedRectangle(w / 2 - 2.5, 11, 5, 3, 0.8);
        gc.SetBrush(gc.CreateBrush(wxBrush(wxColour(80, 80, 80))));
        // The tip ends at y = 15, the full height of the box 111..125 that the main background
        // passes; a lower box would cut it off.
        gc.DrawRectangle(w / 2 - 1.5, 14, 3, 1);
    });
    // Thread line across the base.
    canvas.fill(Box{box.x0 + 6, box.y0 + 12, box.x0 + 7, box.y0 + 12}, Rgb(235, 235, 235));
}

void drawPauseDisc(Canvas& canvas, const Box& box)
{
    paintLayer(canvas, box.x0, box.y0, box.width(), box.height(), box, [&](wxGraphicsContext& gc) {
        gc.SetBrush(vertical(gc, 0, box.height(), Rgb(150, 150, 150), Rgb(96, 96, 96)));
        gc.DrawEllipse(0, 0, box.width(), box.height());
    });
    // The offsets are fixed for a box of 12 x 12: bars in columns 3..4 and 7..8 and rows 3..8
    // leave three pixels free on each side. Filling whole canvas pixels keeps their edges sharp.
    canvas.fill(Box{box.x0 + 3, box.y0 + 3, box.x0 + 4, box.y0 + 8}, palette::white);
    canvas.fill(Box{box.x0 + 7, box.y0 + 3, box.x0 + 8, box.y0 + 8}, palette::white);
}

void drawResetArrow(Canvas& canvas, const Box& box)
{
    const Rgb green(40, 150, 56);
    // The centre sits one below the middle to make room for the head. In a 10 x 14 box the ring's
    // top is at 8 - 3.6 = 4.4, and the head reaches up to 1.0.
    const double cx = box.width() / 2.0, cy = box.height() / 2.0 + 1, r = 3.6;
    // Three quarters of a ring, open at the top right, with the head on its
    // upper end pointing clockwise.
    const double start = -M_PI * 0.12, end = M_PI * 1.5;
    paintLayer(canvas, box.x0, box.y0, box.width(), box.height(), box, [&](wxGraphicsContext& gc) {
        wxGraphicsPath arc = gc.CreatePath();
        arc.AddArc(cx, cy, r, start, end, true);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(green.wx(), 2.0).Cap(wxCAP_BUTT)));
        gc.StrokePath(arc);
        // This is the point of the ring at angle 1.5 pi, straight above the centre; it has to move
        // if `end` changes.
        const double hx = cx, hy = cy - r;
        wxGraphicsPath head = gc.CreatePath();
        head.MoveToPoint(hx + 3.6, hy);
        head.AddLineToPoint(hx - 0.4, hy - 3.4);
        head.AddLineToPoint(hx - 0.4, hy + 3.4);
        head.CloseSubpath();
        gc.SetPen(wxNullPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(green.wx())));
        gc.FillPath(head);
    });
}

void drawMousePointer(Canvas& canvas, const Box& box)
{
    // The familiar arrow, in a 12 x 19 unit outline scaled to the box.
    static const double shape[][2] = {{0, 0},      {0, 16.2},   {3.8, 12.6}, {6.6, 18.6},
                                      {9.0, 17.5}, {6.3, 11.7}, {11.4, 11.7}};
    // These are fixed numbers that suit the 34 x 54 box of the help page. The rightmost point
    // lands at 1.5 + 11.4 * 2.55 = 30.6 and its shadow at 33.1, just inside. The inset makes room
    // for the half of the 2-wide outline that falls outside the path.
    const double scale = 2.55, inset = 1.5;
    paintLayer(canvas, box.x0, box.y0, box.width(), box.height(), box, [&](wxGraphicsContext& gc) {
        auto outline = [&](double dx, double dy) {
            wxGraphicsPath p = gc.CreatePath();
            for (std::size_t i = 0; i < std::size(shape); ++i) {
                const double px = inset + dx + shape[i][0] * scale;
                const double py = inset + dy + shape[i][1] * scale;
                if (i == 0)
                    p.MoveToPoint(px, py);
                else
                    p.AddLineToPoint(px, py);
            }
            p.CloseSubpath();
            return p;
        };
        // The shadow is filled first and without a pen, so the arrow drawn next covers all but its
        // offset edge.
        gc.SetPen(wxNullPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(wxColour(0, 0, 0, 60))));
        gc.FillPath(outline(2.5, 2.5));
        gc.SetBrush(vertical(gc, 0, box.height(), Rgb(255, 255, 255), Rgb(226, 226, 226)));
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(*wxBLACK, 2.0).Join(wxJOIN_MITER)));
        gc.DrawPath(outline(0, 0));
    });
}

void drawArrowKeys(Canvas& canvas, const Box& box)
{
    // Three keys and two gaps make 3 * 25 + 2 * 2 = 79 across, two rows make 2 * 27 + 3 = 57 down:
    // exactly the box 51..129 x 234..290 of the help page.
    const int keyW = 25, keyH = 27, gapX = 2, gapY = 3;
    struct Key {
        int col, row;
        double angle; // direction the arrow points, radians, 0 = right
    };
    // Up stands alone above left, down and right. As y grows downwards, a negative quarter turn
    // points up.
    const Key keys[] = {{1, 0, -M_PI / 2}, {0, 1, M_PI}, {1, 1, M_PI / 2}, {2, 1, 0}};
    paintLayer(canvas, box.x0, box.y0, box.width(), box.height(), box, [&](wxGraphicsContext& gc) {
        for (const Key& k : keys) {
            const double x = k.col * (keyW + gapX), y = k.row * (keyH + gapY);
            // Key body with a darker skirt, then the lighter top face.
            gc.SetPen(pen(gc, Rgb(96, 96, 96), 1.0));
            gc.SetBrush(vertical(gc, y, y + keyH, Rgb(214, 214, 214), Rgb(168, 168, 168)));
            // The half-pixel shift centres the 1-wide outline on pixel centres, so at scale 1 its
            // straight sides cover whole pixels instead of blurring over two.
            gc.DrawRoundedRectangle(x + 0.5, y + 0.5, keyW - 1, keyH - 1, 4);
            gc.SetPen(wxNullPen);
            gc.SetBrush(vertical(gc, y + 2, y + keyH - 5, Rgb(255, 255, 255), Rgb(228, 228, 228)));
            gc.DrawRoundedRectangle(x + 3, y + 2, keyW - 6, keyH - 7, 3);
            // The top face spans y + 2 to y + 22, so its centre is y + 12, above the middle of the
            // whole key.
            const double cx = x + keyW / 2.0, cy = y + (keyH - 3) / 2.0;
            wxGraphicsPath arrow = gc.CreatePath();
            const double c = std::cos(k.angle), s = std::sin(k.angle);
            // Turns a point of a right-pointing arrow, u along it and v across, into the key's
            // direction: at -pi / 2 the tip (6, 0) lands 6 above the centre.
            auto pt = [&](double u, double v) { return wxPoint2DDouble(cx + u * c - v * s, cy + u * s + v * c); };
            arrow.MoveToPoint(pt(6, 0));
            arrow.AddLineToPoint(pt(0, -5.5));
            arrow.AddLineToPoint(pt(0, -2));
            arrow.AddLineToPoint(pt(-5.5, -2));
            arrow.AddLineToPoint(pt(-5.5, 2));
            arrow.AddLineToPoint(pt(0, 2));
            arrow.AddLineToPoint(pt(0, 5.5));
            arrow.CloseSubpath();
            gc.SetBrush(gc.CreateBrush(wxBrush(wxColour(60, 60, 60))));
            gc.FillPath(arrow);
        }
    });
}

void drawMiniPicker(Canvas& canvas, const Box& box)
{
    const Font captionFont = fitFont(screenText::pencilMarks, condensedBold(12), box.width() - 6, 9);
    const TextRun caption(screenText::pencilMarks, captionFont);
    drawAtInkTop(canvas, caption, box.x0 + (box.width() - caption.inkWidth()) / 2, box.y0, palette::captionGrey, box,
                 Anchor::centre);

    const int side = 73;
    // The field is centred and set against the bottom. In a box of 80 x 87 it leaves 14 rows
    // above, enough for a caption of at most 9.
    const Box field{box.x0 + (box.width() - side) / 2, box.y1 - side + 1, box.x0 + (box.width() - side) / 2 + side - 1,
                    box.y1};
    canvas.shade(Box{field.x0 + 1, field.y0 + 1, field.x1 - 1, field.y1 - 1}, [&](double, double y) {
        // y is a canvas position, so the field's own middle is taken off. Above the middle the
        // value is negative and held at 0, which keeps the upper half plain.
        const double t = std::max(0.0, (y - (field.y0 + field.y1) / 2.0) / (field.height() / 2.0));
        return mix(palette::pickerTop, palette::pickerBottom, t);
    });
    canvas.frame(field, 1, palette::frameGrey);
    // Three cells of 23 make 69, the field's 73 less 2 on either side.
    const int pitch = 23;
    for (int k = 0; k < 9; ++k) {
        // Two marks set, to show what the picker is for.
        const Rgb colour = (k == 1 || k == 6) ? Rgb(50, 50, 50) : Rgb(135, 135, 135);
        // Marks run row by row, so k = 1 and k = 6, the dark ones, are the 2 in the top row and
        // the 7 in the bottom one.
        const int column = k % 3, row = k / 3;
        drawCentredInCell(canvas, wxString::Format("%d", k + 1), sansBold(14), colour, field.x0 + 2 + column * pitch,
                          field.y0 + 2 + row * pitch, pitch, pitch, field);
    }
}

void drawGlobe(Canvas& canvas, int x, int y, int d, const Box& allowed)
{
    const double r = d / 2.0;
    paintLayer(canvas, x, y, d, d, allowed, [&](wxGraphicsContext& gc) {
        // Ocean.
        gc.SetBrush(gc.CreateRadialGradientBrush(r * 0.7, r * 0.6, r * 0.7, r * 0.6, r * 1.45, wxColour(104, 176, 240),
                                                 wxColour(20, 70, 160)));
        gc.SetPen(wxNullPen);
        gc.DrawEllipse(0, 0, d, d);
        // Meridians and parallels, clipped to the sphere.
        gc.Clip(0, 0, d, d);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(190, 225, 255, 150), 1.1)));
        gc.SetBrush(wxNullBrush);
        for (double f : {0.36, 0.72})
            gc.DrawEllipse(r - r * f, 0.5, 2 * r * f, d - 1);
        gc.StrokeLine(r, 0.5, r, d - 0.5);
        for (double v : {-0.55, 0.0, 0.55}) {
            // Half the chord of the circle at that height, so each parallel ends on the rim: for v
            // = 0.55 it is about 0.835 r.
            const double yy = r + v * r, half = r * std::sqrt(1 - v * v);
            gc.StrokeLine(r - half, yy, r + half, yy);
        }
        gc.ResetClip();
        // The Sudoku grid on its face: a white board with red block lines.
        const double g = d * 0.46, gx = r - g / 2, gy = r - g / 2;
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(255, 255, 255), 1.2)));
        gc.SetBrush(gc.CreateBrush(wxBrush(wxColour(255, 255, 255, 235))));
        gc.DrawRoundedRectangle(gx, gy, g, g, 1.5);
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(palette::brandRed.wx(), 1.4)));
        for (int i = 1; i < 3; ++i) {
            gc.StrokeLine(gx + g * i / 3, gy + 1, gx + g * i / 3, gy + g - 1);
            gc.StrokeLine(gx + 1, gy + g * i / 3, gx + g - 1, gy + g * i / 3);
        }
        // A few filled cells.
        gc.SetPen(wxNullPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(palette::brandRedDark.wx())));
        // Margins of 0.28 on both sides of 0.44 add up to one cell and centre each square in it.
        const double c = g / 3;
        for (auto [cx, cy] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{1, 2}})
            gc.DrawRectangle(gx + cx * c + c * 0.28, gy + cy * c + c * 0.28, c * 0.44, c * 0.44);
        // Rim and gloss.
        gc.SetBrush(wxNullBrush);
        // An inset of 0.6, half the pen's width, puts the outer edge of the rim on the edge of the
        // disc. Drawn after the meridians and parallels, it covers their ends.
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(14, 50, 120), 1.2)));
        gc.DrawEllipse(0.6, 0.6, d - 1.2, d - 1.2);
        gc.SetPen(wxNullPen);
        // The white fades to fully transparent at 0.5 r, the half-width of the ellipse, so no edge
        // shows at its left and right ends.
        gc.SetBrush(gc.CreateRadialGradientBrush(r * 0.62, r * 0.42, r * 0.62, r * 0.42, r * 0.5,
                                                 wxColour(255, 255, 255, 150), wxColour(255, 255, 255, 0)));
        gc.DrawEllipse(r * 0.12, r * 0.0, r * 1.0, r * 0.85);
    });
}
