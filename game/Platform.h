#ifndef GRIDMOOR_PLATFORM_H
#define GRIDMOOR_PLATFORM_H

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/region.h>
#include <wx/window.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "PixelRows.h"
#include "ScreenReading.h"

// What the game needs of the desktop beneath the toolkit, with one face on
// every port. All of the game's code that goes below wxWidgets is here.
//
// Three kinds of coordinates meet in painting: design pixels, the 640 x 480
// of the artwork and every layout table; window coordinates, in which a
// window reports its size, its damage and the mouse (design pixels on GTK,
// device pixels on Windows); and device pixels, a design pixel times the
// window's scale.

// Names the program for the desktop before the toolkit starts: on X11 the
// windows' WM_CLASS instance, on Wayland their app id, which shells match
// against the menu entry. Nothing to do elsewhere.
void nameProgramForDesktop();

// Tells the Windows setup and uninstaller that the game is running, for as
// long as it lives, so that they ask the player to close it instead of
// failing on a file in use: a named mutex (its name is also in
// data/windows/installer.nsi). Nothing elsewhere.
class RunningMark
{
public:
    RunningMark();

private:
    // Closed with the mark.
    std::unique_ptr<void, void (*)(void*)> mutex;
};

// Device pixels per design pixel that the window is drawn at: GTK's content
// scale, or on Windows the monitor's DPI over 96.
double windowScale(const wxWindow& window);

// How much the toolkit enlarges every font beyond its size in points at
// 96 DPI: on GTK the desktop's text scaling (Xft/DPI, GDK_DPI_SCALE), on
// Windows the system DPI that fonts are made for. Fonts are made this much
// smaller so that the text keeps its size in design pixels.
double desktopFontScaling();

// Asks the system to back every whole page of a buffer that is about to be
// written at once, rather than one trap a page as each is first touched.
// Only a hint: where the system has no such request nothing happens.
void prepareFreshPages(unsigned char* first, std::size_t bytes);

// The whole pages of `page` bytes that lie within the bytes from `address`
// on: where the first starts and how many bytes they span, none where no
// whole page fits. Integers throughout, so that no pointer is ever made
// outside the buffer.
struct PageSpan {
    std::uintptr_t start;
    std::size_t bytes;
};
constexpr PageSpan wholePagesWithin(std::uintptr_t address, std::size_t bytes, std::size_t page)
{
    // A buffer shorter than a page holds no whole one, and rounding its
    // start up could pass its end.
    if (page == 0 || bytes < page)
        return {address, 0};
    const std::uintptr_t start = address + (page - address % page) % page;
    const std::uintptr_t end = address + bytes;
    const std::uintptr_t wholeEnd = end - end % page;
    return {start, wholeEnd > start ? std::size_t(wholeEnd - start) : 0};
}

// A picture's pixels opened for writing in the very form that painting
// reads them, so that a decoder writes each pixel once and no second copy
// is ever held: on GTK the cairo surface the toolkit draws the bitmap from
// (and no pixbuf), on Windows the bitmap's DIB. Where neither can be had,
// an image that becomes the bitmap at the end. The rows may be written on
// another thread; the bitmap is made and taken on the thread that made this.
class DrawablePixels
{
public:
    DrawablePixels(const wxSize& deviceSize, double scale);
    ~DrawablePixels();
    DrawablePixels(const DrawablePixels&) = delete;
    DrawablePixels& operator=(const DrawablePixels&) = delete;

    // Empty where no memory could be had.
    const PixelRows& rows() const { return open; }
    // The bitmap, at the scale, with its pixels as written. The rows close.
    wxBitmap finish();

private:
    struct Held;
    wxBitmap bitmap;
    double scale;
    PixelRows open;
    std::unique_ptr<Held> held;
};

// A transparent bitmap with an alpha channel, `logicalSize` at `scale`, for
// text to be drawn on and stamped elsewhere. On GTK a bitmap made without
// pixels becomes such a surface when a DC selects it; on Windows text does
// not draw alpha, which the stamps' own check finds.
wxBitmap newStampSurface(const wxSize& logicalSize, double scale);

// Selects a bitmap made at some scale into a memory DC so that the DC draws
// in design pixels at device resolution. GTK does that by itself from the
// bitmap's scale factor; on Windows the DC is given that user scale.
void selectInDesignPixels(wxMemoryDC& dc, wxBitmap& bitmap);

// Device pixels per design pixel of a DC set up by selectInDesignPixels.
double dcScale(const wxDC& dc);

// DrawBitmap of a bitmap made at the DC's scale, its top-left at (x, y) in
// design pixels, pixel for pixel.
void drawScaledBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y);

// DrawLine(x1, y, x2, y) with both end points drawn, as GTK draws a line;
// GDI leaves out the last.
void drawLineWithEnds(wxDC& dc, int x1, int x2, int y);

// DrawRectangle of a rectangle in design pixels with the DC's brush and a
// transparent pen, covering exactly its device pixels.
void fillScaledRect(wxDC& dc, const wxRect& design);

// The DC selected by selectInDesignPixels back in window coordinates, to copy
// from it to a window.
void useWindowCoordinates(wxMemoryDC& dc);

// The design pixel a point in the window's coordinates lies in.
wxPoint designPoint(const wxWindow& window, const wxPoint& point);

// A key that the system acts on by its default handling once the game has
// seen it: on Windows Alt+F4 (close) and Alt+Space (the window menu), which
// a handled key never reaches. None elsewhere.
bool isSystemKey(const wxKeyEvent& event);

// Design pixels to the window's coordinates, and window coordinates to the
// smallest design rectangles that cover them.
wxRect windowRect(const wxWindow& window, const wxRect& design);
wxRegion designRegion(const wxWindow& window, const wxRegion& damage);

// Clips every drawing on a DC selected by selectInDesignPixels to a region
// in design pixels.
void clipToDesignRegion(wxDC& dc, const wxRegion& design);

// What the frame answers a screen reader about its canvas.
struct ScreenReaderLink {
    std::function<ReaderState()> state;
    // An entry's default action. Called from the event loop, never from
    // inside the screen reader's request, since it may ask a question.
    std::function<void(int entry)> activate;
};

// Lets screen readers read the canvas as the entries of the screen table,
// each with its place, name, states and action: on GTK through an ATK
// object of our own, on Windows through MSAA. Nothing is made until a
// screen reader asks.
void exposeToScreenReaders(wxWindow& canvas, ScreenReaderLink link);

// Tells a listening screen reader what changed since it last heard: the
// focus moving, names and marks changing, another screen. Nothing is done
// when none listens.
void tellScreenReaders(wxWindow& canvas);

// The link is not called again; for a frame that is going.
void withdrawFromScreenReaders(wxWindow& canvas);

#endif
