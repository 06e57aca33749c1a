// Writes the screen's layout (ScreenLayout.h) as JSON for the scripts, so
// that they read the figures the game is built with instead of copies.
// Places are [x, y, width, height]; text items are
// {"zone": [x1, x2, y1, y2], "underline": [left, right, y]}.
// Usage: screenlayoutjson OUTPUT
#include "ScreenLayout.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

std::string place(const screenLayout::Place& p)
{
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.width) + ", " +
           std::to_string(p.height) + "]";
}

// Calls at with 0 to count - 1 in turn, so an entry's position in the list is its cell, square or
// digit index. For boardCell, entry 10 is row 1, column 1: 19 + 44 = 63 and 76 + 43 = 119, written
// [63, 119, 40, 40].
std::string places(screenLayout::Place (*at)(int), int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += (i == 0 ? "" : ", ") + place(at(i));
    return list + "]";
}

std::string item(const screenLayout::ItemPlace& p)
{
    return "{\"zone\": [" + std::to_string(p.x1) + ", " + std::to_string(p.x2) + ", " + std::to_string(p.y1) + ", " +
           std::to_string(p.y2) + "], \"underline\": [" + std::to_string(p.left) + ", " + std::to_string(p.right) +
           ", " + std::to_string(p.y) + "]}";
}

// The value is finished JSON text and goes out as it stands, while the name gets its quotes from
// object(); neither is escaped.
struct Field {
    const char* name;
    std::string value;
};

// The indent is that of the line the object starts on: members sit two spaces deeper and the
// closing brace returns to it. No newline follows the brace, so the text can itself be a member's
// value.
std::string object(const Field* fields, int count, const std::string& indent)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i == 0 ? "\n" : ",\n") + indent + "  \"" + fields[i].name + "\": " + fields[i].value;
    return text + "\n" + indent + "}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenlayoutjson OUTPUT\n");
        return 2;
    }
    namespace s = screenLayout;
    // Built before layout, which takes the finished object as a single value.
    const Field items[] = {
        {"visitSite", item(s::visitSite)},
        {"help", item(s::help)},
        {"hint", item(s::hint)},
        {"pause", item(s::pause)},
        {"reset", item(s::reset)},
        {"playEasy", item(s::playEasy)},
        {"playMedium", item(s::playMedium)},
        {"playHard", item(s::playHard)},
        {"backToGame", item(s::backToGame)},
        {"checkUpdates", item(s::checkUpdates)},
    };
    const Field layout[] = {
        {"window", "[" + std::to_string(s::windowWidth) + ", " + std::to_string(s::windowHeight) + "]"},
        {"cells", places(s::boardCell, 81)},
        {"pickerSquares", places(s::pickerSquare, 9)},
        {"pencilDigitSpots", places(s::pencilDigitSpot, 9)},
        {"timeBox", place(s::timeBox)},
        {"captionSlot", place(s::captionSlot)},
        {"siteLabel", place(s::siteLabel)},
        {"pausedNotice", place(s::pausedNotice)},
        {"helpText", place(s::helpText)},
        {"items", object(items, int(std::size(items)), "  ")},
    };
    const std::string json = object(layout, int(std::size(layout)), "") + "\n";
    std::FILE* out = std::fopen(argv[1], "w");
    // The tests run left to right, so a file that did not open is neither written nor closed.
    // Closing is tested too: buffered text may reach the disk only then, and a full disk would
    // show up here.
    if (!out || std::fputs(json.c_str(), out) < 0 || std::fclose(out) != 0) {
        std::fprintf(stderr, "screenlayoutjson: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
