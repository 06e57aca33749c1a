// The frame's construction, teardown and event routing.

#include "SudokuFrame.h"

#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include "Artwork.h"
#include "DesignSize.h"
#include "FrameDrawState.h"
#include "Platform.h"
#include "ScaledArtwork.h"
#include "SudokuCanvas.h"

// Entries are tried in this order and no handler skips, so motion stops at
// SudokuFrameMouseMotion and never reaches the second EVT_MOTION below. The
// mouse types are listed one by one: EVT_MOUSE_EVENTS would add more.
wxBEGIN_EVENT_TABLE(SudokuFrame, wxFrame)
    EVT_CLOSE(SudokuFrame::OnClose)
    EVT_KEY_DOWN(SudokuFrame::SudokuFrameKeyDown)
    EVT_ERASE_BACKGROUND(SudokuFrame::SudokuFrameEraseBackground)
    EVT_MOTION(SudokuFrame::SudokuFrameMouseMotion)
    EVT_PAINT(SudokuFrame::SudokuFramePaint)
    EVT_LEFT_DOWN(SudokuFrame::SudokuFrameMouseEvents)
    EVT_LEFT_UP(SudokuFrame::SudokuFrameMouseEvents)
    EVT_MIDDLE_DOWN(SudokuFrame::SudokuFrameMouseEvents)
    EVT_MIDDLE_UP(SudokuFrame::SudokuFrameMouseEvents)
    EVT_RIGHT_DOWN(SudokuFrame::SudokuFrameMouseEvents)
    EVT_RIGHT_UP(SudokuFrame::SudokuFrameMouseEvents)
    EVT_MOTION(SudokuFrame::SudokuFrameMouseEvents)
    EVT_LEFT_DCLICK(SudokuFrame::SudokuFrameMouseEvents)
    EVT_MIDDLE_DCLICK(SudokuFrame::SudokuFrameMouseEvents)
    EVT_RIGHT_DCLICK(SudokuFrame::SudokuFrameMouseEvents)
    EVT_LEAVE_WINDOW(SudokuFrame::SudokuFrameMouseEvents)
    EVT_ENTER_WINDOW(SudokuFrame::SudokuFrameMouseEvents)
    EVT_MOUSEWHEEL(SudokuFrame::SudokuFrameMouseEvents)
    EVT_DPI_CHANGED(SudokuFrame::scaleChanged)
wxEND_EVENT_TABLE()

SudokuFrame::SudokuFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style, PageOpener opener)
    : wxFrame(parent, id, title, position, size, style),
      openWebPage(opener ? std::move(opener) : PageOpener(openInDefaultBrowser))
{
    CreateGUIControls();
    // The first game asks nothing: isFirstPuzzle is still true.
    loadNewEasyPuzzle();
    blinkTimer = new SelectedBlinkTimer(this);
    blinkTimer->Start(500, wxTIMER_CONTINUOUS);
}

SudokuFrame::~SudokuFrame()
{
    // A screen reader may still hold the canvas; it must not reach this frame.
    if (canvasWindow)
        withdrawFromScreenReaders(*canvasWindow);
    // Before anything else goes, so that no tick reaches a half-destroyed frame.
    if (blinkTimer) {
        blinkTimer->Stop();
        delete blinkTimer;
        blinkTimer = nullptr;
    }
    // The canvas sends everything it gets to this frame, so it goes while the
    // frame is still whole; the toolkit would destroy it only after every
    // member here is gone.
    delete canvasWindow;
    canvasWindow = nullptr;
    drawState.reset();
}

