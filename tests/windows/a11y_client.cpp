// Reads the running Windows game as a screen reader does: from a process of
// its own, through MSAA, the way NVDA and Narrator's MSAA proxy reach it.
//
//   a11y_client.exe --title TITLE --givens DIGITS81 --origin X,Y --scale S
//
// TITLE is the game window's; DIGITS81 the first puzzle, row by row, 0 for
// an empty cell; X,Y where the game's client area starts on the screen and
// S its device pixels per design pixel, both as the display server sees
// them. The game must be on its first puzzle, untouched. The client checks
// what the canvas reports (children, names, roles, states, places, hit
// tests, navigation, focus), then presses entries through accDoDefaultAction
// and waits for the events a screen reader acts on, heard through an
// out-of-context WinEvent hook. Any mismatch ends it with status 1.

#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScreenText.h"

namespace {

using Clock = std::chrono::steady_clock;
// Cross-process calls under Wine on a loaded machine.
constexpr auto deadline = std::chrono::seconds(60);

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string hex(long value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
    return text;
}

void check(bool ok, const std::string& what)
{
    if (!ok)
        throw Failure(what);
}

void checkCall(HRESULT hr, const std::string& what)
{
    if (hr != S_OK)
        throw Failure(what + " returned " + hex(hr));
}

std::string utf8(BSTR text)
{
    if (!text)
        return {};
    const int length = int(SysStringLen(text));
    std::string out(std::size_t(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), int(out.size()), nullptr, nullptr);
    SysFreeString(text);
    return out;
}

std::wstring wide(const std::string& text)
{
    std::wstring out(std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), int(out.size()));
    return out;
}

VARIANT child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// ------------------------------------------------------------ events

struct Heard {
    DWORD event;
    HWND window;
    LONG object, child;
};

constexpr const wchar_t* recordClass = L"GridmoorA11yClientRecord";

// The hook's callback carries no context of ours: what it hears goes into
// a record that hangs on a message-only window of this thread, found by its
// class. It only records; COM calls may re-enter it, so all judging waits.
void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId, DWORD, DWORD)
{
    if (HWND record = FindWindowExW(HWND_MESSAGE, nullptr, recordClass, nullptr))
        if (auto* events = reinterpret_cast<std::vector<Heard>*>(GetWindowLongPtrW(record, GWLP_USERDATA)))
            events->push_back({event, window, object, childId});
}

class Listener
{
public:
    explicit Listener(DWORD process)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = recordClass;
        RegisterClassW(&windowClass);
        record = CreateWindowExW(0, recordClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        check(record != nullptr, "could not make the window that keeps the events");
        SetWindowLongPtrW(record, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&events));
        hook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_NAMECHANGE, nullptr, heard, process, 0,
                               WINEVENT_OUTOFCONTEXT);
        check(hook != nullptr, "SetWinEventHook failed");
    }
    ~Listener()
    {
        UnhookWinEvent(hook);
        DestroyWindow(record);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Dispatches this thread's messages, where the events arrive, until the
    // condition holds or the deadline passes.
    bool pumpUntil(const std::function<bool()>& condition)
    {
        const auto end = Clock::now() + deadline;
        for (;;) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            if (condition())
                return true;
            if (Clock::now() > end)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }

    // The index of the first event of this kind for a child of the canvas
    // heard at or after `from`, or -1.
    int find(HWND canvas, DWORD event, LONG childId, std::size_t from) const
    {
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i].window == canvas && events[i].object == OBJID_CLIENT && events[i].event == event &&
                events[i].child == childId)
                return int(i);
        return -1;
    }

    // Waits for the event; its index.
    std::size_t await(HWND canvas, DWORD event, LONG childId, std::size_t from, const char* what)
    {
        int at = -1;
        if (!pumpUntil([&] { return (at = find(canvas, event, childId, from)) >= 0; }))
            throw Failure(std::string("no ") + what + " event (" + hex(long(event)) + ") for child " +
                          std::to_string(childId) + " within " + std::to_string(deadline.count()) +
                          " s; heard since: " + heardSince(from));
        return std::size_t(at);
    }

    std::size_t count() const { return events.size(); }

    std::string heardSince(std::size_t from) const
    {
        std::string text;
        for (std::size_t i = from; i < events.size(); ++i)
            text += " " + hex(long(events[i].event)) + "/" + std::to_string(events[i].child);
        return text.empty() ? " nothing" : text;
    }

