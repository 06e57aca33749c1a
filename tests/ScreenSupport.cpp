#include "ScreenSupport.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

// Through a client DC: reading through a screen DC instead returns a stale
// copy after the first read.
wxImage grabScreen(wxWindow& window)
{
    wxBitmap grab(640, 480);
    {
        wxMemoryDC dc(grab);
        wxClientDC onScreen(&window);
        dc.Blit(0, 0, 640, 480, &onScreen, 0, 0);
    }
    return grab.ConvertToImage();
}
