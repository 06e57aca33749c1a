/*
 * Supplies the game's pictures at one content scale. At 1.0 they are the frame's own bitmaps or,
 * where one is not valid, the XPM data; at other scales embedded PNGs are decoded straight into
 * the pixels of a drawable bitmap. The constructor starts the background's decoding ahead, and
 * picture() makes whatever is still absent on request, keeps it and collects the background's
 * result. takeBackground() gives the kept background away, after which it is decoded anew. A
 * picture that cannot be made becomes a white field of the same size.
 */
#include "ScaledArtwork.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include "Artwork.h"
#include "DesignSize.h"
#include "Platform.h"
#include "PngDecode.h"
#include "SudokuFrame.h"
#include "XpmDecode.h"

namespace {

// The hard caption leaves the switch for the final return, so a value outside the enum gets a
// picture too. With no default label, a compiler can warn when a new picture lacks its case.
const EmbeddedPng& pngOf(ScaledArtwork::Picture which)
{
    switch (which) {
    case ScaledArtwork::Picture::background: return bg_2x_png;
    case ScaledArtwork::Picture::paused: return paused_bg_2x_png;
    case ScaledArtwork::Picture::help: return help_2x_png;
    case ScaledArtwork::Picture::easyCaption: return easy_level_2x_png;
    case ScaledArtwork::Picture::mediumCaption: return medium_level_2x_png;
    case ScaledArtwork::Picture::hardCaption: break;
    }
    return hard_level_2x_png;
}

const char* const* xpmOf(ScaledArtwork::Picture which)
{
    switch (which) {
    case ScaledArtwork::Picture::background: return proper_bg_xpm;
    case ScaledArtwork::Picture::paused: return paused_bg_xpm;
    case ScaledArtwork::Picture::help: return help_xpm;
    case ScaledArtwork::Picture::easyCaption: return easy_level_xpm;
    case ScaledArtwork::Picture::mediumCaption: return medium_level_xpm;
    case ScaledArtwork::Picture::hardCaption: break;
    }
    return hard_level_xpm;
}

const wxBitmap& frameBitmapOf(const SudokuFrame& frame, ScaledArtwork::Picture which)
{
    switch (which) {
    case ScaledArtwork::Picture::background: return frame.bgBitmap;
    case ScaledArtwork::Picture::paused: return frame.pausedBgBitmap;
    case ScaledArtwork::Picture::help: return frame.helpBitmap;
    case ScaledArtwork::Picture::easyCaption: return frame.easyLevelBitmap;
    case ScaledArtwork::Picture::mediumCaption: return frame.mediumLevelBitmap;
    case ScaledArtwork::Picture::hardCaption: break;
    }
    return frame.hardLevelBitmap;
}

wxSize designSizeOf(ScaledArtwork::Picture which)
{
    const bool caption = which == ScaledArtwork::Picture::easyCaption ||
                         which == ScaledArtwork::Picture::mediumCaption || which == ScaledArtwork::Picture::hardCaption;
    return caption ? captionSize : designWindowSize;
}

} // namespace

// Each side is rounded by itself, halves upward: a side of 333 at 1.5 is 499.5 and becomes 500.
wxSize deviceSizeOf(ScaledArtwork::Picture which, double scale)
{
    const wxSize design = designSizeOf(which);
    return {int(std::lround(design.x * scale)), int(std::lround(design.y * scale))};
}

bool decodeArtwork(ScaledArtwork::Picture which, double scale, const PixelRows& into)
{
    const EmbeddedPng& png = pngOf(which);
    // The scale only picks the path. At 2.0 the PNG's pixels go into the rows without an image in
    // between; otherwise the target size comes from the rows.
    if (scale == 2.0)
        return decodePngInto(png, into);
    wxImage image = decodePng(png);
    if (!image.IsOk() || !into)
        return false;
    image.Rescale(into.width, into.height, wxIMAGE_QUALITY_HIGH);
    copyRgbRows(image.GetData(), into);
    return true;
}

// When the direct way fails, at the rows or in the decoder, the unfinished pixels are dropped and
// the XPM goes through an ordinary image.
wxBitmap drawableXpm(const char* const* xpm)
{
    DrawablePixels pixels(xpmSize(xpm), 1.0);
    const PixelRows& rows = pixels.rows();
    if (rows) {
        prepareFreshPages(rows.lowest(), rows.bytes());
        if (decodeXpmInto(xpm, rows))
            return pixels.finish();
    }
    return wxBitmap(decodeXpm(xpm));
}

// An invalid bitmap and a std::exception count alike as failure; other exceptions pass through.
// The result is itself invalid if even the white field cannot be made.
wxBitmap madeOrFallback(const std::function<wxBitmap()>& make, const wxSize& designSize, double scale)
{
    wxBitmap made;
    try {
        made = make();
    } catch (const std::exception&) {
        // Drawn as the field below.
    }
    if (made.IsOk())
        return made;
    // False leaves the new pixels uncleared, as all of them are set to white below.
    wxImage white(int(std::lround(designSize.x * scale)), int(std::lround(designSize.y * scale)), false);
    if (!white.IsOk())
        return wxBitmap();
    white.SetRGB(wxRect(wxPoint(0, 0), white.GetSize()), 255, 255, 255);
    return bitmapFromImage(white, scale);
}

