/*
 * Builds mouse and key events by hand and runs them through a window's handlers before returning,
 * and has modal dialogs answered at random through a hook.
 */
#include "SyntheticInput.h"

#include <wx/msgdlg.h>

bool sendMouse(wxWindow& window, wxEventType type, int x, int y)
{
    wxMouseEvent event(type);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
    event.m_rightDown = type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK;
    event.m_middleDown = type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_DCLICK;
    return window.ProcessWindowEvent(event);
}

bool sendKey(wxWindow& window, int keyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    event.m_keyCode = keyCode;
    // Printable ASCII also gets its character, so 65 carries 'A'; other codes leave m_uniChar
    // unset.
    if (keyCode >= 32 && keyCode < 127)
        event.m_uniChar = keyCode;
    return window.ProcessWindowEvent(event);
}

RandomDialogAnswers::RandomDialogAnswers(std::mt19937& random) : random(random)
{
    Register();
}

RandomDialogAnswers::~RandomDialogAnswers()
{
    // The toolkit keeps a pointer to a registered hook, so it must be taken out before the object
    // goes.
    Unregister();
}

// Returning an answer here makes ShowModal hand it back without showing the dialog.
int RandomDialogAnswers::Enter(wxDialog* dialog)
{
    ++boxesAnswered;
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (box && (box->GetMessageDialogStyle() & wxYES_NO)) {
        const int answers[] = {wxID_YES, wxID_NO, wxID_CANCEL};
        return answers[random() % 3];
    }
    return random() % 2 ? wxID_OK : wxID_CANCEL;
}
