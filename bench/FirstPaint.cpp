// Launches a program on the current X display and times, from just before
// the launch, the mapping of its 640 x 480 window (times the screen's scale)
// and the first moment that
// window shows a complete expected picture. The program needs no help: the
// watcher follows the window through the X server (map events, then damage
// events, each followed by a read of the window's pixels), so the game is
// measured exactly as it ships. Afterwards it can read the program's memory
// and its CPU time, and that of the X server, over a quiet interval.
//
//   first_paint [--solid RRGGBB | --reference A.ppm [--reference B.ppm ...]]
//               [--settle SECONDS] [--idle SECONDS --server-pid PID] [--hold]
//               [--timeout SECONDS] [--scale N] -- PROGRAM [ARGS...]
//   first_paint --record DIRECTORY [--for SECONDS] [--quiet MS] [--scale N]
//               -- PROGRAM [ARGS...]
//
// Prints one line of key=value pairs: map_ms, paint_ms, minor_faults (the
// program's fresh pages from launch to its first complete paint), pid,
// paint_clock_ns (that paint's moment on the monotonic clock), and with
// --settle pss_kib and rss_kib, with --idle cpu_ms and server_cpu_ms. With
// --hold the program runs on until the watcher's input ends, so that a
// caller can look at it (and at others) at a moment of its choosing.
//
// --record is for a program whose pictures cannot be composed beforehand
// (the Windows game under Wine, whose fonts are Wine's): for SECONDS after
// the mapping (4.5 unless given) it writes every picture the window settles
// on, no damage for MS milliseconds (250 unless given), as
// DIRECTORY/settled-0.ppm, settled-1.ppm, ... and prints map_ms and pictures,
// their count. The caller picks which of them are complete.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The window's size in device pixels: 640 x 480 times the screen's scale.
struct WindowSize {
    int width = 640;
    int height = 480;
};

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "first_paint: %s\n", why.c_str());
    std::exit(2);
}

// Pixels as 0xRRGGBB, row by row.
using Picture = std::vector<std::uint32_t>;

Picture readPpm(const std::string& path, const WindowSize& size)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    if (!in || magic != "P6" || w != size.width || h != size.height || maxValue != 255)
        fail(path + ": not a " + std::to_string(size.width) + " x " + std::to_string(size.height) + " binary PPM");
    std::vector<unsigned char> bytes(std::size_t(w) * h * 3);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!in)
        fail(path + ": truncated");
    Picture picture(std::size_t(w) * h);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = (bytes[3 * i] << 16) | (bytes[3 * i + 1] << 8) | bytes[3 * i + 2];
    return picture;
}

// Windows come and go while a program starts; requests about one that has
// just gone fail harmlessly.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Whether a window belongs to another process, by the _NET_WM_PID that the
// toolkit sets on its windows: several watched programs may share a server.
bool belongsToAnother(Display* display, Window window, pid_t pid)
{
    const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &remaining,
                           &data) != Success ||
        !data)
        return false;
    const bool another = format == 32 && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) != pid;
    XFree(data);
    return another;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The minor page faults of the whole process so far: each is a page it
// touched for the first time (or one the system had to map again).
long minorFaults(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; minflt is the eighth field
    // after it.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int k = 0; k < 8 && fields >> field; ++k) {
    }
    return fields ? std::atol(field.c_str()) : -1;
}

long kibFromRollup(int pid, const char* key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    const std::size_t keyLength = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, keyLength, key) == 0)
            return std::atol(line.c_str() + keyLength);
    return -1;
}

// Time on the CPU of every thread of a process, in nanoseconds. Threads that
// ended are lost, so take both readings while nothing starts or stops.
long long cpuNanoseconds(int pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    long long total = 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (in >> onCpu)
            total += onCpu;
    }
    closedir(dir);
    return total;
}

struct Options {
    WindowSize size;
    std::vector<Picture> references;
    double settleSeconds = -1;
    double idleSeconds = -1;
    int serverPid = -1;
    double timeoutSeconds = 60;
    bool hold = false;
    std::string recordDirectory;
    double recordSeconds = 4.5;
    double quietMs = 250;
    char** command = nullptr;
};