// An empty decoder selects decodeArtwork. At 1.0 nothing is decoded ahead.
ScaledArtwork::ScaledArtwork(const SudokuFrame& frame, double scale, Threads threads, Decoder decoder)
    : frame(frame), contentScale(scale), threads(threads), decode(decoder ? std::move(decoder) : Decoder(decodeArtwork))
{
    if (scale != 1.0)
        startBackgroundDecoding();
}

void ScaledArtwork::startBackgroundDecoding()
{
    // Pixels still being written are never let go.
    if (backgroundDecoding.valid())
        backgroundDecoding.wait();
    // The bitmap is made here, on the toolkit's thread; only its pixels
    // are written on the other.
    backgroundPixels = std::make_unique<DrawablePixels>(deviceSizeOf(Picture::background, contentScale), contentScale);
    // The task gets its own copies of the decoder, scale and rows, so it reads no member while
    // this object goes on being used.
    backgroundDecoding = startBeside(
        [decode = decode, scale = contentScale, rows = backgroundPixels->rows()] {
            // Its pages come as the decoder writes them: asked for in
            // one call, they held the memory map's lock while the window
            // was made, which was 4 to 5 ms slower.
            return decode(Picture::background, scale, rows);
        },
        threads);
}

wxBitmap ScaledArtwork::takeBackground()
{
    if (contentScale == 1.0)
        return wxBitmap();
    picture(Picture::background);
    backgroundTaken = true;
    // The emptied slot is what makes the next picture() call make the background again.
    return std::exchange(pictures[std::size_t(Picture::background)], wxBitmap());
}

// Restarts once per taking: called early, it gives the decoding a head start, and the later call
// from make() then does nothing.
void ScaledArtwork::decodeBackgroundAgain()
{
    if (!std::exchange(backgroundTaken, false))
        return;
    startBackgroundDecoding();
}

ScaledArtwork::~ScaledArtwork()
{
    // The background's thread may still be writing its pixels; work that
    // was deferred never started and is not started now.
    using namespace std::chrono_literals;
    if (backgroundDecoding.valid() && backgroundDecoding.wait_for(0s) != std::future_status::deferred)
        backgroundDecoding.wait();
}

// A white fallback is a valid bitmap, so it is kept and the decoding is not tried again.
const wxBitmap& ScaledArtwork::picture(Picture which)
{
    if (contentScale == 1.0 && frameBitmapOf(frame, which).IsOk())
        return frameBitmapOf(frame, which);
    wxBitmap& kept = pictures[std::size_t(which)];
    if (!kept.IsOk())
        kept = madeOrFallback([this, which] { return make(which); }, designSizeOf(which), contentScale);
    return kept;
}

wxBitmap ScaledArtwork::make(Picture which)
{
    if (contentScale == 1.0)
        return drawableXpm(xpmOf(which));
    if (which == Picture::background) {
        // Taken and not yet started again: started now, and waited for.
        decodeBackgroundAgain();
        if (backgroundDecoding.valid()) {
            // get() waits, runs deferred work on this thread and rethrows what the decoder threw,
            // which madeOrFallback() handles. It also leaves the future invalid.
            const bool decoded = backgroundDecoding.get();
            return decoded ? backgroundPixels->finish() : wxBitmap();
        }
    }
    DrawablePixels pixels(deviceSizeOf(which, contentScale), contentScale);
    return decode(which, contentScale, pixels.rows()) ? pixels.finish() : wxBitmap();
}

// The image is copied pixel for pixel; the scale is only passed on to the bitmap.
wxBitmap bitmapFromImage(const wxImage& image, double scale)
{
    if (!image.IsOk())
        return wxBitmap();
    DrawablePixels pixels(image.GetSize(), scale);
    if (!pixels.rows())
        return wxBitmap();
    copyRgbRows(image.GetData(), pixels.rows());
    return pixels.finish();
}

// Fades a picture to a pale, low-contrast one: 0 becomes 427 / 5 = 85 and 255 becomes 682 / 5 =
// 136, so each result fits its byte. The scale factor is carried over to keep the drawn size.
wxBitmap veiledPicture(const wxBitmap& picture)
{
    wxImage image = picture.ConvertToImage();
    unsigned char* c = image.GetData();
    // 0.2 c + 85 to the nearest integer, which is never a half.
    for (std::size_t i = 0, n = std::size_t(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i)
        c[i] = static_cast<unsigned char>((c[i] + 425 + 2) / 5);
    return bitmapFromImage(image, picture.GetScaleFactor());
}
