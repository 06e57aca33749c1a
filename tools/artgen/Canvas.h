#ifndef GRIDMOOR_ARTGEN_CANVAS_H
#define GRIDMOOR_ARTGEN_CANVAS_H

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// A transparent RGBA sheet that a wxGraphicsContext draws on. Anti-aliased
// coverage is snapped to 16 levels when it is laid onto a canvas, which keeps
// the colour count of the written images small without visible banding.
class Layer
{
public:
    Layer(int width, int height);

    int width() const { return image_.GetWidth(); }
    int height() const { return image_.GetHeight(); }

    // The context writes back into the layer when it is destroyed.
    std::unique_ptr<wxGraphicsContext> context();

    int alpha(int x, int y) const; // already snapped
    Rgb colour(int x, int y) const;
    // Ink bounds (snapped alpha > 0); false when the layer is empty.
    bool inkBounds(Box& box) const;

private:
    wxImage image_;
};

class Canvas
{
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    void set(int x, int y, Rgb c) { pixels_[std::size_t(y) * width_ + x] = c; }
    void fill(const Box& box, Rgb c);
    void frame(const Box& box, int thickness, Rgb c);

    // Lays the layer with its top-left corner at (dx, dy). The layer's ink
    // must fall inside `allowed`: a drawing that strays outside the place the
    // layout gives it is a bug in the generator, so this aborts.
    void paint(const Layer& layer, int dx, int dy, const Box& allowed);
    // The same, drawing every inked pixel in one colour (text).
    void paint(const Layer& layer, int dx, int dy, const Box& allowed, Rgb ink);

    wxImage toImage() const;

private:
    void paintImpl(const Layer& layer, int dx, int dy, const Box& allowed, const Rgb* ink);

    int width_, height_;
    std::vector<Rgb> pixels_;
};

[[noreturn]] void fail(const std::string& what);

#endif
