#include "TextStyles.h"

#include <wx/colour.h>
#include <wx/font.h>

namespace {

struct StyleDesign {
    double points; // the design's size at 96 DPI: points * 4 / 3 pixels
    bool bold, light, slant;
    wxColour colour;
};

// In TextStyle's order.
const StyleDesign styleDesigns[textStyleCount] = {
    {18, true, false, false, wxColour(200, 25, 25)},   // hint digit
    {14, true, false, false, wxColour(0, 0, 0)},       // given digit
    {14, false, true, false, wxColour(85, 85, 85)},    // entered digit
    {8, true, false, false, wxColour(135, 135, 135)},  // pencil mark
    {16, true, false, false, wxColour(135, 135, 135)}, // picker digit
    {16, true, false, false, wxColour(50, 50, 50)},    // marked picker digit
    {14, false, true, true, wxColour(0, 0, 0)},        // clock
};

// The toolkit scales every font by the desktop's text size; the design's
// sizes are fixed pixels, so that scaling is taken back out.
wxFont designFont(const StyleDesign& design, double fontScaling)
{
    wxFontInfo info(design.points / fontScaling);
    info.Family(wxFONTFAMILY_SWISS);
    if (design.bold)
        info.Bold();
    if (design.light)
        info.Light();
    if (design.slant)
        info.Slant();
    return wxFont(info);
}

} // namespace

std::vector<TextStamps> makeTextStyles(double scale, double fontScaling, bool useStamps)
{
    std::vector<TextStamps> styles;
    styles.reserve(textStyleCount);
    for (const StyleDesign& design : styleDesigns)
        styles.emplace_back(designFont(design, fontScaling), design.colour, scale, useStamps);
    return styles;
}
