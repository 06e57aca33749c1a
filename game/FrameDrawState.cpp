// What painting keeps between paints.

#include "FrameDrawState.h"

#include <chrono>
#include <utility>

#include <wx/graphics.h>

#include "BesideWork.h"
#include "DesignSize.h"
#include "Platform.h"
#include "SudokuFrame.h"

FrameDrawState::FrameDrawState(SudokuFrame& frame, double scale, double fontScaling, Composition composition,
                               ImageContextMaker labelContexts)
    : artwork(frame, scale), shown(Scene::of(frame)), desktopFontScaling(fontScaling),
      reuseWork(composition == Composition::reuseWork),
      labelContexts(labelContexts ? std::move(labelContexts) : ImageContextMaker(outlineText::toolkitContext)),
      styles(makeTextStyles(scale, fontScaling, reuseWork))
{
    for (TextStamps& style : styles)
        style.holdStamps();
    if (reuseWork) {
        canvasPixels = std::make_unique<DrawablePixels>(deviceSizeOf(ScaledArtwork::Picture::background, scale), scale);
        canvasPages = startBeside([rows = canvasPixels->rows()] { prepareFreshPages(rows.lowest(), rows.bytes()); });
    }
}

FrameDrawState::~FrameDrawState()
{
    // The other thread may still be asking for the canvas's pages; if it
    // was deferred, it never started.
    using namespace std::chrono_literals;
    if (canvasPages.valid() && canvasPages.wait_for(0s) != std::future_status::deferred)
        canvasPages.wait();
}

void FrameDrawState::composed()
{
    if (!stampsHeld)
        return;
    stampsHeld = false;
    for (TextStamps& style : styles)
        style.allowStamps();
}

wxBitmap& FrameDrawState::canvas()
{
    if (canvasPixels) {
        canvasPages.get();
        kept = canvasPixels->finish();
        canvasPixels.reset();
    }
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
    if (veiled && (!reuseWork || !veiledSiteLabelBitmap.IsOk()) && siteLabelBitmap.IsOk())
        veiledSiteLabelBitmap = veiledPicture(siteLabelBitmap);
    return veiled ? veiledSiteLabelBitmap : siteLabelBitmap;
}
