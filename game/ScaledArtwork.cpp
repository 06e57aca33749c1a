#include "ScaledArtwork.h"

#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/rawbmp.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "Artwork.h"
#include "Platform.h"
#include "SudokuFrame.h"
#include "XpmDecode.h"

namespace {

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

void addPngHandler()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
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
    return caption ? wxSize(110, 17) : wxSize(640, 480);
}

} // namespace

wxImage decodeArtwork(ScaledArtwork::Picture which, double scale)
{
    // A picture that does not decode is painted as a plain field; the
    // toolkit's report would be a message box at the next idle time.
    const wxLogNull quiet;
    const EmbeddedPng& png = pngOf(which);
    wxMemoryInputStream stream(png.data, png.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    if (image.IsOk() && scale != 2.0)
        image.Rescale(int(std::lround(image.GetWidth() * scale / 2)), int(std::lround(image.GetHeight() * scale / 2)),
                      wxIMAGE_QUALITY_HIGH);
    return image;
}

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
    wxImage white(int(std::lround(designSize.x * scale)), int(std::lround(designSize.y * scale)), false);
    if (!white.IsOk())
        return wxBitmap();
    white.SetRGB(wxRect(wxPoint(0, 0), white.GetSize()), 255, 255, 255);
    return bitmapFromImage(white, scale);
}

ScaledArtwork::ScaledArtwork(const SudokuFrame& frame, double scale, Threads threads, Decoder decoder)
    : frame(frame), contentScale(scale), decode(decoder ? std::move(decoder) : Decoder(decodeArtwork))
{
    if (scale != 1.0) {
        // Handlers are added on this thread: the toolkit's list is not
        // guarded.
        addPngHandler();
        backgroundDecoding =
            startBeside([decode = decode, scale] { return decode(Picture::background, scale); }, threads);
    }
}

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
        return decodeXpmBitmap(xpmOf(which), prepareFreshPages);
    wxImage image;
    if (which == Picture::background && backgroundDecoding.valid()) {
        image = backgroundDecoding.get();
    } else {
        addPngHandler();
        image = decode(which, contentScale);
    }
    return image.IsOk() ? bitmapFromImage(image, contentScale) : wxBitmap();
}

// Row by row into the bitmap's own pixels where they are laid out as the
// image's: the toolkit's own conversion goes pixel by pixel.
wxBitmap bitmapFromImage(const wxImage& image, double scale)
{
    using Format = wxNativePixelFormat;
    wxBitmap bitmap;
    if (!image.IsOk())
        return bitmap;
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

wxBitmap veiledPicture(const wxBitmap& picture)
{
    wxImage image = picture.ConvertToImage();
    unsigned char* c = image.GetData();
    // 0.2 c + 85 to the nearest integer, which is never a half.
    for (std::size_t i = 0, n = std::size_t(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i)
        c[i] = static_cast<unsigned char>((c[i] + 425 + 2) / 5);
    return bitmapFromImage(image, picture.GetScaleFactor());
}
