#ifndef GRIDMOOR_FRAMEDRAWSTATE_H
#define GRIDMOOR_FRAMEDRAWSTATE_H

#include <array>
#include <future>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "TextStamp.h"

class SudokuFrame;

// The text styles of the game screen, in the order FrameDrawState keeps them.
enum class TextStyle { hintDigit, givenDigit, enteredDigit, pencilMark, pickerDigit, markedPickerDigit, clock };
constexpr int textStyleCount = 7;

// What one paint shows, item by item. Two scenes that differ name the places
// a repaint must cover; everything else on screen stays as it is.
struct Scene {
    enum class Screen { game, help, paused };
    struct Cell {
        int value = 0;         // digit shown, 0 = none
        int style = 0;         // TextStyle of the digit
        unsigned marks = 0;    // pencil marks shown, bit k = digit k + 1
        bool hovered = false;  // the white hover box
        bool barShown = false; // the selection bar
        bool operator==(const Cell& o) const
        {
            return value == o.value && style == o.style && marks == o.marks && hovered == o.hovered &&
                   barShown == o.barShown;
        }
    };

    Screen screen = Screen::game;
    std::array<Cell, 81> cells;
    unsigned markedPickerDigits = 0; // bit k: picker digit k + 1 drawn dark
    int pickerHover = -1;            // picker square with the hover box, -1 = none
    unsigned underlines = 0;         // bit per underline of the screen shown
    wxString clock;
    int level = 0;

    // What the frame's state puts on screen.
    static Scene of(const SudokuFrame& frame);
    // Logical rectangles whose picture differs between the two scenes.
    static std::vector<wxRect> changedPlaces(const Scene& before, const Scene& after);
};

// Everything painting keeps from one paint to the next, made for one content
// scale and one font scaling of the desktop: the canvas the picture is
// composed on, the artwork at that scale, the text styles with their stamps,
// the pencil-mark patterns, and the scene that is on screen. The frame owns
// one and makes a new one when the window's scale or the desktop's text
// size changes.
class FrameDrawState
{
public:
    // reuseWork false composes the straightforward way: a fresh canvas and
    // every text drawn anew at each paint, for tests that prove the two equal.
    FrameDrawState(SudokuFrame& frame, double scale, double fontScaling, bool reuseWork);
    FrameDrawState(const FrameDrawState&) = delete;
    FrameDrawState& operator=(const FrameDrawState&) = delete;

    double scale() const { return contentScale; }
    double fontScaling() const { return desktopFontScaling; }
    bool reusesWork() const { return reuseWork; }

    enum class Picture { background, paused, help, easyCaption, mediumCaption, hardCaption };
    // An image of the artwork at this scale: at scale 1 the frame's own
    // bitmap, above it drawn from the 2x artwork when first asked for.
    const wxBitmap& picture(Picture which);

    // The canvas, 640 x 480 logical pixels at this scale. Without reuse, a
    // fresh one at each call.
    wxBitmap& canvas();

    // The visit-site label at this scale, made on first use; veiled, as the
    // paused screen shows it. Without reuse, made anew at each call. Invalid
    // where it could not be made: the paint then goes without it.
    const wxBitmap& siteLabel(bool veiled);

    TextStamps& style(TextStyle which) { return styles[int(which)]; }
    MarkPatterns& markPatterns() { return marks; }

    // Called after each composition: the first one draws its texts directly,
    // later ones through stamps.
    void composed();

    // The scene last asked for on screen: what a repaint request compares
    // the frame's state with. Set to the frame's state when the draw state
    // is made, which is then painted whole.
    Scene shown;

private:
    SudokuFrame& frame;
    double contentScale;
    double desktopFontScaling;
    bool reuseWork;
    wxBitmap kept;
    std::array<wxBitmap, 6> scaledPictures;
    wxBitmap siteLabelBitmap; // invalid where the label could not be made
    wxBitmap veiledSiteLabelBitmap;
    bool siteLabelMade = false; // so that a label that fails is not tried again at every paint
    // Above scale 1 the background's pixels, decoded on another thread while
    // the rest of start-up runs.
    std::future<wxImage> backgroundDecoding;
    bool stampsHeld = true;
    std::vector<TextStamps> styles;
    MarkPatterns marks;
};

// DrawLine(x1, y, x2, y) with the DC's black one-pixel pen, and
// DrawRectangle(x, y, width, height) with that pen and the white brush. At
// scale 1 they are those very calls; above it the toolkit centres a line
// half a device pixel off its logical pixel, so there they fill whole
// device pixels instead, each logical pixel exactly.
void drawRow(wxDC& dc, int x1, int x2, int y);
void drawBox(wxDC& dc, int x, int y, int width, int height);

// A bitmap of the image's pixels at that scale (its logical size is the
// image's over the scale).
wxBitmap bitmapFromImage(const wxImage& image, double scale);

// The picture under the paused screen's veil: grey (106, 106, 106) at 80 %
// opacity over it, each channel 0.2 c + 85.
wxBitmap veiledPicture(const wxBitmap& picture);

// The pencil marks stored for a cell, bit k for the mark k + 1.
unsigned markPattern(const SudokuFrame& frame, int cell);

// The TextStyle of the digit in a cell that shows one.
int digitStyle(const SudokuFrame& frame, int cell);

#endif
