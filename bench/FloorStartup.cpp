// The start-up floor: the least a wx program can do to show a 640 x 480
// window with something painted in it. Its one paint fills the client area
// with floorColour, which is how the watcher knows that paint has landed.
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include "FloorColours.h"
#include "ScreenLayout.h"

namespace {

class FloorFrame : public wxFrame
{
public:
    FloorFrame()
        : wxFrame(nullptr, wxID_ANY, wxT("Floor"), wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX)
    {
        // In design pixels, as the game: on GTK the same 640 x 480, on
        // Windows device pixels, 1280 x 960 at 192 DPI.
        SetClientSize(FromDIP(wxSize(screenLayout::windowWidth, screenLayout::windowHeight)));
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &FloorFrame::onPaint, this);
    }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        dc.SetBackground(wxBrush(colourOf(startupFloorRgb)));
        dc.Clear();
    }
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new FloorFrame)->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(FloorApp);