Options parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    auto value = [&](const char* flag) -> std::string {
        if (i + 1 >= argc)
            fail(std::string(flag) + " needs a value");
        return argv[++i];
    };
    // The scale first: the expected pictures are read at the window's size.
    for (int j = 1; j + 1 < argc && std::strcmp(argv[j], "--") != 0; ++j)
        if (std::strcmp(argv[j], "--scale") == 0) {
            const int scale = std::atoi(argv[j + 1]);
            if (scale < 1)
                fail("--scale needs a whole number from 1");
            options.size = WindowSize{640 * scale, 480 * scale};
        }
    for (; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--") {
            options.command = argv + i + 1;
            break;
        } else if (flag == "--solid") {
            const unsigned long rgb = std::strtoul(value("--solid").c_str(), nullptr, 16);
            options.references.emplace_back(std::size_t(options.size.width) * options.size.height, std::uint32_t(rgb));
        } else if (flag == "--reference") {
            options.references.push_back(readPpm(value("--reference"), options.size));
        } else if (flag == "--scale") {
            value("--scale"); // read above
        } else if (flag == "--settle") {
            options.settleSeconds = std::atof(value("--settle").c_str());
        } else if (flag == "--idle") {
            options.idleSeconds = std::atof(value("--idle").c_str());
        } else if (flag == "--server-pid") {
            options.serverPid = std::atoi(value("--server-pid").c_str());
        } else if (flag == "--hold") {
            options.hold = true;
        } else if (flag == "--timeout") {
            options.timeoutSeconds = std::atof(value("--timeout").c_str());
        } else if (flag == "--record") {
            options.recordDirectory = value("--record");
        } else if (flag == "--for") {
            options.recordSeconds = std::atof(value("--for").c_str());
        } else if (flag == "--quiet") {
            options.quietMs = std::atof(value("--quiet").c_str());
        } else {
            fail("unknown option " + flag);
        }
    }
    if (!options.command || !options.command[0])
        fail("no program given after --");
    const bool recording = !options.recordDirectory.empty();
    if (options.references.empty() != recording)
        fail(recording ? "--record takes no expected picture" : "no expected picture (--solid or --reference)");
    if (options.idleSeconds > 0 && options.serverPid <= 0)
        fail("--idle needs --server-pid");
    return options;
}

// Reads a window's pixels through shared memory: one request, no copy over
// the socket, so watching costs the program under test little.
class WindowReader
{
public:
    WindowReader(Display* display, Window window, const XWindowAttributes& attributes)
        : display(display), window(window), width(attributes.width), height(attributes.height)
    {
        image = XShmCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr, &segment,
                                unsigned(width), unsigned(height));
        if (!image || image->bits_per_pixel != 32 || image->red_mask != 0xFF0000 || image->green_mask != 0xFF00 ||
            image->blue_mask != 0xFF)
            fail("the display is not 24-bit true colour");
        segment.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * height, IPC_CREAT | 0600);
        if (segment.shmid < 0)
            fail("no shared memory");
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        XShmAttach(display, &segment);
        XSync(display, False);
        shmctl(segment.shmid, IPC_RMID, nullptr);
    }
    ~WindowReader()
    {
        XShmDetach(display, &segment);
        XSync(display, False);
        shmdt(segment.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
    }

    bool shows(const std::vector<Picture>& pictures)
    {
        if (!XShmGetImage(display, window, image, 0, 0, AllPlanes))
            return false;
        for (const Picture& picture : pictures)
            if (matches(picture))
                return true;
        return false;
    }

    // What the window shows now; empty if it could not be read.
    Picture picture()
    {
        if (!XShmGetImage(display, window, image, 0, 0, AllPlanes))
            return {};
        Picture pixels(std::size_t(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(image->data + std::ptrdiff_t(y) * image->bytes_per_line);
            for (int x = 0; x < width; ++x)
                pixels[std::size_t(y) * width + x] = row[x] & 0xFFFFFF;
        }
        return pixels;
    }

private:
    bool matches(const Picture& picture) const
    {
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(image->data + std::ptrdiff_t(y) * image->bytes_per_line);
            const std::uint32_t* expected = picture.data() + std::size_t(y) * width;
            for (int x = 0; x < width; ++x)
                if ((row[x] & 0xFFFFFF) != expected[x])
                    return false;
        }
        return true;
    }

    Display* display;
    Window window;
    int width, height;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
};

