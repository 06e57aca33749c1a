#ifndef GRIDMOOR_SUDOKUFRAME_H
#define GRIDMOOR_SUDOKUFRAME_H

#include <map>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/timer.h>

class SudokuFrame;

// The frame's repeating tick timer, bound to the frame it drives.
class SelectedBlinkTimer : public wxTimer
{
public:
    explicit SelectedBlinkTimer(SudokuFrame* frame);

private:
    SudokuFrame* frame; // not owned
};

// The one game window. All game state lives here as plain data: handlers
// change it and ask for a repaint, painting only reads it. The members are
// public so that tests can set up and inspect any state directly.
class SudokuFrame : public wxFrame
{
public:
    SudokuFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position, const wxSize& size, long style);
    ~SudokuFrame() override;

    // Artwork, loaded once and never drawn on.
    wxBitmap bgBitmap;          // 640 x 480, the game screen
    wxBitmap pausedBgBitmap;    // 640 x 480
    wxBitmap helpBitmap;        // 640 x 480
    wxBitmap easyLevelBitmap;   // 110 x 17 level captions
    wxBitmap mediumLevelBitmap;
    wxBitmap hardLevelBitmap;

    // Hover flags: the pointer is over that item. At most one is true.
    bool underlineHelp;
    bool underlineVisitSite;
    bool underlineHint;
    bool underlinePause;
    bool underlineReset;
    bool underlineEasy;
    bool underlineMedium;
    bool underlineHard;
    bool underlineBackToGame;   // help page
    bool underlineCheckUpdates; // help page

    bool selectedBlinkOn; // phase of the selected cell's bar: true = drawn
    bool isPaused;        // wins over isHelpShown when painting
    bool isFinished;      // solved and congratulated; the clock stands
    bool isFirstPuzzle;   // the first load asks no leave-game question
    bool isHelpShown;

    // Indices: -1 = none. A given cell is never the rollover or selected cell.
    int cellRollover;  // board cell under the pointer, 0..80
    int paperRollover; // picker square under the pointer, 0..8
    int selectedCell;  // 0..80
    int hintCell;      // cell highlighted by the last hint, 0..80
    int hintCountdown; // ticks left of the hint highlight, 0..40

    int currentLevel = 1;     // 1 easy, 2 medium, 3 hard
    double puzzleTime = 0.0;  // seconds, in steps of 0.5

    SelectedBlinkTimer* blinkTimer = nullptr; // owned

    // Per-cell maps keyed by cell index 0..80; a missing entry reads as 0.
    std::map<int, int> currentPuzzle;  // digit shown, 0 = empty
    std::map<int, int> solutionPuzzle; // 1..9
    std::map<int, std::map<int, int>> pencilMarks; // cell -> (k -> 0/1), mark k is digit k + 1
    std::map<int, int> givenPuzzle;    // given digit, 0 = not a given

    void CreateGUIControls();

    void OnClose(wxCloseEvent& event);
    void SudokuFrameEraseBackground(wxEraseEvent& event);
    void SudokuFramePaint(wxPaintEvent& event);

    // Composes the current screen into dc, which must hold a private copy of
    // bgBitmap. The paint handler blits the result; tests read its pixels.
    void composeScreen(wxMemoryDC& dc);

private:
    void recentreOnceDecorated(wxSizeEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif
