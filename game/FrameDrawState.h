#ifndef GRIDMOOR_FRAMEDRAWSTATE_H
#define GRIDMOOR_FRAMEDRAWSTATE_H

#include <utility>
#include <vector>

#include <wx/bitmap.h>

#include "ScaledArtwork.h"
#include "Scene.h"
#include "SiteLabel.h"
#include "TextStamp.h"
#include "TextStyles.h"

class SudokuFrame;

// Everything painting keeps from one paint to the next, made for one content
// scale and one font scaling of the desktop: the canvas the picture is
// composed on, the artwork at that scale, the text styles with their stamps,
// the pencil-mark patterns, and the scene that is on screen. The frame owns
// one and makes a new one when the window's scale or the desktop's text
// size changes.
class FrameDrawState
{
public:
    // How pictures are composed. Reusing work keeps the canvas, the label
    // and text stamps from paint to paint; the straightforward way keeps
    // nothing and draws every text anew, for tests that prove the two equal.
    enum class Composition { reuseWork, straightforward };

    // labelContexts draws the site label's outline type, the toolkit's when
    // none is given; a test gives one that fails, to see a paint go on
    // without the label.
    FrameDrawState(SudokuFrame& frame, double scale, double fontScaling,
                   Composition composition = Composition::reuseWork, ImageContextMaker labelContexts = {});
    FrameDrawState(const FrameDrawState&) = delete;
    FrameDrawState& operator=(const FrameDrawState&) = delete;

    double scale() const { return artwork.scale(); }
    double fontScaling() const { return desktopFontScaling; }

    // The canvas, 640 x 480 logical pixels at this scale. Without reuse, a
    // fresh one at each call.
    wxBitmap& canvas();
    // Above scale 1, before the first canvas is made, makes the background's
    // own bitmap the canvas (ScaledArtwork::takeBackground) and says so: it
    // already shows the background everywhere.
    bool takeBackgroundAsCanvas();

    // The visit-site label at this scale, made on first use; veiled, as the
    // paused screen shows it. Without reuse, made anew at each call. Invalid
    // where it could not be made: the paint then goes without it.
    const wxBitmap& siteLabel(bool veiled);

    TextStamps& style(TextStyle which) { return styles[int(which)]; }
    MarkPatterns& markPatterns() { return marks; }

    // True once, at the first asking after the first composition of this
    // state: the moment for what waits until the first picture is out (the
    // window's icons in every size for this scale, a clean background).
    bool firstAskAfterPicture()
    {
        if (stampsHeld || iconsAsked)
            return false;
        iconsAsked = true;
        return true;
    }

    // Called after each composition: the first one draws its texts directly,
    // later ones through stamps.
    void composed();

    ScaledArtwork artwork;
    // The scene last asked for on screen: what a repaint request compares
    // the frame's state with. Set to the frame's state when the draw state
    // is made, which is then painted whole.
    Scene shown;

private:
    double desktopFontScaling;
    bool reuseWork;
    ImageContextMaker labelContexts;
    wxBitmap kept;
    wxBitmap siteLabelBitmap; // invalid where the label could not be made
    wxBitmap veiledSiteLabelBitmap;
    bool siteLabelMade = false; // a label that fails is not tried again at every paint
    bool stampsHeld = true;
    bool iconsAsked = false;
    std::vector<TextStamps> styles;
    MarkPatterns marks;
};

#endif
