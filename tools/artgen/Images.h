#ifndef GRIDMOOR_ARTGEN_IMAGES_H
#define GRIDMOOR_ARTGEN_IMAGES_H

#include "Canvas.h"

#include <wx/string.h>

// The pictures of the game window, laid out in its logical pixels and drawn
// at `scale` device pixels to each (1, or 2 for 2x screens).
Canvas drawMainBackground(int scale);
// The main background under a grey veil, with the pause notice over it, at
// the background's scale.
Canvas drawPausedScreen(const Canvas& mainBackground);
Canvas drawHelpPage(int scale);
Canvas drawLevelCaption(const wxString& levelName, int scale);
Canvas drawWindowIcon();
// The icon for the desktop's icon theme, size px square, transparent around
// the pictogram.
wxImage drawThemeIcon(int size);

#endif
