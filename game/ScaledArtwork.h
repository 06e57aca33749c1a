#ifndef GRIDMOOR_SCALEDARTWORK_H
#define GRIDMOOR_SCALEDARTWORK_H

// The game's artwork at the scale the window is drawn at.

#include <array>
#include <functional>
#include <future>
#include <memory>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "BesideWork.h"
#include "PixelRows.h"

class DrawablePixels;
class SudokuFrame;

// Every whole-window picture and level caption at one scale, each decoded
// when first asked for and kept here; painting changes nothing of the
// frame's. At scale 1 the pictures are the frame's own bitmaps where it has
// made them, the paused screen and the help page decoded on first use where
// not; above it they are drawn from the 2x artwork, the background on
// another thread from the moment this is made. Every picture is decoded
// straight into the pixels painting draws it from (see DrawablePixels).
//
// A picture that cannot be made (memory runs out, data that does not
// decode) is painted as a plain white field of its size instead, so that
// the board and every text still show and nothing is thrown out of a paint.
class ScaledArtwork
{
public:
    enum class Picture { background, paused, help, easyCaption, mediumCaption, hardCaption };

    // Writes the pixels of a picture above scale 1 into rows of its size at
    // that scale, false where it cannot; by default the 2x artwork, resized
    // to other scales. Called on another thread for the background. A test
    // gives one that fails.
    using Decoder = std::function<bool(Picture which, double scale, const PixelRows& into)>;

    ScaledArtwork(const SudokuFrame& frame, double scale, Threads threads = Threads::allowed, Decoder decoder = {});
    ~ScaledArtwork();
    ScaledArtwork(const ScaledArtwork&) = delete;
    ScaledArtwork& operator=(const ScaledArtwork&) = delete;

    double scale() const { return contentScale; }
    const wxBitmap& picture(Picture which);

    // Above scale 1, the background's own bitmap, handed over to be the
    // first canvas: the first picture is composed on its pixels, which
    // already show the background everywhere, rather than on a copy of
    // them. The background is then decoded again for the repaints that
    // restore it, from decodeBackgroundAgain() on or when first asked for.
    // Invalid at scale 1, where the background is the frame's.
    wxBitmap takeBackground();
    // Starts decoding a taken background again on the other thread.
    void decodeBackgroundAgain();

private:
    wxBitmap make(Picture which);
    void startBackgroundDecoding();

    const SudokuFrame& frame;
    double contentScale;
    Threads threads;
    Decoder decode;
    bool backgroundTaken = false;
    std::array<wxBitmap, 6> pictures;
    // Written by the background's decoding, which is waited for before
    // they go.
    std::unique_ptr<DrawablePixels> backgroundPixels;
    std::future<bool> backgroundDecoding;
};

// The 2x artwork of a picture written into rows of its size at the scale:
// straight from the PNG at 2x, resized at other scales. Needs no toolkit
// window: it may run on another thread.
bool decodeArtwork(ScaledArtwork::Picture which, double scale, const PixelRows& into);

// A picture's size in device pixels at a scale.
wxSize deviceSizeOf(ScaledArtwork::Picture which, double scale);

// One of our XPM arrays at scale 1, decoded straight into the pixels that
// painting draws from; through the toolkit's bitmap where that cannot be.
wxBitmap drawableXpm(const char* const* xpm);

// What make() gives, or the plain white field standing for a picture that
// could not be made: `designSize` design pixels at that scale.
wxBitmap madeOrFallback(const std::function<wxBitmap()>& make, const wxSize& designSize, double scale);

// A bitmap of the image's pixels at that scale (its logical size is the
// image's over the scale), held only in the form painting reads.
wxBitmap bitmapFromImage(const wxImage& image, double scale);

// The picture under the paused screen's veil: grey (106, 106, 106) at 80 %
// opacity over it, each channel 0.2 c + 85.
wxBitmap veiledPicture(const wxBitmap& picture);

#endif