void writePpm(const std::string& path, const Picture& picture, const WindowSize& size)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << size.width << ' ' << size.height << "\n255\n";
    for (const std::uint32_t pixel : picture) {
        const char rgb[3] = {char(pixel >> 16), char(pixel >> 8), char(pixel)};
        out.write(rgb, 3);
    }
    if (!out)
        fail(path + ": cannot write");
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    const bool recording = !options.recordDirectory.empty();

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) || !XShmQueryExtension(display))
        fail("the X server lacks DAMAGE or MIT-SHM");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork");
    if (child == 0) {
        execvp(options.command[0], options.command);
        std::fprintf(stderr, "first_paint: cannot run %s: %s\n", options.command[0], std::strerror(errno));
        _exit(127);
    }

    std::map<Window, Damage> damages;
    Window target = None;
    WindowReader* reader = nullptr;
    double mapMs = -1, paintMs = -1;
    long faultsAtPaint = -1;
    // The same moment on the monotonic clock, for a profiler's record of the
    // run to be cut at.
    long long paintClockNs = -1;
    const int fd = ConnectionNumber(display);
    // Recording: when the window last changed, and whether what it settled
    // on since has been written.
    Clock::time_point lastChange;
    bool unwritten = false;
    Picture lastWritten;
    int written = 0;
    bool recorded = false;
    while (recording ? !recorded : paintMs < 0) {
        if (msSince(start) > options.timeoutSeconds * 1000) {
            stop(child);
            fail("no complete picture within the time limit");
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            fail("the program ended before its window showed the picture");
        if (recording && target != None) {
            if (unwritten && msSince(lastChange) >= options.quietMs) {
                unwritten = false;
                Picture now = reader->picture();
                if (!now.empty() && now != lastWritten) {
                    writePpm(options.recordDirectory + "/settled-" + std::to_string(written++) + ".ppm", now,
                             options.size);
                    lastWritten = std::move(now);
                }
            }
            recorded = msSince(start) - mapMs >= options.recordSeconds * 1000;
        }
        if (!XPending(display)) {
            pollfd ready{fd, POLLIN, 0};
            poll(&ready, 1, recording ? 5 : 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watched from creation on, so no drawing can slip in before we look.
            damages[event.xcreatewindow.window] =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && target == None) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                attributes.width == options.size.width && attributes.height == options.size.height &&
                !belongsToAnother(display, event.xmap.window, child)) {
                target = event.xmap.window;
                mapMs = msSince(start);
                reader = new WindowReader(display, target, attributes);
                if (recording) {
                    lastChange = Clock::now();
                    unwritten = true;
                } else if (reader->shows(options.references)) {
                    paintMs = msSince(start);
                    faultsAtPaint = minorFaults(child);
                    paintClockNs =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
                }
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* notify = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, notify->damage, None, None);
            if (notify->drawable == target && recording) {
                lastChange = Clock::now();
                unwritten = true;
            } else if (notify->drawable == target && reader->shows(options.references)) {
                paintMs = msSince(start);
                faultsAtPaint = minorFaults(child);
                paintClockNs =
                    std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
            }
        }
    }
    delete reader;
    XSelectInput(display, root, 0);
    for (const auto& [window, damage] : damages)
        XDamageDestroy(display, damage);
    XSync(display, False);

    if (recording) {
        std::printf("map_ms=%.1f pictures=%d pid=%d\n", mapMs, written, int(child));
        stop(child);
        XCloseDisplay(display);
        return 0;
    }
    std::printf("map_ms=%.1f paint_ms=%.1f minor_faults=%ld pid=%d paint_clock_ns=%lld", mapMs, paintMs, faultsAtPaint,
                int(child), paintClockNs);
    if (options.settleSeconds >= 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(options.settleSeconds));
        std::printf(" pss_kib=%ld rss_kib=%ld", kibFromRollup(child, "Pss:"), kibFromRollup(child, "Rss:"));
    }
    if (options.idleSeconds > 0) {
        const long long cpuBefore = cpuNanoseconds(child);
        const long long serverBefore = cpuNanoseconds(options.serverPid);
        std::this_thread::sleep_for(std::chrono::duration<double>(options.idleSeconds));
        const long long cpuAfter = cpuNanoseconds(child);
        const long long serverAfter = cpuNanoseconds(options.serverPid);
        std::printf(" cpu_ms=%.1f server_cpu_ms=%.1f", double(cpuAfter - cpuBefore) / 1e6,
                    double(serverAfter - serverBefore) / 1e6);
    }
    std::printf("\n");
    std::fflush(stdout);
    if (options.hold) {
        char ignored[256];
        while (std::fread(ignored, 1, sizeof ignored, stdin) > 0) {
        }
    }
    stop(child);
    XCloseDisplay(display);
    return 0;
}
