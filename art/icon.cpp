#include "Artwork.h"
#include "icon.xpm"
