// What painting keeps between paints, and what a change of state repaints.

#include "FrameDrawState.h"

#include <wx/font.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Artwork.h"
#include "Platform.h"
#include "SiteLabel.h"
#include "SudokuCell.h"
#include "SudokuFrame.h"
#include "TextItems.h"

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

std::vector<TextStamps> makeStyles(double scale, double fontScaling, bool useStamps)
{
    std::vector<TextStamps> styles;
    styles.reserve(textStyleCount);
    for (const StyleDesign& design : styleDesigns)
        styles.emplace_back(designFont(design, fontScaling), design.colour, scale, useStamps);
    return styles;
}

const EmbeddedPng& pngOf(FrameDrawState::Picture which)
{
    switch (which) {
    case FrameDrawState::Picture::background: return bg_2x_png;
    case FrameDrawState::Picture::paused: return paused_bg_2x_png;
    case FrameDrawState::Picture::help: return help_2x_png;
    case FrameDrawState::Picture::easyCaption: return easy_level_2x_png;
    case FrameDrawState::Picture::mediumCaption: return medium_level_2x_png;
    case FrameDrawState::Picture::hardCaption: break;
    }
    return hard_level_2x_png;
}

// The 2x artwork, at 2x as drawn, at other scales smoothly resized from it.
// Needs no toolkit window: it may run on another thread.
wxImage decodeScaled(const EmbeddedPng& png, double scale)
{
    wxMemoryInputStream stream(png.data, png.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    if (scale != 2.0)
        image.Rescale(int(std::lround(image.GetWidth() * scale / 2)), int(std::lround(image.GetHeight() * scale / 2)),
                      wxIMAGE_QUALITY_HIGH);
    return image;
}

} // namespace

// Row by row into the bitmap's own pixels where they are laid out as the
// image's: the toolkit's own conversion goes pixel by pixel.
wxBitmap bitmapFromImage(const wxImage& image, double scale)
{
    using Format = wxNativePixelFormat;
    wxBitmap bitmap;
    if (Format::SizePixel == 3 && Format::RED == 0 && Format::GREEN == 1 && Format::BLUE == 2 &&
        bitmap.Create(image.GetWidth(), image.GetHeight(), 24)) {
        wxNativePixelData pixels(bitmap);
        if (pixels) {
            auto* row = reinterpret_cast<unsigned char*>(pixels.GetPixels().m_ptr);
            const std::size_t rowBytes = std::size_t(image.GetWidth()) * 3;
            for (int y = 0; y < image.GetHeight(); ++y, row += pixels.GetRowStride())
                std::memcpy(row, image.GetData() + y * rowBytes, rowBytes);
            bitmap.SetScaleFactor(scale);
            return bitmap;
        }
    }
    return wxBitmap(image, 24, scale);
}

namespace {

void addPngHandler()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

// Every place that can show something of its own, with room for ink that
// strays a pixel or two past it: repainting more than changed costs little,
// less would leave a trace.
wxRect cellPlace(int cell)
{
    const SudokuCell& r = cellLookup[cell];
    return wxRect(r.x, r.y, r.width, r.height).Inflate(2);
}

// The hover box sits 2 pixels right of and below the square.
wxRect pickerPlace(int square)
{
    const SudokuCell& q = pencilMarkLookup[square];
    return wxRect(q.x, q.y, q.width + 3, q.height + 3).Inflate(3);
}

const wxRect clockPlace(445, 366, 150, 62); // the time box
const wxRect levelPlace(473, 148, 110, 17); // the caption slot
const wxRect wholeWindow(0, 0, 640, 480);

} // namespace

