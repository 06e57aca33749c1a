// The one unit of the game that goes below wxWidgets.

#include "Platform.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

#include <cmath>
#include <utility>

#if defined(__WXGTK__)
#include <cairo.h>
#include <gdk/gdk.h>
#include <glib.h>
#endif
#if defined(__WXGTK__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(__WXMSW__)
#include <wx/msw/wrapwin.h>
#endif

void nameProgramForDesktop()
{
#if defined(__WXGTK__)
    // GTK names the program after argv[0] unless it is named first; the
    // reverse-DNS name is the menu entry's file name.
    g_set_prgname("example.gridmoor.Gridmoor");
#endif
}

#if defined(__WXMSW__)
// In the session's namespace, where the setup the player starts looks. A
// second copy of the game opens the same mutex, which is as good.
RunningMark::RunningMark()
    : mutex(CreateMutexW(nullptr, FALSE, L"Gridmoor.Running"), [](void* handle) { CloseHandle(handle); })
{}
#else
RunningMark::RunningMark() : mutex(nullptr, [](void*) {}) {}
#endif

double windowScale(const wxWindow& window)
{
#if defined(__WXMSW__)
    // wxMSW windows work in device pixels and report a content scale of 1.
    return window.GetDPIScaleFactor();
#else
    return window.GetContentScaleFactor();
#endif
}

double desktopFontScaling()
{
#if defined(__WXGTK__)
    // wxGTK scales each text by the screen's resolution over 96 DPI, as GDK
    // reports it, and offers no call that tells the factor.
    GdkScreen* screen = gdk_screen_get_default();
    const double dpi = screen ? gdk_screen_get_resolution(screen) : -1.0;
    return dpi > 0 ? dpi / 96.0 : 1.0;
#elif defined(__WXMSW__)
    // wxMSW makes a font's height from the points at the screen's
    // LOGPIXELSY, the system DPI.
    const wxSize ppi = wxScreenDC().GetPPI();
    return ppi.y > 0 ? ppi.y / 96.0 : 1.0;
#else
    return 1.0;
#endif
}

void prepareFreshPages(unsigned char* first, std::size_t bytes)
{
#if defined(__WXGTK__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // One call backs them all, about a third faster than a trap a page.
    // Kernels before 5.14 refuse the request; the pages then come as touched.
    // The first and last pages may hold other data, so only whole ones.
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    const PageSpan span = wholePagesWithin(address, bytes, std::size_t(page));
    // The span lies within the buffer, so this pointer does too.
    if (span.bytes > 0)
        madvise(first + (span.start - address), span.bytes, MADV_POPULATE_WRITE);
#else
    (void)first;
    (void)bytes;
#endif
}

struct DrawablePixels::Held {
#if defined(__WXGTK3__)
    cairo_surface_t* surface = nullptr;
#elif defined(__WXMSW__)
    std::unique_ptr<wxNativePixelData> dib;
#endif
    wxImage image; // where the port's own pixels could not be had
};

DrawablePixels::DrawablePixels(const wxSize& deviceSize, double scale) : scale(scale), held(std::make_unique<Held>())
{
    const int width = deviceSize.x, height = deviceSize.y;
    if (width <= 0 || height <= 0)
        return;
#if defined(__WXGTK3__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // A bitmap made without pixels gets its surface, and nothing else, from
    // its first cairo context; a pixbuf would be a second copy, converted
    // again at its first drawing.
    if (bitmap.Create(width, height, 24)) {
        bitmap.SetScaleFactor(scale);
        cairo_t* context = bitmap.CairoCreate();
        cairo_surface_t* surface = context ? cairo_get_target(context) : nullptr;
        if (surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
            cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 &&
            cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height) {
            cairo_surface_flush(surface);
            open = {cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), PixelLayout::bgrx,
                    width, height};
            held->surface = cairo_surface_reference(surface);
        }
        if (context)
            cairo_destroy(context);
    }
#elif defined(__WXMSW__)
    using Format = wxNativePixelFormat;
    // The scale first: a bitmap shared with its pixel data would be copied.
    if (Format::SizePixel == 3 && Format::BLUE == 0 && Format::GREEN == 1 && Format::RED == 2 &&
        bitmap.Create(width, height, 24)) {
        bitmap.SetScaleFactor(scale);
        held->dib = std::make_unique<wxNativePixelData>(bitmap);
        if (*held->dib && held->dib->GetWidth() == width && held->dib->GetHeight() == height)
            open = {reinterpret_cast<unsigned char*>(held->dib->GetPixels().m_ptr), held->dib->GetRowStride(),
                    PixelLayout::bgr, width, height};
        else
            held->dib.reset();
    }
#endif
    if (open)
        return;
    bitmap = wxBitmap();
    if (held->image.Create(width, height, false))
        open = {held->image.GetData(), std::ptrdiff_t(width) * 3, PixelLayout::rgb, width, height};
}

DrawablePixels::~DrawablePixels()
{
#if defined(__WXGTK3__)
    if (held->surface)
        cairo_surface_destroy(held->surface);
#endif
}

wxBitmap DrawablePixels::finish()
{
    if (!open)
        return wxBitmap();
    open = PixelRows();
#if defined(__WXGTK3__)
    if (held->surface) {
        // Cairo may cache what it made of the surface before.
        cairo_surface_mark_dirty(held->surface);
        cairo_surface_destroy(std::exchange(held->surface, nullptr));
        // Handed over, not shared: a memory DC copies a shared bitmap whole
        // before drawing on it.
        return std::exchange(bitmap, wxBitmap());
    }
#elif defined(__WXMSW__)
    if (held->dib) {
        held->dib.reset();
        return std::exchange(bitmap, wxBitmap());
    }
#endif
    wxBitmap made(held->image, 24);
    held->image = wxImage();
    if (made.IsOk())
        made.SetScaleFactor(scale);
    return made;
}

