// The idle floor: a 640 x 480 window that repaints twice a second, each paint
// one blit of a bitmap made ready at start at the window's scale, as a window
// that shows a crisp picture must.
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "FloorColours.h"
#include "ScreenLayout.h"

namespace {

class IdleFrame : public wxFrame
{
public:
    IdleFrame()
        : wxFrame(nullptr, wxID_ANY, wxT("Idle floor"), wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
          timer(this)
    {
        const wxSize window(screenLayout::windowWidth, screenLayout::windowHeight);
        SetClientSize(window);
        picture.CreateWithDIPSize(window, GetContentScaleFactor(), 24);
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(colourOf(idleFloorRgb)));
        dc.Clear();
        dc.SelectObject(wxNullBitmap);

        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &IdleFrame::onPaint, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Refresh(); });
        timer.Start(500);
    }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC paintDC(this);
        wxMemoryDC memoryDC(picture);
        paintDC.Blit(0, 0, screenLayout::windowWidth, screenLayout::windowHeight, &memoryDC, 0, 0, wxCOPY, false);
    }

    wxBitmap picture;
    wxTimer timer;
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new IdleFrame)->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(FloorApp);
