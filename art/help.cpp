#include "Artwork.h"
#include "help.xpm"
