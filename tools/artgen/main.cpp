// Draws Gridmoor's seven images and writes them as XPM C arrays into ARTDIR,
// and the icon for the desktop's hicolor theme as PNGs under ICONDIR.
// Usage: artgen ARTDIR ICONDIR
#include "Images.h"
#include "Xpm.h"

#include <wx/app.h>
#include <wx/imagpng.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each size drawn for itself: a 256 px icon scaled up from 32 px would blur.
void writeThemeIcons(const std::string& dir)
{
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(dir) / sized / "apps";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / "gridmoor.png").string();
        if (!drawThemeIcon(size).SaveFile(file, wxBITMAP_TYPE_PNG))
            fail("cannot write " + file);
        std::printf("%-25s %3d x %3d\n", (sized + "/apps/gridmoor.png").c_str(), size, size);
    }
}

int generate(const std::string& dir, const std::string& iconDir)
{
    const Canvas main = drawMainBackground();
    struct Output {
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
        std::printf("%-17s %3d x %3d  %5d colours\n", o.file, o.canvas.width(), o.canvas.height(), colours);
    }
    writeThemeIcons(iconDir);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen ARTDIR ICONDIR\n");
        return 2;
    }
    const std::string dir = argv[1], iconDir = argv[2];
    // Our font set-up must be in place before the first font is looked up.
    setenv("FONTCONFIG_FILE", ARTGEN_FONTS_CONF, 1);
    // Fonts and graphics contexts need the toolkit up, hence a display.
    wxApp::SetInstance(new wxApp);
    wxInitializer init(argc, argv);
    if (!init.IsOk()) {
        std::fprintf(stderr, "artgen: cannot start the toolkit (no display?)\n");
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    return generate(dir, iconDir);
}
