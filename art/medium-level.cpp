#include "Artwork.h"
#include "medium-level.xpm"