private:
    std::vector<Heard> events;
    HWND record = nullptr;
    HWINEVENTHOOK hook = nullptr;
};

// ------------------------------------------------------------ the canvas

class Canvas
{
public:
    explicit Canvas(IAccessible* object) : object(object) {}
    ~Canvas() { object->Release(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    long childCount()
    {
        long count = -1;
        checkCall(object->get_accChildCount(&count), "accChildCount");
        return count;
    }
    std::string name(LONG id)
    {
        BSTR text = nullptr;
        const HRESULT hr = object->get_accName(child(id), &text);
        check(hr == S_OK || hr == S_FALSE, "accName of child " + std::to_string(id) + " returned " + hex(hr));
        return utf8(text);
    }
    std::string description(LONG id)
    {
        BSTR text = nullptr;
        const HRESULT hr = object->get_accDescription(child(id), &text);
        check(hr == S_OK || hr == S_FALSE, "accDescription of child " + std::to_string(id) + " returned " + hex(hr));
        return utf8(text);
    }
    std::string defaultAction(LONG id)
    {
        BSTR text = nullptr;
        const HRESULT hr = object->get_accDefaultAction(child(id), &text);
        check(hr == S_OK || hr == S_FALSE, "accDefaultAction of child " + std::to_string(id) + " returned " + hex(hr));
        return utf8(text);
    }
    long role(LONG id) { return i4(object->get_accRole(child(id), &scratch), "accRole", id); }
    long state(LONG id) { return i4(object->get_accState(child(id), &scratch), "accState", id); }
    RECT location(LONG id)
    {
        long x = 0, y = 0, width = 0, height = 0;
        checkCall(object->accLocation(&x, &y, &width, &height, child(id)),
                  "accLocation of child " + std::to_string(id));
        return RECT{x, y, x + width, y + height};
    }
    // A child id, CHILDID_SELF, or -1 for VT_EMPTY (nothing of ours there).
    long hitTest(long x, long y)
    {
        return idOrEmpty(object->accHitTest(x, y, &scratch),
                         "accHitTest at " + std::to_string(x) + "," + std::to_string(y));
    }
    long focus() { return idOrEmpty(object->get_accFocus(&scratch), "accFocus"); }
    long navigate(long direction, LONG from)
    {
        return idOrEmpty(object->accNavigate(direction, child(from), &scratch),
                         "accNavigate " + std::to_string(direction) + " from " + std::to_string(from));
    }
    void press(LONG id)
    {
        checkCall(object->accDoDefaultAction(child(id)), "accDoDefaultAction on child " + std::to_string(id));
    }

private:
    long i4(HRESULT hr, const char* what, LONG id)
    {
        checkCall(hr, std::string(what) + " of child " + std::to_string(id));
        check(scratch.vt == VT_I4, std::string(what) + " of child " + std::to_string(id) + " is no number");
        return scratch.lVal;
    }
    long idOrEmpty(HRESULT hr, const std::string& what)
    {
        check(hr == S_OK || hr == S_FALSE, what + " returned " + hex(hr));
        if (scratch.vt == VT_EMPTY)
            return -1;
        check(scratch.vt == VT_I4, what + " answered a variant of type " + std::to_string(scratch.vt));
        return scratch.lVal;
    }

    IAccessible* object;
    VARIANT scratch{};
};

IAccessible* clientObject(HWND window)
{
    IAccessible* object = nullptr;
    const HRESULT hr =
        AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object));
    // E_NOINTERFACE here for every window is the signature of a client
    // linked with the wrong IID_IAccessible.
    checkCall(hr, "AccessibleObjectFromWindow");
    return object;
}

