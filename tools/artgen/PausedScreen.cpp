/*
 * Makes the paused picture from a finished main background: it copies the canvas, greys each
 * device pixel and then draws the notice. That order matters, as a notice drawn earlier would be
 * greyed too.
 */
#include "Images.h"
#include "Palette.h"
#include "Pictograms.h"
#include "ScreenText.h"
#include "Text.h"

namespace {

// A veil of grey 106 at 80 % opacity: 0.2 c + 85, rounded to the nearest
// integer. (c + 425) / 5 never ends in a half, so rounding has no ties.
std::uint8_t veil(std::uint8_t c)
{
    // Adding 2 before the whole-number division rounds to nearest: 3 gives 430 / 5 = 86 for an
    // exact 85.6. Results run from 85 for 0 to 136 for 255.
    return std::uint8_t((c + 425 + 2) / 5);
}

void drawCentred(Canvas& canvas, const wxString& text, Font font, const Box& box)
{
    font = fitFont(text, font, box.width(), box.height());
    const TextRun run(text, font);
    drawAtInkTop(canvas, run, box.x0 + (box.width() - run.inkWidth()) / 2,
                 box.y0 + (box.height() - run.inkHeight()) / 2, palette::black, box, Anchor::centre);
}

} // namespace

Canvas drawPausedScreen(const Canvas& mainBackground)
{
    Canvas canvas = mainBackground;
    for (int y = 0; y < canvas.pixelHeight(); ++y)
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            const Rgb c = canvas.at(x, y);
            canvas.set(x, y, Rgb(veil(c.r), veil(c.g), veil(c.b)));
        }

    const Box notice = boxOf(screenLayout::pausedNotice);
    paintLayer(canvas, notice.x0, notice.y0, notice.width(), notice.height(), notice, [&](wxGraphicsContext& gc) {
        const double border = 3, radius = 26;
        gc.SetPen(wxNullPen);
        gc.SetBrush(gc.CreateBrush(wxBrush(*wxBLACK)));
        gc.DrawRoundedRectangle(0, 0, notice.width(), notice.height(), radius);
        // The white shape leaves 3 pixels of the black one showing as a border. Its radius is
        // smaller by the same 3, so both corners curve around one centre and the border keeps its
        // width there.
        gc.SetBrush(gc.CreateBrush(wxBrush(*wxWHITE)));
        gc.DrawRoundedRectangle(border, border, notice.width() - 2 * border, notice.height() - 2 * border,
                                radius - border);
    });
    drawCentred(canvas, screenText::gamePaused, condensedBold(30), Box{268, 173, 383, 190});
    drawCentred(canvas, screenText::clickToContinue, sans(14), Box{243, 215, 413, 224});
    return canvas;
}
