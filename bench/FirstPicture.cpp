// Writes the pictures the game's window must show once its first paint has
// landed, for the watcher (first_paint) to wait for: the first puzzle with the
// clock at 0 to 3 seconds, as a loaded machine may be slow to paint.
//
//   first_picture DIRECTORY   writes DIRECTORY/first-0.ppm ... first-3.ppm
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdio>
#include <string>

#include "SudokuFrame.h"
#include "WxStartup.h"

namespace {

bool writePpm(const std::string& path, const wxImage& image)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fprintf(out, "P6\n%d %d\n255\n", image.GetWidth(), image.GetHeight());
    const std::size_t bytes = std::size_t(image.GetWidth()) * image.GetHeight() * 3;
    const bool written = std::fwrite(image.GetData(), 1, bytes, out) == bytes;
    return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_picture DIRECTORY\n");
        return 2;
    }
    const std::string directory = argv[1];
    // The game's own start: the first puzzle is the first draw of an
    // unseeded rand(), exactly as in a fresh game process.
    int wxArgc = 1;
    WxStartup toolkit(wxArgc, argv);
    if (!toolkit.started())
        return 1;
    SudokuFrame* frame = newGameFrame();
    frame->blinkTimer->Stop();
    int status = 0;
    for (int seconds = 0; seconds <= 3; ++seconds) {
        frame->puzzleTime = seconds;
        wxMemoryDC dc;
        wxBitmap picture = frame->composePicture(dc);
        dc.SelectObject(wxNullBitmap);
        const std::string path = directory + "/first-" + std::to_string(seconds) + ".ppm";
        if (!writePpm(path, picture.ConvertToImage())) {
            std::fprintf(stderr, "first_picture: cannot write %s\n", path.c_str());
            status = 1;
        }
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    return status;
}
