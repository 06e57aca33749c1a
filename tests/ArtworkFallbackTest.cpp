// Pictures that cannot be made and threads that cannot be had: the artwork
// falls back to doing the work where it is asked for, or to a plain field,
// and never throws out of a paint. Painting keeps what it decodes in the
// draw state, never in the frame.

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <new>
#include <stdexcept>
#include <thread>

#include "FrameDrawState.h"
#include "ScaledArtwork.h"
#include "TestSupport.h"

namespace {

using Picture = ScaledArtwork::Picture;

class ArtworkFallback : public testing::Test
{
protected:
    void SetUp() override { frame = makeGameFrame(); }
    void TearDown() override { destroyFrame(frame); }
    SudokuFrame* frame = nullptr;
};

bool allWhite(const wxImage& image)
{
    const unsigned char* p = image.GetData();
    for (std::size_t i = 0, n = std::size_t(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i)
        if (p[i] != 255)
            return false;
    return true;
}

bool samePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    return x.GetSize() == y.GetSize() &&
           std::equal(x.GetData(), x.GetData() + std::size_t(x.GetWidth()) * x.GetHeight() * 3, y.GetData());
}

} // namespace

// Refused a thread, the background is decoded on the thread that asks for
// it, when it asks, and comes out the same.
TEST_F(ArtworkFallback, WithoutAThreadTheBackgroundIsDecodedWhereItIsAsked)
{
    for (const Threads threads : {Threads::allowed, Threads::refused}) {
        std::thread::id decodedOn;
        int decodes = 0;
        ScaledArtwork artwork(*frame, 2.0, threads, [&](Picture which, double scale, const PixelRows& into) {
            decodedOn = std::this_thread::get_id();
            ++decodes;
            return decodeArtwork(which, scale, into);
        });
        if (threads == Threads::refused) {
            EXPECT_EQ(decodes, 0) << "decoded before it was asked for";
        }
        const wxBitmap& background = artwork.picture(Picture::background);
        EXPECT_EQ(decodes, 1);
        EXPECT_EQ(decodedOn == std::this_thread::get_id(), threads == Threads::refused);
        ScaledArtwork reference(*frame, 2.0);
        EXPECT_TRUE(samePixels(background, reference.picture(Picture::background)));
    }
}

// Whatever way the decoder fails, on the background's thread or in the
// paint itself, the picture is a white field of its size at the scale.
TEST_F(ArtworkFallback, APictureThatCannotBeDecodedIsAPlainField)
{
    const struct {
        const char* how;
        ScaledArtwork::Decoder decoder;
    } failures[] = {
        {"out of memory", [](Picture, double, const PixelRows&) -> bool { throw std::bad_alloc(); }},
        {"an error thrown", [](Picture, double, const PixelRows&) -> bool { throw std::runtime_error("damaged"); }},
        {"no image", [](Picture, double, const PixelRows&) { return false; }},
    };
    const struct {
        Picture which;
        wxSize device;
    } pictures[] = {
        {Picture::background, {1280, 960}},
        {Picture::help, {1280, 960}},
        {Picture::mediumCaption, {220, 34}},
    };
    for (const auto& failure : failures) {
        for (const Threads threads : {Threads::allowed, Threads::refused}) {
            ScaledArtwork artwork(*frame, 2.0, threads, failure.decoder);
            for (const auto& p : pictures) {
                SCOPED_TRACE(testing::Message() << failure.how << ", picture " << int(p.which));
                wxBitmap picture;
                EXPECT_NO_THROW(picture = artwork.picture(p.which));
                ASSERT_TRUE(picture.IsOk());
                const wxImage pixels = picture.ConvertToImage();
                EXPECT_EQ(pixels.GetSize(), p.device);
                EXPECT_TRUE(allWhite(pixels));
            }
        }
    }
}

// A paint at 1x of a screen the player never opened decodes its picture
// into the draw state; the frame's bitmap is filled only when the player
// opens the screen, outside painting.
TEST_F(ArtworkFallback, PaintingLeavesTheFramesBitmapsAlone)
{
    frame->drawState = std::make_unique<FrameDrawState>(*frame, 1.0, frame->paintState().fontScaling());
    frame->isHelpShown = true;
    wxMemoryDC dc;
    const wxBitmap painted = frame->composePicture(dc);
    dc.SelectObject(wxNullBitmap);
    EXPECT_FALSE(frame->helpBitmap.IsOk());
    EXPECT_FALSE(frame->pausedBgBitmap.IsOk());

    frame->loadScreenPictures();
    ASSERT_TRUE(frame->helpBitmap.IsOk());
    EXPECT_FALSE(frame->pausedBgBitmap.IsOk());
    EXPECT_TRUE(samePixels(frame->helpBitmap, frame->drawState->artwork.picture(Picture::help)));

    // Above 1x the 1x pictures are never decoded.
    frame->drawState = std::make_unique<FrameDrawState>(*frame, 2.0, frame->paintState().fontScaling());
    frame->isHelpShown = false;
    frame->isPaused = true;
    frame->loadScreenPictures();
    EXPECT_FALSE(frame->pausedBgBitmap.IsOk());
}
