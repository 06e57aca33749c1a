// Draws Gridmoor's seven images and writes them as XPM C arrays into the
// directory given on the command line. Usage: artgen OUTDIR
#include "Images.h"
#include "Xpm.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace {

int generate(const std::string& dir)
{
    const Canvas main = drawMainBackground();
    struct Output
    {
        const char* file;
        const char* array;
        Canvas canvas;
        bool declareNone;
    };
    const Output outputs[] = {
        {"bg.xpm", "proper_bg_xpm", main, false},
        {"paused-bg.xpm", "paused_bg_xpm", drawPausedScreen(main), false},
        {"help.xpm", "help_xpm", drawHelpPage(), false},
        {"easy-level.xpm", "easy_level_xpm", drawLevelCaption("Easy"), false},
        {"medium-level.xpm", "medium_level_xpm", drawLevelCaption("Medium"), false},
        {"hard-level.xpm", "hard_level_xpm", drawLevelCaption("Hard"), false},
        {"icon.xpm", "icon_xpm", drawWindowIcon(), true},
    };
    for (const Output& o : outputs) {
        const int colours = writeXpm(dir + "/" + o.file, o.array, o.canvas, o.declareNone);
        std::printf("%-17s %3d x %3d  %5d colours\n", o.file, o.canvas.width(), o.canvas.height(),
                    colours);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Our font set-up must be in place before the first font is looked up.
    setenv("FONTCONFIG_FILE", ARTGEN_FONTS_CONF, 1);
    // Fonts and graphics contexts need the toolkit up, hence a display.
    wxApp::SetInstance(new wxApp);
    wxInitializer init(argc, argv);
    if (!init.IsOk()) {
        std::fprintf(stderr, "artgen: cannot start the toolkit (no display?)\n");
        return 1;
    }
    return generate(dir);
}
