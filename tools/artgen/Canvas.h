#ifndef GRIDMOOR_ARTGEN_CANVAS_H
#define GRIDMOOR_ARTGEN_CANVAS_H

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ScreenLayout.h"

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    Rgb() = default;
    constexpr Rgb(int red, int green, int blue) : r(std::uint8_t(red)), g(std::uint8_t(green)), b(std::uint8_t(blue)) {}
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    wxColour wx() const { return wxColour(r, g, b); }
};

// Linear mix, t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

// Inclusive pixel rectangle: both end columns and rows belong to it.
struct Box {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The pixels a place of the screen's layout covers.
constexpr Box boxOf(const screenLayout::Place& p)
{
    return Box{p.x, p.y, p.x + p.width - 1, p.y + p.height - 1};
}

// A transparent RGBA sheet that a wxGraphicsContext draws on. Its coverage
// is snapped to 16 levels when it is laid onto a canvas (outlineText::snapped).
class Layer
{
public:
    Layer(int width, int height);

    // The context writes back into the layer when it is destroyed.
    std::unique_ptr<wxGraphicsContext> context();

    const wxImage& image() const { return image_; }

private:
    wxImage image_;
};

// A picture laid out in logical pixels and held at `scale` device pixels per
// logical one in each direction. Boxes given to it are logical; at() and set()
// address device pixels, for drawing computed per device pixel.
class Canvas
{
public:
    Canvas(int width, int height, Rgb fill, int scale = 1);

    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    int pixelWidth() const { return width_ * scale_; }
    int pixelHeight() const { return height_ * scale_; }
    // The device pixels a logical box covers.
    Box pixels(const Box& box) const;

    Rgb at(int px, int py) const { return pixels_[std::size_t(py) * pixelWidth() + px]; }
    void set(int px, int py, Rgb c) { pixels_[std::size_t(py) * pixelWidth() + px] = c; }
    void fill(const Box& box, Rgb c);
    void frame(const Box& box, int thickness, Rgb c);
    // Rows from `top` on the box's first device row to `bottom` on its last.
    void gradient(const Box& box, Rgb top, Rgb bottom);
    // Colours each device pixel of the box by colourAt(x, y), given the logical
    // position of the pixel's centre (logical pixel centres are whole numbers),
    // so one formula draws every scale.
    template <typename ColourAt>
    void shade(const Box& box, ColourAt colourAt)
    {
        const Box p = pixels(box);
        for (int py = p.y0; py <= p.y1; ++py)
            for (int px = p.x0; px <= p.x1; ++px)
                set(px, py, colourAt(logical(px), logical(py)));
    }

    // Lays the layer with its top-left corner at device pixel (px, py). The
    // layer's ink must fall inside `allowed`: a drawing that strays outside the
    // place the layout gives it is a bug in the generator, so this aborts.
    void paint(const Layer& layer, int px, int py, const Box& allowed);
    // The same for the part `from` of a layer of text, drawing every inked
    // pixel in one colour.
    void paint(const wxImage& layer, const wxRect& from, int px, int py, const Box& allowed, Rgb ink);

    wxImage toImage() const;

private:
    double logical(int p) const { return (p + 0.5) / scale_ - 0.5; }
    void paintImpl(const wxImage& layer, const wxRect& from, int px, int py, const Box& allowed, const Rgb* ink);

    int width_, height_, scale_;
    std::vector<Rgb> pixels_;
};

[[noreturn]] void fail(const std::string& what);

#endif
