#include "Artwork.h"
#include "easy-level.xpm"
