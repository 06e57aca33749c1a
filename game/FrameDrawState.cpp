// What painting keeps between paints.

#include "FrameDrawState.h"

#include <utility>

#include <wx/graphics.h>

#include "DesignSize.h"
#include "SudokuFrame.h"

// The styles are built from the member reuseWork, so the class must keep declaring reuseWork
// before styles.
FrameDrawState::FrameDrawState(SudokuFrame& frame, double scale, double fontScaling, Composition composition,
                               ImageContextMaker labelContexts)
    : artwork(frame, scale), shown(Scene::of(frame)), desktopFontScaling(fontScaling),
      reuseWork(composition == Composition::reuseWork),
      labelContexts(labelContexts ? std::move(labelContexts) : ImageContextMaker(outlineText::toolkitContext)),
      styles(makeTextStyles(scale, fontScaling, reuseWork))
{
    for (TextStamps& style : styles)
        style.holdStamps();
}

void FrameDrawState::composed()
{
    if (!stampsHeld)
        return;
    // Clearing this also lets firstAskAfterPicture() answer true, once.
    stampsHeld = false;
    for (TextStamps& style : styles)
        style.allowStamps();
}

bool FrameDrawState::takeBackgroundAsCanvas()
{
    // A canvas already made may hold the composed picture, so it is not replaced here.
    if (!reuseWork || kept.IsOk())
        return false;
    kept = artwork.takeBackground();
    return kept.IsOk();
}

wxBitmap& FrameDrawState::canvas()
{
    // With reuse, a background taken by takeBackgroundAsCanvas() is already valid and is returned
    // as it is. Without reuse the same member is refilled, so references from earlier calls see
    // the new canvas.
    if (!reuseWork || !kept.IsOk())
        kept.CreateWithDIPSize(designWindowSize, scale(), 24);
    return kept;
}

const wxBitmap& FrameDrawState::siteLabel(bool veiled)
{
    if (!reuseWork || !siteLabelMade) {
        siteLabelBitmap = siteLabelPicture(siteLabelText(), scale(), labelContexts);
        siteLabelMade = true;
        veiledSiteLabelBitmap = wxBitmap();
    }
    // Veiled from the plain label on first need; if that label failed, this stays invalid and is
    // returned so.
    if (veiled && (!reuseWork || !veiledSiteLabelBitmap.IsOk()) && siteLabelBitmap.IsOk())
        veiledSiteLabelBitmap = veiledPicture(siteLabelBitmap);
    return veiled ? veiledSiteLabelBitmap : siteLabelBitmap;
}
