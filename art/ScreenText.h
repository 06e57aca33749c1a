#ifndef GRIDMOOR_SCREENTEXT_H
#define GRIDMOOR_SCREENTEXT_H

// The words the artwork shows, in one place: the art tool draws them into
// the pictures and the game reads them out to screen readers, so what a
// player hears is what the picture says.

namespace screenText {

// The help page's explanations, a line each with the row its ink starts on.
struct HelpLine {
    const char* text;
    int top;
};
inline constexpr HelpLine helpLines[] = {
    {"You can choose between Easy, Medium or Hard by", 101},
    {"clicking on the text of the level in the toolbar.", 122},
    {"When playing Sudoku use your mouse to select", 171},
    {"cells to enter numbers. Deselect cell by clicking again.", 192},
    {"Once you have a selected cell, you can use your Up,", 241},
    {"Down, Left and Right keys to move around cells.", 262},
    {"Use your delete key anytime to clear cells/pencilmarks.", 283},
    {"With a selected cell, you can set pencil marks to help", 345},
    {"you remember possible solutions. Simply click them!", 366},
};
inline constexpr int helpLineCount = sizeof helpLines / sizeof helpLines[0];

inline constexpr const char* backToGame = "Back to Game";
inline constexpr const char* checkUpdates = "Check for Updates";

inline constexpr const char* playEasy = "Play Easy";
inline constexpr const char* playMedium = "Play Medium";
inline constexpr const char* playHard = "Play Hard";
inline constexpr const char* help = "Help";
inline constexpr const char* hint = "Hint!";
inline constexpr const char* pause = "Pause";
inline constexpr const char* reset = "Reset";

// The paused screen's notice.
inline constexpr const char* gamePaused = "Game paused";
inline constexpr const char* clickToContinue = "Please click anywhere to continue";

// The level captions: the word, then each level's name.
inline constexpr const char* level = "Level:";
inline constexpr const char* levelNames[] = {"Easy", "Medium", "Hard"};

// The picker box's heading.
inline constexpr const char* pencilMarks = "Pencil Marks";

// The time box's label.
inline constexpr const char* time = "Time:";

} // namespace screenText

#endif
