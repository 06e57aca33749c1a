#include "Artwork.h"
#include "hard-level.xpm"
