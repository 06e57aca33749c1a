#include "Images.h"
#include "Palette.h"
#include "Pictograms.h"
#include "ScreenText.h"
#include "Text.h"

Canvas drawLevelCaption(const wxString& levelName, int scale)
{
    Canvas canvas(screenLayout::captionSlot.width, screenLayout::captionSlot.height, palette::white, scale);
    const Box level{2, 4, 41, 14};
    // One size for all three captions, so switching levels does not jump:
    // the largest at which "Level:" fits its columns and, on its baseline,
    // the descender of "Easy" still ends in the last text row.
    Font font = sansBold(24);
    for (;; font.px -= 0.25) {
        if (font.px < 6)
            fail("level caption does not fit");
        const TextRun word(screenText::level, font), easy(screenText::levelNames[0], font);
        const int depth = (word.baseline() - word.ink().y0) + (easy.ink().y1 - easy.baseline()) + 1;
        if (word.inkWidth() <= level.width() && depth <= level.height())
            break;
    }
    const TextRun word(screenText::level, font), name(levelName, font);
    drawAtInkTop(canvas, word, level.x0, level.y0, palette::black, level);
    const int baseline = level.y0 + word.baseline() - word.ink().y0;
    // The slot's layout starts Medium one column further left.
    const int nameLeft = levelName == screenText::levelNames[1] ? 53 : 54;
    drawAtBaseline(canvas, name, nameLeft, baseline, palette::captionOrange,
                   Box{nameLeft, level.y0, canvas.width() - 1, level.y1});
    return canvas;
}

Canvas drawWindowIcon()
{
    Canvas canvas(32, 32, palette::white);
    drawWindowPictogram(canvas, 0, 0, 32, Box{0, 0, 31, 31});
    return canvas;
}
