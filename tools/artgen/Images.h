#ifndef GRIDMOOR_ARTGEN_IMAGES_H
#define GRIDMOOR_ARTGEN_IMAGES_H

#include "Canvas.h"

#include <wx/string.h>

Canvas drawMainBackground();
// The main background under a grey veil, with the pause notice over it.
Canvas drawPausedScreen(const Canvas& mainBackground);
Canvas drawHelpPage();
Canvas drawLevelCaption(const wxString& levelName);
Canvas drawWindowIcon();
// The icon for the desktop's icon theme, size px square, transparent around
// the pictogram.
wxImage drawThemeIcon(int size);

#endif
