/*
 * Turns a 1x canvas into XPM source text. A first scan over the pixels numbers the colours, their
 * count decides whether codes take one or two characters, and a second scan writes each pixel as
 * its colour's code. The checks on scale and colour count come before the file is opened, so
 * failing them leaves an existing file untouched.
 */
#include "Xpm.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

// Printable ASCII without the quote and backslash (they would need escapes)
// and without '?' (no trigraph can ever form).
std::string codeAlphabet()
{
    std::string chars;
    for (char c = '!'; c <= '~'; ++c)
        if (c != '"' && c != '\\' && c != '?')
            chars += c;
    return chars;
}

// Writes the index as a fixed-width number in base 91, the alphabet's size, last digit first. With
// two characters, 0 gives "!!" and 91 gives "#!".
std::string codeFor(int index, int charsPerPixel, const std::string& alphabet)
{
    std::string code;
    for (int i = 0; i < charsPerPixel; ++i) {
        code.insert(code.begin(), alphabet[std::size_t(index) % alphabet.size()]);
        index /= int(alphabet.size());
    }
    return code;
}

int key(Rgb c)
{
    return (c.r << 16) | (c.g << 8) | c.b;
}

} // namespace

int writeXpm(const std::string& path, const std::string& name, const Canvas& canvas, bool declareNone)
{
    if (canvas.scale() != 1)
        fail(name + ": XPM holds only 1x pictures");
    // Colours numbered in order of first use, so the output is reproducible.
    std::map<int, int> index;
    std::vector<Rgb> palette;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.at(x, y);
            // emplace leaves a known colour alone, so the palette grows only on first sight. With
            // declareNone, numbering starts at 1 and 0 stays with None.
            if (index.emplace(key(c), int(palette.size()) + (declareNone ? 1 : 0)).second)
                palette.push_back(c);
        }

    const std::string alphabet = codeAlphabet();
    const int colours = int(palette.size()) + (declareNone ? 1 : 0);
    // One character serves up to 91 colours, two up to 8281.
    const int cpp = colours <= int(alphabet.size()) ? 1 : 2;
    if (colours > int(alphabet.size() * alphabet.size()))
        fail(name + ": too many colours");

    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        fail("cannot write " + path);
    std::fprintf(out, "/* XPM */\nconst char* const %s[] = {\n", name.c_str());
    std::fprintf(out, "\"%d %d %d %d\",\n", canvas.width(), canvas.height(), colours, cpp);
    if (declareNone)
        std::fprintf(out, "\"%s\tc None\",\n", codeFor(0, cpp, alphabet).c_str());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Rgb c = palette[i];
        std::fprintf(out, "\"%s\tc #%02X%02X%02X\",\n", codeFor(int(i) + (declareNone ? 1 : 0), cpp, alphabet).c_str(),
                     c.r, c.g, c.b);
    }
    // The extra slot makes room for numbering that starts at 1.
    std::vector<std::string> codes(palette.size() + 1);
    for (const auto& [k, i] : index)
        codes[std::size_t(i)] = codeFor(i, cpp, alphabet);
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x)
            row += codes[std::size_t(index[key(canvas.at(x, y))])];
        std::fprintf(out, "\"%s\"%s\n", row.c_str(), y + 1 < canvas.height() ? "," : "");
    }
    std::fprintf(out, "};\n");
    // Buffered output may reach the disk only here, so a full disk can first show up as a failed
    // close.
    if (std::fclose(out) != 0)
        fail("cannot write " + path);
    return colours;
}