namespace {

// Fills with the DC's pen and brush set aside, and puts them back: the
// layers after this one rely on the black pen and white brush.
void fill(wxDC& dc, const wxRect& place, const wxColour& colour)
{
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    fillScaledRect(dc, place);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

} // namespace

void drawRow(wxDC& dc, int x1, int x2, int y)
{
    if (dcScale(dc) == 1.0)
        return drawLineWithEnds(dc, x1, x2, y);
    fill(dc, wxRect(wxPoint(std::min(x1, x2), y), wxPoint(std::max(x1, x2), y)), dc.GetPen().GetColour());
}

void drawBox(wxDC& dc, int x, int y, int width, int height)
{
    if (dcScale(dc) == 1.0)
        return dc.DrawRectangle(x, y, width, height);
    fill(dc, wxRect(x, y, width, height), dc.GetPen().GetColour());
    fill(dc, wxRect(x + 1, y + 1, width - 2, height - 2), dc.GetBrush().GetColour());
}

wxBitmap veiledPicture(const wxBitmap& picture)
{
    wxImage image = picture.ConvertToImage();
    unsigned char* c = image.GetData();
    // 0.2 c + 85 to the nearest integer, which is never a half.
    for (std::size_t i = 0, n = std::size_t(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i)
        c[i] = static_cast<unsigned char>((c[i] + 425 + 2) / 5);
    return bitmapFromImage(image, picture.GetScaleFactor());
}

unsigned markPattern(const SudokuFrame& frame, int cell)
{
    const auto marks = frame.pencilMarks.find(cell);
    if (marks == frame.pencilMarks.end())
        return 0;
    unsigned pattern = 0;
    for (const auto& [k, set] : marks->second)
        if (set != 0 && k >= 0 && k < 9)
            pattern |= 1u << k;
    return pattern;
}

int digitStyle(const SudokuFrame& frame, int cell)
{
    if (cell == frame.hintCell)
        return int(TextStyle::hintDigit);
    const auto given = frame.givenPuzzle.find(cell);
    return given != frame.givenPuzzle.end() && given->second != 0 ? int(TextStyle::givenDigit)
                                                                  : int(TextStyle::enteredDigit);
}

Scene Scene::of(const SudokuFrame& frame)
{
    Scene scene;
    scene.screen = frame.isPaused ? Screen::paused : frame.isHelpShown ? Screen::help : Screen::game;
    if (scene.screen == Screen::paused)
        return scene;
    for (int i = 0; i < textItemCount; ++i)
        if (frame.*textItems[i].flag && textItems[i].onHelpPage == (scene.screen == Screen::help))
            scene.underlines |= 1u << i;
    if (scene.screen == Screen::help)
        return scene;

    for (int i = 0; i < 81; ++i) {
        Cell& cell = scene.cells[std::size_t(i)];
        const auto value = frame.currentPuzzle.find(i);
        cell.value = value == frame.currentPuzzle.end() ? 0 : value->second;
        if (cell.value != 0)
            cell.style = digitStyle(frame, i);
        else
            cell.marks = markPattern(frame, i);
        cell.hovered = frame.cellRollover == i;
        cell.barShown = frame.selectedCell == i && frame.selectedBlinkOn;
    }
    if (frame.selectedCell != -1) {
        scene.markedPickerDigits = markPattern(frame, frame.selectedCell);
        scene.pickerHover = frame.paperRollover;
    }
    scene.clock = frame.puzzleTimeText();
    scene.level = frame.currentLevel;
    return scene;
}

std::vector<wxRect> Scene::changedPlaces(const Scene& before, const Scene& after)
{
    if (before.screen != after.screen)
        return {wholeWindow};
    std::vector<wxRect> places;
    for (int i = 0; i < 81; ++i)
        if (!(before.cells[std::size_t(i)] == after.cells[std::size_t(i)]))
            places.push_back(cellPlace(i));
    for (int k = 0; k < 9; ++k) {
        const bool marked = (before.markedPickerDigits ^ after.markedPickerDigits) & (1u << k);
        const bool hover = (before.pickerHover == k) != (after.pickerHover == k);
        if (marked || hover)
            places.push_back(pickerPlace(k));
    }
    for (int i = 0; i < textItemCount; ++i)
        if ((before.underlines ^ after.underlines) & (1u << i)) {
            const TextItem& item = textItems[i];
            places.push_back(wxRect(item.left, item.y, item.right - item.left + 1, 1).Inflate(1));
        }
    if (before.clock != after.clock)
        places.push_back(clockPlace);
    if (before.level != after.level)
        places.push_back(levelPlace);
    return places;
}

FrameDrawState::FrameDrawState(SudokuFrame& frame, double scale, double fontScaling, bool reuseWork)
    : frame(frame), contentScale(scale), desktopFontScaling(fontScaling), reuseWork(reuseWork),
      styles(makeStyles(scale, fontScaling, reuseWork)), marks(styles[int(TextStyle::pencilMark)])
{
    for (TextStamps& style : styles)
        style.holdStamps();
    if (scale != 1.0) {
        addPngHandler();
        backgroundDecoding = std::async(std::launch::async, decodeScaled, bg_2x_png, scale);
    }
}

void FrameDrawState::composed()
{
    if (!stampsHeld)
        return;
    stampsHeld = false;
    for (TextStamps& style : styles)
        style.allowStamps();
}

const wxBitmap& FrameDrawState::picture(Picture which)
{
    if (contentScale == 1.0) {
        switch (which) {
        case Picture::background: return frame.bgBitmap;
        case Picture::paused: return frame.pausedPicture();
        case Picture::help: return frame.helpPicture();
        case Picture::easyCaption: return frame.easyLevelBitmap;
        case Picture::mediumCaption: return frame.mediumLevelBitmap;
        case Picture::hardCaption: return frame.hardLevelBitmap;
        }
    }
    wxBitmap& scaled = scaledPictures[std::size_t(which)];
    if (!scaled.IsOk()) {
        if (which == Picture::background && backgroundDecoding.valid()) {
            scaled = bitmapFromImage(backgroundDecoding.get(), contentScale);
        } else {
            addPngHandler();
            scaled = bitmapFromImage(decodeScaled(pngOf(which), contentScale), contentScale);
        }
    }
    return scaled;
}

wxBitmap& FrameDrawState::canvas()
{
    // Without reuse a fresh canvas each time: the straightforward way.
    if (!reuseWork || !kept.IsOk())
        kept.CreateWithDIPSize(wxSize(640, 480), contentScale, 24);
    return kept;
}

const wxBitmap& FrameDrawState::siteLabel(bool veiled)
{
    if (!reuseWork || !siteLabelMade) {
        siteLabelBitmap = siteLabelPicture(siteLabelText(), contentScale);
        siteLabelMade = true;
        veiledSiteLabelBitmap = wxBitmap();
    }
    if (veiled && (!reuseWork || !veiledSiteLabelBitmap.IsOk()) && siteLabelBitmap.IsOk())
        veiledSiteLabelBitmap = veiledPicture(siteLabelBitmap);
    return veiled ? veiledSiteLabelBitmap : siteLabelBitmap;
}
