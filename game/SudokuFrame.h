#ifndef GRIDMOOR_SUDOKUFRAME_H
#define GRIDMOOR_SUDOKUFRAME_H

#include <functional>
#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "ScreenReading.h"
#include "WebLinks.h"

class SudokuFrame;
class FrameDrawState;

// The frame's repeating 500 ms tick, bound to the frame it drives. It is its
// own owner, so each expiry calls the frame directly.
class SelectedBlinkTimer : public wxTimer
{
public:
    explicit SelectedBlinkTimer(SudokuFrame* frame);
    void Notify() override;

private:
    SudokuFrame* frame; // not owned
};

// The one game window. All game state lives here as plain data: handlers
// change it and ask for a repaint, painting only reads it. The members are
// public so that tests can set up and inspect any state directly.
//
// Every member has its first value where it is declared: the toolkit sends
// size and move events while the constructor is still running.
class SudokuFrame : public wxFrame
{
public:
    // An empty opener stands for the default browser.
    SudokuFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                long style, PageOpener opener = openInDefaultBrowser);
    ~SudokuFrame() override;

    // Artwork at scale 1, never drawn on; what painting draws is read
    // through the draw state's artwork. Above scale 1 they may stay empty.
    // The paused screen and the help page are decoded when the player first
    // opens them (loadScreenPictures).
    wxBitmap bgBitmap;        // 640 x 480, the game screen
    wxBitmap pausedBgBitmap;  // 640 x 480
    wxBitmap helpBitmap;      // 640 x 480
    wxBitmap easyLevelBitmap; // 110 x 17 level captions
    wxBitmap mediumLevelBitmap;
    wxBitmap hardLevelBitmap;

    // The child window that covers the client area: the picture is painted
    // there, and it hands its mouse and key events to this frame's table.
    wxWindow* canvasWindow = nullptr;

    // What painting keeps between paints, made for the window's scale;
    // empty until the first paint or composition.
    std::unique_ptr<FrameDrawState> drawState;
    // How the web links open their page: fixed when the frame is made, never empty.
    const PageOpener openWebPage;

    // Hover flags: the pointer is over that item. At most one is true.
    bool underlineHelp = false;
    bool underlineVisitSite = false;
    bool underlineHint = false;
    bool underlinePause = false;
    bool underlineReset = false;
    bool underlineEasy = false;
    bool underlineMedium = false;
    bool underlineHard = false;
    bool underlineBackToGame = false;   // help page
    bool underlineCheckUpdates = false; // help page

    bool selectedBlinkOn = true; // phase of the selected cell's bar: true = drawn
    bool isPaused = false;       // wins over isHelpShown when painting
    bool isFinished = false;     // solved and congratulated; the clock stands
    bool isFirstPuzzle = true;   // the first load asks no leave-game question
    bool isHelpShown = false;
    // A message box is open. The toolkit keeps the mouse and keys from the
    // frame meanwhile; a screen reader's press, run from the box's own event
    // loop, must be kept out here.
    bool isAsking = false;

    // Indices: -1 = none. A given cell is never the rollover or selected cell.
    int cellRollover = -1;  // board cell under the pointer, 0..80
    int paperRollover = -1; // picker square under the pointer, 0..8
    int selectedCell = -1;  // 0..80
    int hintCell = -1;      // cell highlighted by the last hint, 0..80
    int hintCountdown = -1; // ticks left of the hint highlight, 0..40

    int currentLevel = 1;    // 1 easy, 2 medium, 3 hard
    double puzzleTime = 0.0; // seconds, in steps of 0.5

    SelectedBlinkTimer* blinkTimer = nullptr; // owned

    // Per-cell maps keyed by cell index 0..80; a missing entry reads as 0.
    std::map<int, int> currentPuzzle;              // digit shown, 0 = empty
    std::map<int, int> solutionPuzzle;             // 1..9
    std::map<int, std::map<int, int>> pencilMarks; // cell -> (k -> 0/1), mark k is digit k + 1
    std::map<int, int> givenPuzzle;                // given digit, 0 = not a given

    void CreateGUIControls();

    // Window events.
    void OnClose(wxCloseEvent& event);
    void SudokuFrameEraseBackground(wxEraseEvent& event);
    void SudokuFramePaint(wxPaintEvent& event);
    void SudokuFrameMouseMotion(wxMouseEvent& event);
    void SudokuFrameMouseEvents(wxMouseEvent& event);
    void SudokuFrameKeyDown(wxKeyEvent& event);

    // Puzzle lifecycle: a new game of each level, and the reset.
    void loadNewEasyPuzzle();
    void loadNewMediumPuzzle();
    void loadNewHardPuzzle();
    // Installs a new puzzle; false when the player keeps the current game.
    bool setCurrentPuzzle(std::map<int, int>& puzzle, std::map<int, int>& solution);
    void resetCurrentPuzzle();

    // Entry and the completion check.
    void setSelectedCell(int value); // 0 clears; needs a selected cell
    bool isGiven(int cell);
    void calcFinishedPuzzle();

    void calcHint();

    // One tick of the blink timer.
    void blinkSelected();

    // Hover tracking.
    void calcUnderlines(int x, int y);
    void calcCellRollover(int x, int y);
    void calcPaperRollover(int x, int y);

    // Clicks and keys. pressEntry presses an entry of the screen table as a
    // click on it does, for the pointer and screen readers alike; what it
    // may press is the caller's to judge.
    void pressEntry(int entry);
    void pressItem(Item item);
    void calcCellSelected();
    void calcPencilMarkSelected();
    void moveSelectedCell(int step);

    // Paint layers: each draws into the paint handler's DC and changes no member.
    void drawSiteLabel(wxMemoryDC& dc); // the visit-site link's label, for this build's site
    void drawCellRollovers(wxMemoryDC& dc);
    void drawUnderlines(wxMemoryDC& dc);
    void drawSelectedCell(wxMemoryDC& dc);
    void drawCurrentSudoku(wxMemoryDC& dc);
    void drawPuzzleTime(wxMemoryDC& dc);
    void drawPencilRollovers(wxMemoryDC& dc);
    void drawCurrentPencilMarks(wxMemoryDC& dc);
    void drawCurrentLevel(wxMemoryDC& dc);
    void drawHelpUnderlines(wxMemoryDC& dc);

    // Selects the canvas into dc and composes the whole current screen on
    // it. Tests and benchmarks deselect it and read the returned picture.
    wxBitmap composePicture(wxMemoryDC& dc);
    // The same inside region only, leaving the rest of the canvas as it was,
    // with the draw state as it is.
    wxBitmap composeRegion(wxMemoryDC& dc, const wxRegion& region);
    // The layers of the current screen, drawn over its picture in dc.
    void composeScreen(wxMemoryDC& dc);
    // The draw state for the window's scale and the desktop's text size,
    // made anew when either changed; true when it was made anew.
    bool ensureDrawState();
    // The draw state, made first if there is none yet.
    FrameDrawState& paintState();
    // Asks for a repaint of the places whose picture the state changes since
    // the last request have changed, and of nothing else.
    void refreshChanges();
    // Decodes the picture of the screen just opened, where scale 1 shows it.
    void loadScreenPictures();

    // What a screen reader reads of the state.
    ReaderState readerState() const;
    // A screen reader's press of an entry of the screen table: what a click
    // on it does, with the hover left where the pointer left it. Nothing for
    // an entry that is not on the screen shown or takes no press, nor while
    // a message box is open.
    void activateEntry(int entry);

    // The clock's text for puzzleTime.
    wxString puzzleTimeText() const;
    // Every size of the window icon, for task bars of any scale.
    void setWindowIcons();
    // The pointer's shape over the window.
    void showCursor(wxStockCursor cursor);

    // The one way the game shows a message box. The frame takes the keyboard
    // back afterwards: on GTK the focus would stay with the closed box.
    int showMessage(const wxString& message, const wxString& caption, long style, wxWindow* parent);

private:
    void recentreOnceDecorated(wxSizeEvent& event);
    void scaleChanged(wxDPIChangedEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// The game's window as the application makes it: id 1, fixed size, caption
// and close box but neither resizing nor maximising. Not yet shown.
SudokuFrame* newGameFrame(PageOpener opener = openInDefaultBrowser);

#endif
