// Built into the tests only in the sanitizer build: the runtime reads these
// hooks at start-up, so the settings hold however the binary is started.

#include <cstdlib>

extern "C" const char* __asan_default_options()
{
    return "halt_on_error=1:detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" GRIDMOOR_LSAN_SUPPRESSIONS;
}

namespace {

// GTK's accessibility bridge opens a D-Bus connection at start-up and keeps
// it for the process; the tests need no screen reader.
const bool noAccessibilityBridge = setenv("NO_AT_BRIDGE", "1", 1) == 0;

} // namespace
