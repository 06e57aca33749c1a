#include "Canvas.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void fail(const std::string& what)
{
    std::fprintf(stderr, "artgen: %s\n", what.c_str());
    std::exit(1);
}

Rgb mix(Rgb a, Rgb b, double t)
{
    auto ch = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return Rgb(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b));
}

Layer::Layer(int width, int height) : image_(width, height)
{
    image_.SetRGB(wxRect(0, 0, width, height), 0, 0, 0);
    image_.InitAlpha();
    std::fill_n(image_.GetAlpha(), std::size_t(width) * height, 0);
}

std::unique_ptr<wxGraphicsContext> Layer::context()
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image_));
    if (!gc)
        fail("no graphics context");
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    return gc;
}

int Layer::alpha(int x, int y) const
{
    const int a = image_.GetAlpha(x, y);
    return (a + 8) / 17 * 17;
}

Rgb Layer::colour(int x, int y) const
{
    return Rgb(image_.GetRed(x, y), image_.GetGreen(x, y), image_.GetBlue(x, y));
}

bool Layer::inkBounds(Box& box) const
{
    bool any = false;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (alpha(x, y) == 0)
                continue;
            if (!any) {
                box = Box{x, y, x, y};
                any = true;
            }
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
    return any;
}

Canvas::Canvas(int width, int height, Rgb fill, int scale)
    : width_(width), height_(height), scale_(scale), pixels_(std::size_t(width) * height * scale * scale, fill)
{}

Box Canvas::pixels(const Box& box) const
{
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
    paintImpl(layer, px, py, allowed, nullptr);
}

void Canvas::paint(const Layer& layer, int px, int py, const Box& allowed, Rgb ink)
{
    paintImpl(layer, px, py, allowed, &ink);
}

void Canvas::paintImpl(const Layer& layer, int px, int py, const Box& allowed, const Rgb* ink)
{
    const Box inside = pixels(allowed);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const int a = layer.alpha(x, y);
            if (a == 0)
                continue;
            const int cx = x + px, cy = y + py;
            if (!inside.contains(cx, cy))
                fail("ink at pixel (" + std::to_string(cx) + ", " + std::to_string(cy) + ") outside its box " +
                     std::to_string(allowed.x0) + ".." + std::to_string(allowed.x1) + " x " +
                     std::to_string(allowed.y0) + ".." + std::to_string(allowed.y1) + " at scale " +
                     std::to_string(scale_));
            const Rgb src = ink ? *ink : layer.colour(x, y);
            set(cx, cy, mix(at(cx, cy), src, a / 255.0));
        }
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
