#include "Artwork.h"
#include "paused-bg.xpm"
