#include "Backdrop.h"

#include "Palette.h"

#include <cmath>

const Box topBarInside{85, 9, 547, 58};
const Box panelInside{11, 68, 627, 467};

namespace {

const Box topBar{83, 7, 549, 60};
const Box panel{9, 66, 629, 469};
const Box warmCorner{428, 268, 627, 467};

// x - y is a whole number at 1x and may be half of one at 2x, which the
// stripes' edges then step through.
Rgb stripe(double x, double y)
{
    const double phase = std::fmod(std::fmod(x - y, 50.0) + 50.0, 50.0);
    return phase < 16 ? palette::stripeLight : palette::stripeDark;
}

// A quarter-disc glow centred on the panel's lower right corner: white at its
// rim, cream, then orange in the corner. Stepped in 1/48ths so the dimmed
// copy on the paused screen stays cheap to decode.
Rgb warmGlow(double x, double y)
{
    const double d = std::hypot(warmCorner.x1 - x, warmCorner.y1 - y) / warmCorner.width();
    double t = 1.0 - d;
    if (t <= 0)
        return palette::white;
    t = std::round(t * 48) / 48;
    const double rim = 0.14;
    if (t < rim)
        return mix(palette::white, palette::warmCream, t / rim);
    return mix(palette::warmCream, palette::warmOrange, std::pow((t - rim) / (1 - rim), 1.35));
}

} // namespace

Canvas drawBackdrop(int scale)
{
    Canvas canvas(screenLayout::windowWidth, screenLayout::windowHeight, palette::white, scale);
    canvas.shade(Box{0, 0, canvas.width() - 1, canvas.height() - 1}, stripe);

    canvas.fill(topBar, palette::white);
    canvas.frame(topBar, 2, palette::frameGrey);

    canvas.fill(panel, palette::white);
    canvas.frame(panel, 1, palette::panelOutline);
    canvas.frame(Box{panel.x0 + 1, panel.y0 + 1, panel.x1 - 1, panel.y1 - 1}, 1, palette::innerLine);

    canvas.shade(warmCorner, warmGlow);
    return canvas;
}
