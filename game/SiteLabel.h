#ifndef GRIDMOOR_SITELABEL_H
#define GRIDMOOR_SITELABEL_H

// The label of the visit-site link on the game screen: "Visit", the host of
// the build's SiteUrl, "!", black on the panel's white. It is drawn by the
// game rather than baked into the artwork, so that each build names its own
// site.

#include <wx/bitmap.h>
#include <wx/string.h>

#include "OutlineText.h"
#include "ScreenLayout.h"

// The label's box in logical pixels.
constexpr int siteLabelLeft = screenLayout::siteLabel.x, siteLabelTop = screenLayout::siteLabel.y,
              siteLabelWidth = screenLayout::siteLabel.width, siteLabelHeight = screenLayout::siteLabel.height;

// This build's label (the build has checked that it fits its box).
wxString siteLabelText();

// `text` drawn black on white in a bitmap the size of the label's box at
// `scale` device pixels to the logical pixel, its ink spanning the box's
// columns exactly. At scale 1 it is set in the pixel face, letters 2 pixels
// apart; above it, where the box has rows enough for outline type, in DejaVu
// Sans at the largest size that fits the box, its letters spread evenly
// across it, as the rest of the 2x artwork's labels are. An invalid bitmap
// when the text cannot span the box, or cannot be drawn at all; it throws
// nothing, since it is called while painting.
wxBitmap siteLabelPicture(const wxString& text, double scale);

// What draws the outline type on an image: the toolkit's graphics context
// (outlineText::toolkitContext), or for a test one that fails to come, or
// that draws nowhere.
using ImageContextMaker = outlineText::ContextMaker;
wxBitmap siteLabelPicture(const wxString& text, double scale, const ImageContextMaker& makeContext);

#endif