// The game's canvas: the child window whose client object is named
// "Gridmoor" and is a client.
HWND findCanvas(HWND frame)
{
    std::vector<HWND> children;
    EnumChildWindows(
        frame,
        [](HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    for (HWND window : children) {
        Canvas candidate(clientObject(window));
        if (candidate.name(CHILDID_SELF) == "Gridmoor" && candidate.role(CHILDID_SELF) == ROLE_SYSTEM_CLIENT)
            return window;
    }
    throw Failure("none of the game's " + std::to_string(children.size()) +
                  " child windows answers as the canvas (a client named Gridmoor)");
}

// ------------------------------------------------------------ what the game shows

struct Options {
    std::string title;
    std::vector<int> givens;
    long originX = 0, originY = 0;
    int scale = 1;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--title") {
            options.title = value;
        } else if (key == "--givens") {
            for (char c : value)
                options.givens.push_back(c - '0');
        } else if (key == "--origin") {
            check(std::sscanf(value.c_str(), "%ld,%ld", &options.originX, &options.originY) == 2, "bad --origin");
        } else if (key == "--scale") {
            options.scale = std::atoi(value.c_str());
        }
    }
    check(!options.title.empty() && options.givens.size() == 81 && options.scale >= 1,
          "usage: a11y_client.exe --title TITLE --givens DIGITS81 --origin X,Y --scale S");
    return options;
}

// The children of the game screen in order: 81 cells, 9 picker squares,
// the site link, Help, Hint, Pause, Reset, the three levels, the level
// caption and the clock.
constexpr LONG pickerChild = 82, linkChild = 91, pauseChild = 94, captionChild = 99, clockChild = 100;
constexpr long gameChildren = 100;

std::string cellName(int cell, int digit, const char* rest)
{
    const int row = cell / 9, column = cell % 9;
    return "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ", box " +
           std::to_string(row / 3 * 3 + column / 3 + 1) + ", " + (digit ? std::to_string(digit) + ", given" : rest);
}

