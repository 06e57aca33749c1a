#ifndef GRIDMOOR_SYNTHETICINPUT_H
#define GRIDMOOR_SYNTHETICINPUT_H

// Input delivered through a window's own event table, as the toolkit would
// deliver it, and message boxes answered as a player might: for the tests and
// for the benchmarks that play the game.

#include <random>

#include <wx/event.h>
#include <wx/modalhook.h>
#include <wx/window.h>

bool sendMouse(wxWindow& window, wxEventType type, int x, int y);
bool sendKey(wxWindow& window, int keyCode);

// While it lives, answers every message box at random ahead of any hook
// installed before it: a question with Yes, No or Cancel (Escape and the
// close button), any other box with OK or Cancel. Draws from the caller's
// random source, so a seeded run replays.
class RandomDialogAnswers : public wxModalDialogHook
{
public:
    explicit RandomDialogAnswers(std::mt19937& random);
    ~RandomDialogAnswers() override;
    RandomDialogAnswers(const RandomDialogAnswers&) = delete;
    RandomDialogAnswers& operator=(const RandomDialogAnswers&) = delete;

    long boxes() const { return boxesAnswered; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::mt19937& random;
    long boxesAnswered = 0;
};

#endif
