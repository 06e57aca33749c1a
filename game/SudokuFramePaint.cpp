// Painting: each picture is composed off screen on a canvas and copied to
// the window, only where something changed.

#include "SudokuFrame.h"

#include <wx/dcclient.h>
#include <wx/region.h>

#include "DesignSize.h"
#include "FrameDrawState.h"
#include "Platform.h"

void SudokuFrame::SudokuFramePaint(wxPaintEvent& event)
{
    // The frame's own client area lies under the canvas and never shows.
    if (event.GetEventObject() != canvasWindow) {
        wxPaintDC unseen(this);
        return;
    }
    wxPaintDC paintDC(canvasWindow);
    wxRegion damaged = designRegion(*canvasWindow, canvasWindow->GetUpdateRegion());
    if (ensureDrawState()) {
        // A new scale or text size: everything is drawn anew.
        damaged = wxRegion(wxRect(designWindowSize));
        canvasWindow->Refresh(false);
    }
    wxMemoryDC memoryDC;
    composeRegion(memoryDC, damaged);
    useWindowCoordinates(memoryDC);
    for (wxRegionIterator place(damaged); place; ++place) {
        const wxRect r = windowRect(*canvasWindow, place.GetRect());
        paintDC.Blit(r.x, r.y, r.width, r.height, &memoryDC, r.x, r.y, wxCOPY, false);
    }
    memoryDC.SelectObject(wxNullBitmap);
}

bool SudokuFrame::ensureDrawState()
{
    const double scale = windowScale(canvasWindow ? *static_cast<wxWindow*>(canvasWindow) : *this);
    const double fontScaling = desktopFontScaling();
    if (drawState && drawState->scale() == scale && drawState->fontScaling() == fontScaling)
        return false;
    drawState = std::make_unique<FrameDrawState>(*this, scale, fontScaling);
    return true;
}

FrameDrawState& SudokuFrame::paintState()
{
    if (!drawState)
        ensureDrawState();
    return *drawState;
}

void SudokuFrame::refreshChanges()
{
    // Before there is a draw state nothing is on screen to keep.
    if (!drawState || !canvasWindow)
        return;
    Scene now = Scene::of(*this);
    for (const wxRect& place : Scene::changedPlaces(drawState->shown, now))
        canvasWindow->RefreshRect(windowRect(*canvasWindow, place), false);
    drawState->shown = std::move(now);
    tellScreenReaders(*canvasWindow);
}

wxBitmap SudokuFrame::composePicture(wxMemoryDC& dc)
{
    ensureDrawState();
    return composeRegion(dc, wxRegion(wxRect(designWindowSize)));
}

wxBitmap SudokuFrame::composeRegion(wxMemoryDC& dc, const wxRegion& region)
{
    FrameDrawState& state = paintState();
    // Pause wins over the help page; each covers the whole window.
    using Picture = ScaledArtwork::Picture;
    const Picture shown = isPaused ? Picture::paused : isHelpShown ? Picture::help : Picture::background;
    // Above 1x the first game screen is composed on the background's own
    // pixels: a full-window copy fewer on the way to the first picture.
    const bool backgroundInPlace = shown == Picture::background && state.takeBackgroundAsCanvas();
    wxBitmap& canvas = state.canvas();
    selectInDesignPixels(dc, canvas);
    // One pass over the whole region: each layer is drawn once however many
    // places changed.
    clipToDesignRegion(dc, region);
    if (!backgroundInPlace)
        drawScaledBitmap(dc, state.artwork.picture(shown), 0, 0);
    composeScreen(dc);
    dc.DestroyClippingRegion();
    state.composed();
    return canvas;
}

void SudokuFrame::composeScreen(wxMemoryDC& dc)
{
    if (isPaused) {
        drawSiteLabel(dc);
        return;
    }
    if (isHelpShown) {
        drawHelpUnderlines(dc);
        return;
    }
    // Later layers cover earlier ones: a hover box hides the cell's artwork
    // but not its digit, and the selection bar shows on it.
    drawSiteLabel(dc);
    drawCellRollovers(dc);
    drawUnderlines(dc);
    drawSelectedCell(dc);
    drawCurrentSudoku(dc);
    drawPuzzleTime(dc);
    drawPencilRollovers(dc);
    drawCurrentPencilMarks(dc);
    drawCurrentLevel(dc);
}
