/*
 * Checks the glyph table at compile time and turns a line of text into the list of pixels to
 * paint, taking the word space from spanningWordSpace and the letter positions from layOut.
 */
#include "PixelFont.h"

namespace pixelFont {

namespace {

constexpr bool wellDrawn(const PixelGlyph& g)
{
    for (const char* row : g.row) {
        // layOut advances by the first row's length alone, so a longer row would run into the next
        // letter.
        if (length(row) != length(g.row[0]))
            return false;
        for (int c = 0; row[c] != '\0'; ++c)
            if (row[c] != '#' && row[c] != '.')
                return false;
    }
    return length(g.row[0]) > 0;
}

constexpr bool allWellDrawn()
{
    for (const PixelGlyph& g : pixelGlyphs)
        if (!wellDrawn(g))
            return false;
    return true;
}

static_assert(allWellDrawn(), "every pixel glyph needs 8 rows of one length, of '#' and '.' only");
// cmake/SiteUrl.cmake lets a host hold these and no more.
static_assert(minimumWidth("Visit abcdefghijklmnopqrstuvwxyz0123456789.-!", 0) > 0,
              "the pixel face needs a glyph for every character of the visit-site label's words and of a host");

} // namespace

std::vector<Pixel> spanningInk(std::string_view text, int width, int letterGap)
{
    const int wordSpace = spanningWordSpace(text, width, letterGap);
    // Zero is a valid answer, for a single word that fills the width by itself; only a negative
    // one means the text cannot span it.
    if (wordSpace < 0)
        return {};
    std::vector<Pixel> ink;
    layOut(text, letterGap, wordSpace, [&](const PixelGlyph& g, int x) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; g.row[r][c] != '\0'; ++c)
                if (g.row[r][c] == '#')
                    ink.push_back(Pixel{x + c, r});
    });
    return ink;
}

} // namespace pixelFont