std::string rectText(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

void checkChildCount(Canvas& canvas, long expected, const char* screen)
{
    const long count = canvas.childCount();
    check(count == expected,
          std::string(screen) + " has " + std::to_string(count) + " children, not " + std::to_string(expected));
}

void checkGameScreen(Canvas& canvas, const Options& o)
{
    checkChildCount(canvas, gameChildren, "the game screen");

    for (LONG id = 1; id <= gameChildren; ++id) {
        const long expected = id < pickerChild    ? ROLE_SYSTEM_PUSHBUTTON
                              : id < linkChild    ? ROLE_SYSTEM_CHECKBUTTON
                              : id == linkChild   ? ROLE_SYSTEM_LINK
                              : id < captionChild ? ROLE_SYSTEM_PUSHBUTTON
                                                  : ROLE_SYSTEM_STATICTEXT;
        const long role = canvas.role(id);
        check(role == expected, "child " + std::to_string(id) + " has role " + std::to_string(role) + ", not " +
                                    std::to_string(expected));
    }
    std::printf("ok: 100 children: cells and commands are buttons, picker squares check buttons, the site a link\n");

    for (int cell = 0; cell < 81; ++cell) {
        const std::string name = canvas.name(cell + 1), expected = cellName(cell, o.givens[std::size_t(cell)], "empty");
        check(name == expected,
              "cell " + std::to_string(cell) + " is named \"" + name + "\", not \"" + expected + "\"");
        const bool given = o.givens[std::size_t(cell)] != 0;
        const long state = canvas.state(cell + 1);
        check(bool(state & STATE_SYSTEM_FOCUSABLE) == !given,
              "cell " + std::to_string(cell) + (given ? ", a given, is focusable" : " is not focusable"));
        check(!(state & STATE_SYSTEM_FOCUSED), "cell " + std::to_string(cell) + " is focused with nothing selected");
        const std::string action = canvas.defaultAction(cell + 1);
        check(action == (given ? "" : "Press"),
              "cell " + std::to_string(cell) + "'s default action is \"" + action + "\"");
    }
    const std::string pause = canvas.name(pauseChild);
    check(pause == screenText::pause, "child 94 is \"" + pause + "\", not Pause");
    std::printf("ok: the 81 cells are named after the first puzzle's givens; only empty cells take focus\n");

    for (LONG id = pickerChild; id < linkChild; ++id)
        check((canvas.state(id) & STATE_SYSTEM_UNAVAILABLE) && canvas.defaultAction(id).empty(),
              "picker square " + std::to_string(id) + " is not unavailable with no cell selected");
    check(canvas.state(CHILDID_SELF) & STATE_SYSTEM_FOCUSED, "the canvas is not focused with no cell selected");
    const long focus = canvas.focus();
    check(focus == CHILDID_SELF, "accFocus is " + std::to_string(focus) + ", not the canvas");

    const long s = o.scale;
    const RECT whole = canvas.location(CHILDID_SELF);
    const RECT wholeExpected{o.originX, o.originY, o.originX + 640 * s, o.originY + 480 * s};
    check(std::memcmp(&whole, &wholeExpected, sizeof whole) == 0,
          "the canvas is at " + rectText(whole) + ", not " + rectText(wholeExpected));
    for (int cell = 0; cell < 81; ++cell) {
        const long x = o.originX + s * (19 + 44 * (cell % 9)), y = o.originY + s * (76 + 43 * (cell / 9));
        const RECT expected{x, y, x + 40 * s, y + 40 * s};
        const RECT place = canvas.location(cell + 1);
        check(std::memcmp(&place, &expected, sizeof place) == 0,
              "cell " + std::to_string(cell) + " is at " + rectText(place) + ", not " + rectText(expected));
        const long hit = canvas.hitTest(x + 20 * s, y + 20 * s);
        check(hit == cell + 1,
              "a hit test in the middle of cell " + std::to_string(cell) + " found child " + std::to_string(hit));
    }
    // Below and right of the board, left of the clock: on the canvas, over no entry.
    check(canvas.hitTest(o.originX + 430 * s, o.originY + 470 * s) == CHILDID_SELF,
          "a hit test off every entry did not find the canvas");
    check(canvas.hitTest(o.originX - 1, o.originY + 10) == -1, "a hit test left of the canvas found something");
    std::printf("ok: the canvas and its cells are where the screen shows them at scale %ld\n", s);

    const struct {
        long direction;
        LONG from;
        long to;
    } steps[] = {{NAVDIR_FIRSTCHILD, CHILDID_SELF, 1},
                 {NAVDIR_LASTCHILD, CHILDID_SELF, gameChildren},
                 {NAVDIR_NEXT, 1, 2},
                 {NAVDIR_PREVIOUS, 2, 1},
                 {NAVDIR_NEXT, gameChildren, -1}};
    for (const auto& step : steps)
        check(canvas.navigate(step.direction, step.from) == step.to,
              "accNavigate " + std::to_string(step.direction) + " from " + std::to_string(step.from) + " reached " +
                  std::to_string(canvas.navigate(step.direction, step.from)) + ", not " + std::to_string(step.to));
    std::printf("ok: navigation among the children\n");
}

// The child the event named says it is focused, as a screen reader checks.
void checkFocusedChild(Canvas& canvas, LONG id)
{
    const long state = canvas.state(id), focus = canvas.focus();
    check(state & STATE_SYSTEM_FOCUSED, "child " + std::to_string(id) + " got the focus event but its state " +
                                            hex(state) + " lacks STATE_SYSTEM_FOCUSED");
    check(focus == id, "accFocus is " + std::to_string(focus) + ", not child " + std::to_string(id));
}

void play(Canvas& canvas, Listener& events, HWND window, const Options& o)
{
    int empty = 0;
    while (o.givens[std::size_t(empty)] != 0)
        ++empty;
    const LONG cell = empty + 1;
    const std::string clockAtStart = canvas.name(clockChild);

    std::size_t from = events.count();
    canvas.press(cell);
    events.await(window, EVENT_OBJECT_FOCUS, cell, from, "focus");
    checkFocusedChild(canvas, cell);
    check(!(canvas.state(CHILDID_SELF) & STATE_SYSTEM_FOCUSED), "the canvas stays focused after a cell took focus");
    for (LONG id = pickerChild; id < linkChild; ++id)
        check(!(canvas.state(id) & STATE_SYSTEM_UNAVAILABLE) && canvas.defaultAction(id) == "Toggle",
              "picker square " + std::to_string(id) + " is no available toggle with a cell selected");
    std::printf("ok: pressing cell %d moved the focus to it, with the event\n", empty);

    const LONG three = pickerChild + 2;
    from = events.count();
    canvas.press(three);
    events.await(window, EVENT_OBJECT_STATECHANGE, three, from, "state change");
    events.await(window, EVENT_OBJECT_NAMECHANGE, cell, from, "name change");
    check(canvas.state(three) & STATE_SYSTEM_CHECKED, "pencil mark 3 is not checked after pressing it");
    const std::string marked = cellName(empty, 0, "empty, pencil marks 3");
    check(canvas.name(cell) == marked, "the cell is \"" + canvas.name(cell) + "\", not \"" + marked + "\"");
    std::printf("ok: pencil mark 3 toggled on, and the cell renamed, each with its event\n");

    // The clock goes on, silently: its changes are read, never announced.
    check(events.pumpUntil([&] { return canvas.name(clockChild) != clockAtStart; }),
          "the clock still reads \"" + clockAtStart + "\"");
    from = events.count();
    canvas.press(pauseChild);
    // One process's events come in the order it raised them: by the pause's
    // reorder and focus, those of every tick while the clock ran are in.
    // None may name the clock, however late it came; the paused screen has
    // no clock to name.
    events.await(window, EVENT_OBJECT_REORDER, CHILDID_SELF, from, "reorder");
    events.await(window, EVENT_OBJECT_FOCUS, 1, from, "focus");
    const int clockNamed = events.find(window, EVENT_OBJECT_NAMECHANGE, clockChild, 0);
    check(clockNamed < 0,
          "the clock's ticking was announced: event " + std::to_string(clockNamed) + " of" + events.heardSince(0));
    checkChildCount(canvas, 1, "the paused screen");
    check(canvas.name(1) == screenText::gamePaused && canvas.description(1) == screenText::clickToContinue &&
              canvas.role(1) == ROLE_SYSTEM_PUSHBUTTON,
          "the paused screen's child is \"" + canvas.name(1) + "\" (\"" + canvas.description(1) + "\")");
    checkFocusedChild(canvas, 1);
    std::printf("ok: Pause showed its notice, focused, and the clock's ticks were not announced\n");

    from = events.count();
    canvas.press(1);
    events.await(window, EVENT_OBJECT_REORDER, CHILDID_SELF, from, "reorder");
    events.await(window, EVENT_OBJECT_FOCUS, cell, from, "focus");
    checkChildCount(canvas, gameChildren, "the game screen again");
    checkFocusedChild(canvas, cell);
    check(canvas.name(cell) == marked, "back on the game, the cell is \"" + canvas.name(cell) + "\"");
    std::printf("ok: pressing the notice went back to the game, the focus on the cell again\n");
}

int run(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    // Places are compared in device pixels.
    SetProcessDPIAware();
    checkCall(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx");

    HWND frame = nullptr;
    const auto end = Clock::now() + deadline;
    while (!(frame = FindWindowW(nullptr, wide(options.title).c_str()))) {
        check(Clock::now() < end, "no window titled \"" + options.title + "\"");
        Sleep(50);
    }
    DWORD process = 0;
    GetWindowThreadProcessId(frame, &process);
    // Listening from before the first question: the game tells nothing
    // until a client has asked.
    Listener events(process);

    clientObject(frame)->Release();
    HWND window = findCanvas(frame);
    Canvas canvas(clientObject(window));
    std::printf("ok: found the canvas, a client named Gridmoor, in the game's window\n");
    checkGameScreen(canvas, options);
    play(canvas, events, window, options);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const int status = run(argc, argv);
        std::printf("every check passed\n");
        return status;
    } catch (const Failure& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "FAILED: %s\n", failure.what());
        return 1;
    }
}
