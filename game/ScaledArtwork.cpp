#include "ScaledArtwork.h"

#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/rawbmp.h>

#include <cmath>
#include <cstring>

#include "Artwork.h"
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

const wxBitmap& decodedOnFirstUse(wxBitmap& bitmap, const char* const* xpm)
{
    if (!bitmap.IsOk())
        bitmap = decodeXpmBitmap(xpm);
    return bitmap;
}

} // namespace

ScaledArtwork::ScaledArtwork(SudokuFrame& frame, double scale) : frame(frame), contentScale(scale)
{
    if (scale != 1.0) {
        addPngHandler();
        backgroundDecoding = std::async(std::launch::async, decodeScaled, bg_2x_png, scale);
    }
}

const wxBitmap& ScaledArtwork::picture(Picture which)
{
    if (contentScale == 1.0) {
        switch (which) {
        case Picture::background: return frame.bgBitmap;
        case Picture::paused: return decodedOnFirstUse(frame.pausedBgBitmap, paused_bg_xpm);
        case Picture::help: return decodedOnFirstUse(frame.helpBitmap, help_xpm);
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

wxBitmap veiledPicture(const wxBitmap& picture)
{
    wxImage image = picture.ConvertToImage();
    unsigned char* c = image.GetData();
    // 0.2 c + 85 to the nearest integer, which is never a half.
    for (std::size_t i = 0, n = std::size_t(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i)
        c[i] = static_cast<unsigned char>((c[i] + 425 + 2) / 5);
    return bitmapFromImage(image, picture.GetScaleFactor());
}
