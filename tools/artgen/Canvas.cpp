/*
 * Holds a picture as a flat array of device pixels while drawing code addresses it in logical
 * ones. pixels() turns a logical box into the device rectangle it covers, and fill(), gradient()
 * and, through fill(), frame() write there directly. Shapes and text arrive as transparent layers:
 * both paint() overloads end in paintImpl(), which blends each inked pixel over what the canvas
 * already holds, so later drawing lies on top.
 */
#include "Canvas.h"

#include <cstdio>
#include <cstdlib>

#include "OutlineText.h"

void fail(const std::string& what)
{
    std::fprintf(stderr, "artgen: %s\n", what.c_str());
    std::exit(1);
}

Rgb mix(Rgb a, Rgb b, double t)
{
    using outlineText::mixed;
    return Rgb(mixed(a.r, b.r, t), mixed(a.g, b.g, t), mixed(a.b, b.b, t));
}

Layer::Layer(int width, int height) : image_(outlineText::transparentLayer(width, height)) {}

std::unique_ptr<wxGraphicsContext> Layer::context()
{
    std::unique_ptr<wxGraphicsContext> gc = outlineText::toolkitContext(image_);
    if (!gc)
        fail("no graphics context");
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    return gc;
}

// The cast comes first so that the whole product is computed as std::size_t and not as int.
Canvas::Canvas(int width, int height, Rgb fill, int scale)
    : width_(width), height_(height), scale_(scale), pixels_(std::size_t(width) * height * scale * scale, fill)
{}

Box Canvas::pixels(const Box& box) const
{
    // Both ends stay inclusive: at scale 2, columns 3..4 become 6..9, four device pixels for two
    // logical ones.
    return Box{box.x0 * scale_, box.y0 * scale_, (box.x1 + 1) * scale_ - 1, (box.y1 + 1) * scale_ - 1};
}

void Canvas::fill(const Box& box, Rgb c)
{
    const Box p = pixels(box);
    for (int py = p.y0; py <= p.y1; ++py)
        for (int px = p.x0; px <= p.x1; ++px)
            set(px, py, c);
}

void Canvas::gradient(const Box& box, Rgb top, Rgb bottom)
{
    const Box p = pixels(box);
    for (int py = p.y0; py <= p.y1; ++py) {
        // Dividing by height - 1 puts exactly `bottom` on the last row. The box must cover at
        // least two device rows, or this is 0 / 0.
        const Rgb c = mix(top, bottom, (py - p.y0) / double(p.height() - 1));
        for (int px = p.x0; px <= p.x1; ++px)
            set(px, py, c);
    }
}

void Canvas::frame(const Box& box, int thickness, Rgb c)
{
    for (int i = 0; i < thickness; ++i) {
        fill(Box{box.x0 + i, box.y0, box.x0 + i, box.y1}, c);
        fill(Box{box.x1 - i, box.y0, box.x1 - i, box.y1}, c);
        fill(Box{box.x0, box.y0 + i, box.x1, box.y0 + i}, c);
        fill(Box{box.x0, box.y1 - i, box.x1, box.y1 - i}, c);
    }
}

void Canvas::paint(const Layer& layer, int px, int py, const Box& allowed)
{
    const wxImage& image = layer.image();
    paintImpl(image, wxRect(image.GetSize()), px, py, allowed, nullptr);
}

void Canvas::paint(const wxImage& layer, const wxRect& from, int px, int py, const Box& allowed, Rgb ink)
{
    paintImpl(layer, from, px, py, allowed, &ink);
}

void Canvas::paintImpl(const wxImage& layer, const wxRect& from, int px, int py, const Box& allowed, const Rgb* ink)
{
    const Box inside = pixels(allowed);
    outlineText::layInk(layer, from, px, py, [&](int cx, int cy, int coverage) {
        if (!inside.contains(cx, cy))
            fail("ink at pixel (" + std::to_string(cx) + ", " + std::to_string(cy) + ") outside its box " +
                 std::to_string(allowed.x0) + ".." + std::to_string(allowed.x1) + " x " + std::to_string(allowed.y0) +
                 ".." + std::to_string(allowed.y1) + " at scale " + std::to_string(scale_));
        // These serve as layer coordinates only because the overload without an ink colour passes
        // the whole image, so that `from` starts at (0, 0). With an ink colour the layer's own
        // colours are not read.
        const int x = cx - px, y = cy - py;
        const Rgb src = ink ? *ink : Rgb(layer.GetRed(x, y), layer.GetGreen(x, y), layer.GetBlue(x, y));
        set(cx, cy, mix(at(cx, cy), src, coverage / 255.0));
    });
}

wxImage Canvas::toImage() const
{
    wxImage image(pixelWidth(), pixelHeight());
    unsigned char* data = image.GetData();
    for (const Rgb& p : pixels_) {
        *data++ = p.r;
        *data++ = p.g;
        *data++ = p.b;
    }
    return image;
}
