#include "Backdrop.h"
#include "Images.h"
#include "Palette.h"
#include "Pictograms.h"
#include "ScreenText.h"
#include "Text.h"

#include <algorithm>

namespace {

const Box logoBox{94, 10, 421, 57};

struct LogoLayout {
    int left, baseline, globe, globeTop, gap;
};

// Where the pieces go at a given size; false when they overflow the box.
bool layOutLogo(const TextRun& head, const TextRun& tail, const TextRun& o, LogoLayout& out)
{
    out.globe = o.inkHeight() + o.inkHeight() / 4; // a little larger than an o reads as a globe
    out.gap = 3;
    const int width = head.inkWidth() + 2 * out.gap + out.globe + tail.inkWidth() + 2;
    out.left = logoBox.x0 + (logoBox.width() - width) / 2;
    out.baseline = logoBox.y0 + (head.baseline() - head.ink().y0);
    const int xHeightTop = out.baseline - (o.baseline() - o.ink().y0);
    // The globe rises above the x-height by as much as it sinks below the baseline.
    out.globeTop = xHeightTop - (out.globe - o.inkHeight()) / 2;
    return width <= logoBox.width() && out.globeTop + out.globe + 2 <= logoBox.y1 + 1;
}

// "Gridmoor" in heavy red type, a globe standing in for the first o.
void drawLogo(Canvas& canvas)
{
    for (double px = 80; px > 20; px -= 1) {
        const Font font = sansBold(px);
        const TextRun head("Gridm", font), tail("or", font), o("o", font);
        LogoLayout at{};
        if (!layOutLogo(head, tail, o, at))
            continue;
        const int tailLeft = at.left + head.inkWidth() + 2 * at.gap + at.globe;
        const Rgb shadow = mix(Rgb(150, 150, 150), palette::white, 0.55);
        // Centred on their places at 2x, so the gaps either side of the globe stay even.
        drawAtBaseline(canvas, head, at.left + 2, at.baseline + 2, shadow, logoBox, Anchor::centre);
        drawAtBaseline(canvas, tail, tailLeft + 2, at.baseline + 2, shadow, logoBox, Anchor::centre);
        drawAtBaseline(canvas, head, at.left, at.baseline, palette::brandRed, logoBox, Anchor::centre);
        drawAtBaseline(canvas, tail, tailLeft, at.baseline, palette::brandRed, logoBox, Anchor::centre);
        drawGlobe(canvas, at.left + head.inkWidth() + at.gap, at.globeTop, at.globe, logoBox);
        return;
    }
    fail("logo does not fit");
}

void drawTitle(Canvas& canvas)
{
    const Box box{455, 20, 526, 51};
    Font font = sansBold(40);
    font.italic = true;
    font = fitFont("Help!", font, box.width(), box.height());
    const TextRun run("Help!", font);
    drawAtInkTop(canvas, run, box.x0 + (box.width() - run.inkWidth()) / 2, box.y1 - run.inkHeight() + 1, palette::black,
                 box, Anchor::centre);
}

const int textLeft = screenLayout::helpText.x;

void drawExplanations(Canvas& canvas)
{
    drawGridPictogram(canvas, 67, 97, "5   3   8", Box{66, 96, 111, 140});
    drawMousePointer(canvas, Box{74, 163, 107, 216});
    drawArrowKeys(canvas, Box{51, 234, 129, 290});
    drawMiniPicker(canvas, Box{53, 318, 132, 404});

    const Font font = sans(17);
    for (const screenText::HelpLine& line : screenText::helpLines) {
        const TextRun run(line.text, font);
        // Each line's ink starts at its left edge and its top row.
        drawAtInkTop(canvas, run, textLeft, line.top, palette::black,
                     Box{textLeft, line.top, panelInside.x1 - 4, line.top + 16});
    }
}

void drawLinks(Canvas& canvas)
{
    drawWindowPictogram(canvas, 147, 433, 16, Box{147, 433, 162, 448});
    drawWindowPictogram(canvas, 337, 433, 16, Box{337, 433, 352, 448});

    const Box back{192, 436, 283, 446}, arrow{173, 436, 186, 446}, check{360, 435, 479, 448};
    Font font = sans(24);
    font.px = std::min(fitFont(screenText::backToGame, font, back.width(), back.height()).px,
                       fitFont(screenText::checkUpdates, font, check.width(), check.height()).px);

    // The words fill their places from end to end: the underlines are fixed.
    drawSpanning(canvas, screenText::backToGame, font, back, palette::black);
    drawSpanning(canvas, screenText::checkUpdates, font, check, palette::black);

    const TextRun words(screenText::backToGame, font);
    const int baseline = back.y1 - (words.ink().y1 - words.baseline());
    // "<-" set as two pieces so the arrow spans its place exactly.
    const TextRun less("<", font), dash("-", font);
    drawAtBaseline(canvas, less, arrow.x0, baseline, palette::black, arrow);
    drawAtBaseline(canvas, dash, arrow.x1 - dash.inkWidth() + 1, baseline, palette::black, arrow, Anchor::right);
}

} // namespace

Canvas drawHelpPage(int scale)
{
    Canvas canvas = drawBackdrop(scale);
    drawLogo(canvas);
    drawTitle(canvas);
    drawExplanations(canvas);
    drawLinks(canvas);
    return canvas;
}