void SudokuFrame::CreateGUIControls()
{
    // Above scale 1 only the 2x artwork is drawn, which the draw state
    // decodes: the 1x pictures are left until a screen at 1x shows them.
    const bool designScale = windowScale(*this) == 1.0;

    SetTitle(wxT("Gridmoor - Version 1.0"));
    // Sizes are in design pixels, which FromDIP turns into the window's own
    // units (device pixels on Windows).
    SetSize(wxRect(FromDIP(wxPoint(8, 8)), FromDIP(wxSize(645, 510))));
    // The outer size above leaves a client area that depends on the window
    // decorations; the picture is exactly 640 x 480, so pin the client area.
    SetClientSize(FromDIP(designWindowSize));
    Centre(wxBOTH);
    Bind(wxEVT_SIZE, &SudokuFrame::recentreOnceDecorated, this);
    // The canvas covers every pixel; nothing needs erasing first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    canvasWindow = new SudokuCanvas(this);
    exposeToScreenReaders(*canvasWindow,
                          {[this] { return readerState(); }, [this](int entry) { activateEntry(entry); }});

    // The 32 px icon for the first showing; every other size follows the
    // first paint.
    wxIcon icon;
    icon.CopyFromBitmap(drawableXpm(icon_xpm));
    SetIcon(icon);

    // Our own decoder makes the same images as the toolkit's XPM reader,
    // which would take most of the start-up time. The paused screen and the
    // help page wait until they are first shown.
    if (designScale) {
        easyLevelBitmap = madeOrFallback([] { return drawableXpm(easy_level_xpm); }, captionSize, 1.0);
        mediumLevelBitmap = madeOrFallback([] { return drawableXpm(medium_level_xpm); }, captionSize, 1.0);
        hardLevelBitmap = madeOrFallback([] { return drawableXpm(hard_level_xpm); }, captionSize, 1.0);
        // On this thread: measured side by side, decoding it on another
        // while the window was made gained nothing at 1x (0.6 ms of work).
        bgBitmap = madeOrFallback([] { return drawableXpm(proper_bg_xpm); }, designWindowSize, 1.0);
    }
    // Made now, so that on a 2x screen its background decodes on another
    // thread while the window is made, the one start-up thread that pays.
    ensureDrawState();
}

// Every size the art tool draws, so that a task bar of any scale finds a
// sharp one.
void SudokuFrame::setWindowIcons()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle icons;
    for (const EmbeddedPng& png : windowIconPngs) {
        wxMemoryInputStream stream(png.data, png.size);
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG)));
        icons.AddIcon(icon);
    }
    SetIcons(icons);
}

// A window moved to a screen of another scale: everything painting kept
// was made for the old one.
void SudokuFrame::scaleChanged(wxDPIChangedEvent& WXUNUSED(event))
{
    // Handled, not skipped: wxMSW would otherwise set the window to Windows'
    // linearly scaled outer size afterwards, over the client size set here.
    drawState.reset();
    // Where windows are sized in device pixels, the picture's size changed.
    SetClientSize(FromDIP(designWindowSize));
    if (canvasWindow) {
        canvasWindow->SetSize(FromDIP(designWindowSize));
        canvasWindow->Refresh(false);
    }
}

// A window manager adds its title bar and borders only once the window is
// shown, so the first centring placed the client area, not the whole window.
// Centre again when the outer size first grows past the client area. Without
// a window manager (or with one that reports no frame extents) that never
// happens and the handler simply stays bound, doing nothing.
void SudokuFrame::recentreOnceDecorated(wxSizeEvent& event)
{
    event.Skip();
    if (IsShown() && GetSize() != GetClientSize()) {
        Centre(wxBOTH);
        Unbind(wxEVT_SIZE, &SudokuFrame::recentreOnceDecorated, this);
    }
}

void SudokuFrame::showCursor(wxStockCursor cursor)
{
    // The canvas covers the frame: the pointer takes its shape from it.
    const wxCursor shape(cursor);
    SetCursor(shape);
    canvasWindow->SetCursor(shape);
}

void SudokuFrame::OnClose(wxCloseEvent& WXUNUSED(event))
{
    Destroy();
}

// Every paint covers the whole client area, so erasing would only flicker.
void SudokuFrame::SudokuFrameEraseBackground(wxEraseEvent& WXUNUSED(event)) {}

SudokuFrame* newGameFrame(PageOpener opener)
{
    return new SudokuFrame(nullptr, 1, wxT("Gridmoor"), wxDefaultPosition, wxDefaultSize,
                           wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX, std::move(opener));
}
