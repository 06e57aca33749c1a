#include "Artwork.h"
#include "bg.xpm"
