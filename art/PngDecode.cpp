#include "PngDecode.h"

#include <png.h>

namespace {

// libpng's simplified reader, freed however the reading ends.
struct Reading {
    png_image image{};

    explicit Reading(const EmbeddedPng& png)
    {
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, png.data, png.size))
            image.width = image.height = 0;
    }
    ~Reading() { png_image_free(&image); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

png_uint_32 formatOf(PixelLayout layout)
{
    switch (layout) {
    case PixelLayout::rgb: return PNG_FORMAT_RGB;
    case PixelLayout::bgr: return PNG_FORMAT_BGR;
    case PixelLayout::bgrx: break;
    }
    // The fourth byte is written as opaque alpha, which nothing reads.
    return PNG_FORMAT_BGRA;
}

} // namespace

wxSize pngSize(const EmbeddedPng& png)
{
    const Reading reading(png);
    return {int(reading.image.width), int(reading.image.height)};
}

bool decodePngInto(const EmbeddedPng& png, const PixelRows& into)
{
    Reading reading(png);
    png_image& image = reading.image;
    if (!into || image.width != png_uint_32(into.width) || image.height != png_uint_32(into.height))
        return false;
    image.format = formatOf(into.layout);
    // libpng counts a row's distance in components, bytes here, and for
    // rows stored bottom up starts from the lowest address.
    return png_image_finish_read(&image, nullptr, into.lowest(), png_int_32(into.stride), nullptr) != 0;
}

wxImage decodePng(const EmbeddedPng& png)
{
    const wxSize size = pngSize(png);
    wxImage image;
    if (size.x <= 0 || size.y <= 0 || !image.Create(size, false))
        return wxImage();
    const PixelRows rows{image.GetData(), std::ptrdiff_t(size.x) * 3, PixelLayout::rgb, size.x, size.y};
    return decodePngInto(png, rows) ? image : wxImage();
}
