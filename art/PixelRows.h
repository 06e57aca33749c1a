#ifndef GRIDMOOR_PIXELROWS_H
#define GRIDMOOR_PIXELROWS_H

#include <cstddef>
#include <cstdint>

// How one pixel lies in memory. bgrx is a 32-bit word 0x00RRGGBB on a
// little-endian machine (cairo's RGB24); its fourth byte is never read.
enum class PixelLayout { rgb, bgr, bgrx };

// Rows of pixels that a decoder writes in place: the top row's first byte,
// how far apart rows lie (negative for a picture stored bottom up, as a
// Windows DIB), and the layout. Empty (no top row) where none could be had.
struct PixelRows {
    unsigned char* top = nullptr;
    std::ptrdiff_t stride = 0;
    PixelLayout layout = PixelLayout::rgb;
    int width = 0;
    int height = 0;

    explicit operator bool() const { return top != nullptr && width > 0 && height > 0; }
    unsigned char* row(int y) const { return top + std::ptrdiff_t(y) * stride; }
    int pixelBytes() const { return layout == PixelLayout::bgrx ? 4 : 3; }
    // The lowest address of every row, and the bytes from it to the end of
    // the last: the whole buffer whichever way the rows run.
    unsigned char* lowest() const { return stride < 0 ? row(height - 1) : top; }
    std::size_t bytes() const
    {
        const auto apart = std::size_t(stride < 0 ? -stride : stride);
        return apart * std::size_t(height - 1) + std::size_t(width) * std::size_t(pixelBytes());
    }
};

inline void putPixel(unsigned char* pixel, PixelLayout layout, std::uint32_t rgb)
{
    const auto r = static_cast<unsigned char>(rgb >> 16);
    const auto g = static_cast<unsigned char>(rgb >> 8);
    const auto b = static_cast<unsigned char>(rgb);
    if (layout == PixelLayout::rgb) {
        pixel[0] = r;
        pixel[1] = g;
        pixel[2] = b;
    } else {
        pixel[0] = b;
        pixel[1] = g;
        pixel[2] = r;
        if (layout == PixelLayout::bgrx)
            pixel[3] = 0xFF;
    }
}

// Copies packed RGB rows (an image's data) into rows of any layout; the
// sizes must agree.
inline void copyRgbRows(const unsigned char* rgb, const PixelRows& into)
{
    const int step = into.pixelBytes();
    for (int y = 0; y < into.height; ++y) {
        unsigned char* pixel = into.row(y);
        for (int x = 0; x < into.width; ++x, rgb += 3, pixel += step)
            putPixel(pixel, into.layout, std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2]);
    }
}

#endif
