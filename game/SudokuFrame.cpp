// The frame's construction, teardown and event routing.

#include "SudokuFrame.h"

#include <wx/icon.h>

#include "Artwork.h"

wxBEGIN_EVENT_TABLE(SudokuFrame, wxFrame)
    EVT_CLOSE(SudokuFrame::OnClose)
    EVT_ERASE_BACKGROUND(SudokuFrame::SudokuFrameEraseBackground)
    EVT_PAINT(SudokuFrame::SudokuFramePaint)
wxEND_EVENT_TABLE()

SelectedBlinkTimer::SelectedBlinkTimer(SudokuFrame* frame) : frame(frame) {}

SudokuFrame::SudokuFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style)
{
    CreateGUIControls();

    underlineHelp = false;
    underlineVisitSite = false;
    underlineHint = false;
    underlinePause = false;
    underlineReset = false;
    underlineEasy = false;
    underlineMedium = false;
    underlineHard = false;
    underlineBackToGame = false;
    underlineCheckUpdates = false;
    selectedBlinkOn = true;
    isPaused = false;
    isFinished = false;
    isFirstPuzzle = true;
    isHelpShown = false;
    cellRollover = -1;
    paperRollover = -1;
    selectedCell = -1;
    hintCell = -1;
    hintCountdown = -1;
}

SudokuFrame::~SudokuFrame()
{
    // Before anything else goes, so that no tick reaches a half-destroyed frame.
    if (blinkTimer) {
        blinkTimer->Stop();
        delete blinkTimer;
        blinkTimer = nullptr;
    }
}

void SudokuFrame::CreateGUIControls()
{
    SetTitle(wxT("Gridmoor - Version 1.0"));
    SetSize(8, 8, 645, 510);
    // The outer size above leaves a client area that depends on the window
    // decorations; the picture is exactly 640 x 480, so pin the client area.
    SetClientSize(640, 480);
    Centre(wxBOTH);
    Bind(wxEVT_SIZE, &SudokuFrame::recentreOnceDecorated, this);
    // A frame without child windows gets no key events on GTK unless it can
    // take the focus itself.
    SetCanFocus(true);

    wxIcon icon(icon_xpm);
    SetIcon(icon);

    bgBitmap = wxBitmap(proper_bg_xpm);
    pausedBgBitmap = wxBitmap(paused_bg_xpm);
    helpBitmap = wxBitmap(help_xpm);
    easyLevelBitmap = wxBitmap(easy_level_xpm);
    mediumLevelBitmap = wxBitmap(medium_level_xpm);
    hardLevelBitmap = wxBitmap(hard_level_xpm);
}

// A window manager adds its title bar and borders only once the window is
// shown, so the first centring placed the client area, not the whole window.
// Centre again when the outer size first grows past the client area.
void SudokuFrame::recentreOnceDecorated(wxSizeEvent& event)
{
    event.Skip();
    if (IsShown() && GetSize() != GetClientSize()) {
        Centre(wxBOTH);
        Unbind(wxEVT_SIZE, &SudokuFrame::recentreOnceDecorated, this);
    }
}

void SudokuFrame::OnClose(wxCloseEvent& WXUNUSED(event))
{
    Destroy();
}

// Every paint covers the whole client area, so erasing would only flicker.
void SudokuFrame::SudokuFrameEraseBackground(wxEraseEvent& WXUNUSED(event)) {}
