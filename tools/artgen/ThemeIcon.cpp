#include "Images.h"
#include "Pictograms.h"

#include <algorithm>
#include <cmath>

wxImage drawThemeIcon(int size)
{
    // Canvases hold no transparency, so the pictogram is drawn on white and on
    // black: what the background shows through is the difference of the two.
    Canvas onWhite(size, size, Rgb(255, 255, 255)), onBlack(size, size, Rgb(0, 0, 0));
    const Box all{0, 0, size - 1, size - 1};
    drawWindowPictogram(onWhite, 0, 0, size, all);
    drawWindowPictogram(onBlack, 0, 0, size, all);

    wxImage image(size, size);
    image.InitAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgb w = onWhite.at(x, y), b = onBlack.at(x, y);
            const int shown = (w.r - b.r) + (w.g - b.g) + (w.b - b.b); // 3 x 255 where clear
            const int alpha = std::clamp(int(std::lround(255 - shown / 3.0)), 0, 255);
            auto unveil = [alpha](int c) {
                return alpha == 0 ? 0 : std::min(255, int(std::lround(c * 255.0 / alpha)));
            };
            image.SetRGB(x, y, std::uint8_t(unveil(b.r)), std::uint8_t(unveil(b.g)), std::uint8_t(unveil(b.b)));
            image.SetAlpha(x, y, std::uint8_t(alpha));
        }
    return image;
}
