// Packs PNG files into a Windows icon: icopack OUTPUT.ico INPUT.png...
//
// Each PNG goes in as it is, as a PNG-compressed entry (valid in .ico files
// since Windows Vista), so every size keeps the pixels it was drawn with.
// The directory takes each entry's width and height from its PNG's IHDR
// chunk; the entries are sorted by size, smallest first. Plain C++, for the
// build host: a cross build runs it before there is any Windows program.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string pngSignature = "\x89PNG\r\n\x1a\n";
// The last chunk of every PNG: length 0, "IEND", its CRC.
const std::string pngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
// An icon's directory gives each side in one byte, 0 meaning 256.
constexpr std::uint32_t maxSide = 256;

struct Entry {
    std::string path;
    std::string bytes;
    std::uint32_t width = 0, height = 0;
    unsigned bitsPerPixel = 0;
};

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Bits per pixel by PNG colour type: grey, -, RGB, palette, grey + alpha, -, RGBA.
unsigned bitsPerPixel(unsigned colourType, unsigned bitDepth)
{
    static const unsigned channels[7] = {1, 0, 3, 1, 2, 0, 4};
    return colourType < 7 ? channels[colourType] * bitDepth : 0;
}

bool readPng(const std::string& path, Entry& entry)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "icopack: cannot read " << path << "\n";
        return false;
    }
    entry.path = path;
    entry.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string& b = entry.bytes;
    // Signature, then IHDR first: length 13, type, width, height, bit depth,
    // colour type, ... A pointer file or a wrong path must not end up in the
    // icon, nor a file cut short.
    const std::size_t ihdr = pngSignature.size();
    if (b.size() < ihdr + 8 + 13 + 4 + pngEnd.size() || b.compare(0, ihdr, pngSignature) != 0 ||
        bigEndian32(b, ihdr) != 13 || b.compare(ihdr + 4, 4, "IHDR") != 0) {
        std::cerr << "icopack: " << path << " is not a PNG file\n";
        return false;
    }
    if (b.compare(b.size() - pngEnd.size(), pngEnd.size(), pngEnd) != 0) {
        std::cerr << "icopack: " << path << " is cut short (no IEND chunk at its end)\n";
        return false;
    }
    entry.width = bigEndian32(b, ihdr + 8);
    entry.height = bigEndian32(b, ihdr + 12);
    entry.bitsPerPixel =
        bitsPerPixel(static_cast<unsigned char>(b[ihdr + 17]), static_cast<unsigned char>(b[ihdr + 16]));
    if (entry.width == 0 || entry.height == 0 || entry.width > maxSide || entry.height > maxSide) {
        std::cerr << "icopack: " << path << " is " << entry.width << " x " << entry.height
                  << " pixels; an icon holds sizes from 1 to " << maxSide << " pixels a side\n";
        return false;
    }
    return true;
}

void put16(std::ostream& out, unsigned value)
{
    out.put(char(value & 0xff)).put(char((value >> 8) & 0xff));
}

void put32(std::ostream& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: icopack OUTPUT.ico INPUT.png...\n";
        return 2;
    }
    std::vector<Entry> entries(static_cast<std::size_t>(argc - 2));
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!readPng(argv[i + 2], entries[i]))
            return 1;
    // The directory's count is 16 bits wide.
    if (entries.size() > 0xffff) {
        std::cerr << "icopack: too many images for one icon\n";
        return 1;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.width * a.height < b.width * b.height; });
    // Two images of one size would leave Windows to pick either.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].width == entries[i - 1].width && entries[i].height == entries[i - 1].height) {
            std::cerr << "icopack: " << entries[i - 1].path << " and " << entries[i].path << " are both "
                      << entries[i].width << " x " << entries[i].height << " pixels\n";
            return 1;
        }

    std::ostringstream ico;
    put16(ico, 0); // reserved
    put16(ico, 1); // type: icon
    put16(ico, unsigned(entries.size()));
    std::uint64_t offset = 6 + 16 * entries.size();
    for (const Entry& e : entries) {
        if (offset + e.bytes.size() > 0xffffffffU) {
            std::cerr << "icopack: the icon would pass 4 GiB\n";
            return 1;
        }
        ico.put(char(e.width % 256)).put(char(e.height % 256)); // 256 is written as 0
        ico.put(0).put(0);                                      // no palette; reserved
        put16(ico, 1);                                          // colour planes
        put16(ico, e.bitsPerPixel);
        put32(ico, std::uint32_t(e.bytes.size()));
        put32(ico, std::uint32_t(offset));
        offset += e.bytes.size();
    }
    for (const Entry& e : entries)
        ico << e.bytes;

    std::ofstream out(argv[1], std::ios::binary);
    out << ico.str();
    out.close();
    if (!out) {
        std::cerr << "icopack: cannot write " << argv[1] << "\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
