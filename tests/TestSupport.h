#ifndef GRIDMOOR_TESTSUPPORT_H
#define GRIDMOOR_TESTSUPPORT_H

// Shared helpers for tests that drive a real SudokuFrame.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "SudokuFrame.h"
#include "SyntheticInput.h"

// A message box as the code under test asked for it.
struct ShownDialog {
    wxString caption;
    wxString message;
    long style;
    wxWindow* parent;
};

// Answers modal dialogs in place of the player. One instance is installed for
// the whole test run; a test scripts the answers it expects with expect().
// Any dialog without a scripted answer fails the running test and is closed
// at once with wxID_CANCEL, so a stray box can never hang the run.
class DialogScript
{
public:
    static DialogScript& instance();

    // The next message box gets this answer (wxYES, wxNO, wxOK or wxCANCEL).
    void expect(int answer);
    // The next message box runs this while it is open, before its answer, as
    // the box's own event loop would run what comes meanwhile.
    void whileShown(std::function<void()> action);
    // Fails the current test for scripted answers that no box consumed, then
    // forgets the script and the record.
    void verifyAndReset();

    const std::vector<ShownDialog>& shown() const { return shownDialogs; }

    // Called by the hook.
    int answer(wxDialog* dialog);

private:
    std::deque<int> answers;
    std::function<void()> meanwhile;
    std::vector<ShownDialog> shownDialogs;
};

void installDialogScript();

// A logged wx error (wxLogError and the like) fails the running test unless
// the test expects it. While an ExpectLoggedError lives, errors whose text
// contains its part are accepted; when it goes, it fails the test if none came.
//     ExpectLoggedError expect(wxT("no browser"));
class ExpectLoggedError
{
public:
    explicit ExpectLoggedError(const wxString& part);
    ~ExpectLoggedError();
    ExpectLoggedError(const ExpectLoggedError&) = delete;
    ExpectLoggedError& operator=(const ExpectLoggedError&) = delete;

    // Called by the log target.
    bool accepts(const wxString& message);

private:
    wxString part;
    int matched = 0;
};

// Sends every log message to stderr (the toolkit's own target would show them
// as modal boxes at idle time) and reports logged errors as above. Installed
// before the toolkit starts, so its start-up messages are seen too.
void installTestLog();
// Delivers what other threads logged (wx holds that back for the main
// thread), so it counts for the running test.
void flushTestLog();

// The picture the frame would paint now, composed exactly as the paint handler
// does it, read back as an image.
wxImage composeFrame(SudokuFrame& frame);
// Everything of from's game state that a picture shows, copied into to.
void copyGameState(const SudokuFrame& from, SudokuFrame& to);

wxColour pixelAt(const wxImage& image, int x, int y);
// Pixels that differ between two images of the same size; -1 if sizes differ.
long countDifferentPixels(const wxImage& a, const wxImage& b);

// One expiry of a timer, as the toolkit's timer delivers it.
void tick(wxTimer& timer);

// A fresh frame with the game's own arguments, whose web links fail the
// test unless it puts its own opener in. The caller owns it until it is
// shown and closed; destroyFrame() closes it the way the toolkit does.
SudokuFrame* makeGameFrame(PageOpener opener = nullptr);
// Gives the frame a draw state like its own that composes the
// straightforward way, keeping nothing between pictures.
void composeStraightforwardly(SudokuFrame& frame);
void destroyFrame(SudokuFrame* frame);

// Lets pending events, paints and deferred deletions run.
void flushEvents();
// Keeps running events until done() holds or about thirty seconds have passed,
// for what the display server does in its own time (paints, decorations).
// The deadline costs time only when the test is failing anyway; a loaded
// machine can take seconds. Returns done()'s last answer.
bool runEventsUntil(const std::function<bool()>& done);

// gtest printing for colours, so failures show RGB values.
void PrintTo(const wxColour& colour, std::ostream* os);

#endif
