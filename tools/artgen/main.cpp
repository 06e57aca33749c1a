// Draws Gridmoor's seven images and writes them as XPM C arrays into ARTDIR,
// the six window pictures drawn again for 2x screens as NAME@2x.png beside
// them, the icon for the desktop's hicolor theme as PNGs under ICONDIR, and
// the icon sizes Windows asks for that the theme set lacks as
// gridmoor-SIZE.png in WINDOWSICONDIR (by default `windows` beside ICONDIR),
// and SiteLabelFit.h in ARTDIR: the outline type's size that fits the build's
// visit-site label on a 2x screen, which the game then confirms rather than
// searches for.
// Usage: artgen ARTDIR ICONDIR [WINDOWSICONDIR]
#include "Images.h"
#include "OutlineText.h"
#include "ScreenText.h"
#include "SiteUrl.h"
#include "WxStartup.h"
#include "Xpm.h"

#include <wx/imagpng.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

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

// Windows asks for 16, 20, 24, 32, 40, 48, 64 and 256 px (small and large
// icons at 100 to 200 %, and Explorer's largest view). 20, 24 and 40 go into
// a folder of their own: the hicolor set is what Linux installs, and stays as
// it is. Drawn for each size, like the theme's.
void writeWindowsIcons(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const int size : {20, 24, 40}) {
        const std::string name = "gridmoor-" + std::to_string(size) + ".png";
        const std::string file = (folder / name).string();
        if (!drawThemeIcon(size).SaveFile(file, wxBITMAP_TYPE_PNG))
            fail("cannot write " + file);
        std::printf("%-25s %3d x %3d\n", ("windows/" + name).c_str(), size, size);
    }
}

// Opaque 8-bit RGB at zlib's best compression. Nothing but the pixels goes
// into the file (no time, no text), so a second run gives the same bytes.
void writePng(const std::string& path, const Canvas& canvas)
{
    wxImage image = canvas.toImage();
    image.SetOption(wxIMAGE_OPTION_PNG_FORMAT, wxPNG_TYPE_COLOUR);
    image.SetOption(wxIMAGE_OPTION_PNG_BITDEPTH, 8);
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 9);
    if (!image.SaveFile(path, wxBITMAP_TYPE_PNG))
        fail("cannot write " + path);
}

void writeTwiceScale(const std::string& dir)
{
    const Canvas main = drawMainBackground(2);
    const std::pair<const char*, Canvas> outputs[] = {
        {"bg@2x.png", main},
        {"paused-bg@2x.png", drawPausedScreen(main)},
        {"help@2x.png", drawHelpPage(2)},
        {"easy-level@2x.png", drawLevelCaption(screenText::levelNames[0], 2)},
        {"medium-level@2x.png", drawLevelCaption(screenText::levelNames[1], 2)},
        {"hard-level@2x.png", drawLevelCaption(screenText::levelNames[2], 2)},
    };
    for (const auto& [file, canvas] : outputs) {
        const std::string path = dir + "/" + file;
        writePng(path, canvas);
        std::printf("%-19s %4d x %3d  %7ju bytes\n", file, canvas.pixelWidth(), canvas.pixelHeight(),
                    std::uintmax_t(std::filesystem::file_size(path)));
    }
}

void writeSiteLabelFit(const std::string& dir)
{
    const double scale = 2;
    const double px = outlineText::siteLabelSize(wxString::FromUTF8(gridmoorSiteLabel), scale);
    if (px <= 0)
        fail(std::string("the visit-site label \"") + gridmoorSiteLabel + "\" does not fit its box");
    const std::string path = dir + "/SiteLabelFit.h";
    FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        fail("cannot write " + path);
    std::fprintf(out,
                 "// Written by tools/artgen (make art); edit the tool, not this file.\n"
                 "#ifndef GRIDMOOR_SITELABELFIT_H\n"
                 "#define GRIDMOOR_SITELABELFIT_H\n\n"
                 "// The outline type's size, in device pixels, at which the visit-site\n"
                 "// label below fits its box on a screen of this scale, as measured with the\n"
                 "// art's fonts. Only a first try: the game confirms it with its own fonts.\n"
                 "namespace siteLabelFit {\n"
                 "inline constexpr char text[] = \"%s\";\n"
                 "inline constexpr double scale = %g;\n"
                 "inline constexpr double px = %g;\n"
                 "} // namespace siteLabelFit\n\n"
                 "#endif\n",
                 gridmoorSiteLabel, scale, px);
    if (std::fclose(out) != 0)
        fail("cannot write " + path);
    std::printf("%-19s %g px at %gx\n", "SiteLabelFit.h", px, scale);
}

int generate(const std::string& dir, const std::string& iconDir, const std::filesystem::path& windowsIconDir)
{
    const Canvas main = drawMainBackground(1);
    struct Output {
        const char* file;
        const char* array;
        Canvas canvas;
        bool declareNone;
    };
    const Output outputs[] = {
        {"bg.xpm", "proper_bg_xpm", main, false},
        {"paused-bg.xpm", "paused_bg_xpm", drawPausedScreen(main), false},
        {"help.xpm", "help_xpm", drawHelpPage(1), false},
        {"easy-level.xpm", "easy_level_xpm", drawLevelCaption(screenText::levelNames[0], 1), false},
        {"medium-level.xpm", "medium_level_xpm", drawLevelCaption(screenText::levelNames[1], 1), false},
        {"hard-level.xpm", "hard_level_xpm", drawLevelCaption(screenText::levelNames[2], 1), false},
        {"icon.xpm", "icon_xpm", drawWindowIcon(), true},
    };
    for (const Output& o : outputs) {
        const int colours = writeXpm(dir + "/" + o.file, o.array, o.canvas, o.declareNone);
        std::printf("%-17s %3d x %3d  %5d colours\n", o.file, o.canvas.width(), o.canvas.height(), colours);
    }
    writeTwiceScale(dir);
    writeSiteLabelFit(dir);
    writeThemeIcons(iconDir);
    writeWindowsIcons(windowsIconDir);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: artgen ARTDIR ICONDIR [WINDOWSICONDIR]\n");
        return 2;
    }
    const std::string dir = argv[1], iconDir = argv[2];
    // data/icons/hicolor gives data/icons/windows, with or without a final slash.
    const std::filesystem::path windowsIconDir =
        argc == 4 ? std::filesystem::path(argv[3])
                  : (std::filesystem::path(iconDir) / "").parent_path().parent_path() / "windows";
    // Our font set-up must be in place before the first font is looked up.
    setenv("FONTCONFIG_FILE", ARTGEN_FONTS_CONF, 1);
    // Fonts and graphics contexts need the toolkit up, hence a display.
    WxStartup toolkit(argc, argv);
    if (!toolkit.started())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);
    return generate(dir, iconDir, windowsIconDir);
}
