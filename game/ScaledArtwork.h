#ifndef GRIDMOOR_SCALEDARTWORK_H
#define GRIDMOOR_SCALEDARTWORK_H

// The game's artwork at the scale the window is drawn at.

#include <array>
#include <future>

#include <wx/bitmap.h>
#include <wx/image.h>

class SudokuFrame;

// Every whole-window picture and level caption at one scale, each decoded
// when first asked for. At scale 1 they are the frame's own bitmaps, the
// paused screen and the help page decoded into them on first use; above it
// they are drawn from the 2x artwork, the background on another thread from
// the moment this is made.
class ScaledArtwork
{
public:
    enum class Picture { background, paused, help, easyCaption, mediumCaption, hardCaption };

    ScaledArtwork(SudokuFrame& frame, double scale);
    ScaledArtwork(const ScaledArtwork&) = delete;
    ScaledArtwork& operator=(const ScaledArtwork&) = delete;

    double scale() const { return contentScale; }
    const wxBitmap& picture(Picture which);

private:
    SudokuFrame& frame;
    double contentScale;
    std::array<wxBitmap, 6> scaledPictures;
    std::future<wxImage> backgroundDecoding;
};

// A bitmap of the image's pixels at that scale (its logical size is the
// image's over the scale).
wxBitmap bitmapFromImage(const wxImage& image, double scale);

// The picture under the paused screen's veil: grey (106, 106, 106) at 80 %
// opacity over it, each channel 0.2 c + 85.
wxBitmap veiledPicture(const wxBitmap& picture);

#endif