wxBitmap newStampSurface(const wxSize& logicalSize, double scale)
{
    wxBitmap surface;
    surface.CreateWithDIPSize(logicalSize, scale, 32);
    return surface;
}

void selectInDesignPixels(wxMemoryDC& dc, wxBitmap& bitmap)
{
    dc.SelectObject(bitmap);
#if defined(__WXMSW__)
    const double scale = bitmap.GetScaleFactor();
    dc.SetUserScale(scale, scale);
#endif
}

double dcScale(const wxDC& dc)
{
    double x = 1.0, y = 1.0;
    dc.GetUserScale(&x, &y);
#if defined(__WXMSW__)
    return x;
#else
    return dc.GetContentScaleFactor() * x;
#endif
}

void drawScaledBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y)
{
#if defined(__WXMSW__)
    // A bitmap is drawn a logical pixel for each of its pixels, so under a
    // user scale it would be stretched: draw it in device pixels.
    double sx = 1.0, sy = 1.0;
    dc.GetUserScale(&sx, &sy);
    if (sx != 1.0 || sy != 1.0) {
        dc.SetUserScale(1.0, 1.0);
        dc.DrawBitmap(bitmap, int(std::lround(x * sx)), int(std::lround(y * sy)), false);
        dc.SetUserScale(sx, sy);
        return;
    }
#endif
    dc.DrawBitmap(bitmap, x, y, false);
}

void drawLineWithEnds(wxDC& dc, int x1, int x2, int y)
{
#if defined(__WXMSW__)
    x2 += x2 >= x1 ? 1 : -1;
#endif
    dc.DrawLine(x1, y, x2, y);
}

void fillScaledRect(wxDC& dc, const wxRect& design)
{
#if defined(__WXMSW__)
    // wxMSW widens a rectangle without outline by one logical pixel to undo
    // GDI's leaving out of the last device pixel; under a user scale that is
    // a device pixel too many. In device pixels the two cancel.
    double sx = 1.0, sy = 1.0;
    dc.GetUserScale(&sx, &sy);
    if (sx != 1.0 || sy != 1.0) {
        const int left = int(std::lround(design.x * sx)), top = int(std::lround(design.y * sy));
        const int right = int(std::lround((design.x + design.width) * sx));
        const int bottom = int(std::lround((design.y + design.height) * sy));
        dc.SetUserScale(1.0, 1.0);
        dc.DrawRectangle(left, top, right - left, bottom - top);
        dc.SetUserScale(sx, sy);
        return;
    }
#endif
    dc.DrawRectangle(design);
}

void useWindowCoordinates(wxMemoryDC& dc)
{
    dc.SetUserScale(1.0, 1.0);
}

#if defined(__WXMSW__)
namespace {

// Design pixels to device pixels at scale s, outwards, so that at a
// fractional scale no device pixel is left out.
wxRect deviceRect(const wxRect& design, double s)
{
    const int left = int(std::floor(design.x * s)), top = int(std::floor(design.y * s));
    const int right = int(std::ceil((design.x + design.width) * s));
    const int bottom = int(std::ceil((design.y + design.height) * s));
    return wxRect(left, top, right - left, bottom - top);
}

} // namespace
#endif

wxRect windowRect(const wxWindow& window, const wxRect& design)
{
#if defined(__WXMSW__)
    return deviceRect(design, window.GetDPIScaleFactor());
#else
    (void)window;
    return design;
#endif
}

wxPoint designPoint(const wxWindow& window, const wxPoint& point)
{
#if defined(__WXMSW__)
    // Down, not to the nearest as ToDIP rounds: each device pixel belongs to
    // the design pixel it lies in.
    const double s = window.GetDPIScaleFactor();
    return wxPoint(int(std::floor(point.x / s)), int(std::floor(point.y / s)));
#else
    (void)window;
    return point;
#endif
}

bool isSystemKey(const wxKeyEvent& event)
{
#if defined(__WXMSW__)
    return event.AltDown() && (event.GetKeyCode() == WXK_F4 || event.GetKeyCode() == WXK_SPACE);
#else
    (void)event;
    return false;
#endif
}

wxRegion designRegion(const wxWindow& window, const wxRegion& damage)
{
#if defined(__WXMSW__)
    const double s = window.GetDPIScaleFactor();
    if (s == 1.0)
        return damage;
    wxRegion design;
    for (wxRegionIterator place(damage); place; ++place) {
        const wxRect r = place.GetRect();
        const int left = int(std::floor(r.x / s)), top = int(std::floor(r.y / s));
        const int right = int(std::ceil((r.x + r.width) / s)), bottom = int(std::ceil((r.y + r.height) / s));
        design.Union(left, top, right - left, bottom - top);
    }
    return design;
#else
    (void)window;
    return damage;
#endif
}

void clipToDesignRegion(wxDC& dc, const wxRegion& design)
{
#if defined(__WXMSW__)
    // The device clip is in device pixels.
    double s = 1.0, unused = 1.0;
    dc.GetUserScale(&s, &unused);
    if (s != 1.0) {
        wxRegion device;
        for (wxRegionIterator place(design); place; ++place)
            device.Union(deviceRect(place.GetRect(), s));
        dc.SetDeviceClippingRegion(device);
        return;
    }
#endif
    // On GTK a scaled bitmap's device units are already design pixels.
    dc.SetDeviceClippingRegion(design);
}
