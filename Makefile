# Thin wrapper over CMake. On a fresh Debian 12 machine each target first
# installs what its job needs (scripts/install-deps): `make run` only what
# the game needs, `make check` and `make test` the test tools as well.

BUILD   := build
JOBS    := $(shell nproc 2>/dev/null || echo 2)
# -noreset: by default Xvfb resets when its last client goes and drops clients
# that connect meanwhile; the tests are many short processes, run in parallel.
XVFB    := xvfb-run -a -s "-screen 0 1280x1024x24 -noreset"
# Tools that need a display use the real one when there is one. Tests always
# get a virtual one of their own, so a desktop's windows cannot get in their way.
HEADLESS = $(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(XVFB))
PREFIX  ?= /usr/local
# Every test runs again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
SANITIZED := $(BUILD)-sanitize
# The .deb is built in a tree of its own, configured for /usr.
PACKAGE_BUILD := build-package
# `make install` keeps its own list of what it installed: packaging or the
# tests rewrite the build tree's install_manifest.txt.
INSTALLED := $(BUILD)/installed-files.txt
# The image units in art/ only wrap a generated .xpm and stay as written.
XPM_UNITS = $(patsubst %.xpm,%.cpp,$(wildcard art/*.xpm))
# Our C++ sources, for `make format` and `make format-check`.
FORMAT_SOURCES = $(filter-out $(XPM_UNITS),$(shell find app game art puzzles support tools tests bench -name '*.cpp' -o -name '*.h' | sort))
# `make lint` checks the game and its tools, in a tree configured as Debug
# so that clang-tidy sees the asserts.
LINT_SOURCES = $(filter-out $(XPM_UNITS),$(shell find app game art puzzles support tools -name '*.cpp' | sort))
LINTED := $(BUILD)-lint
# The Windows cross build. wxWidgets for Windows is built once into a cache
# outside the tree (scripts/build-wxmsw) and reused by later builds.
WINDOWS_BUILD := build-windows

.PHONY: all deps test-deps bench-deps lint-deps package-deps art-deps configure test-configure build check sanitized-build run test bench art banks install uninstall package format format-check lint windows windows-deps windows-configure clean

all: build

# What the game needs. The other jobs come after it, one apt-get at a time.
deps:
	@scripts/install-deps build
test-deps: deps
	@scripts/install-deps test
bench-deps: deps
	@scripts/install-deps bench
lint-deps: deps
	@scripts/install-deps lint
package-deps: deps
	@scripts/install-deps package
art-deps: deps
	@scripts/install-deps art

# The tests are on where GoogleTest is installed, so a player's tree has none.
configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Turns the tests on in a tree configured without them; fails, saying why,
# where GoogleTest is still missing.
test-configure: test-deps configure
	@grep -qx 'GRIDMOOR_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DGRIDMOOR_TESTS=ON

build: configure
	cmake --build $(BUILD) -j$(JOBS)

sanitized-build: test-deps
	@test -f $(SANITIZED)/CMakeCache.txt || \
	  cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDMOOR_SANITIZE=ON -DGRIDMOOR_TESTS=ON
	cmake --build $(SANITIZED) -j$(JOBS)

run: configure
	cmake --build $(BUILD) -j$(JOBS) --target gridmoor
	@if [ -z "$(DISPLAY)$(WAYLAND_DISPLAY)" ]; then \
	  echo "make run: no display to open the game window on (DISPLAY is not set); run it from a desktop session, or try 'xvfb-run -a $(BUILD)/gridmoor'."; \
	  exit 1; \
	fi
	$(BUILD)/gridmoor

# The normal build and every one of its tests: a developer's quick full check.
# GDK_BACKEND: on a Wayland desktop GTK would otherwise open the test windows
# there. --no-tests=error: a tree without tests fails instead of passing.
check: test-configure
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && GDK_BACKEND=x11 $(XVFB) ctest -j$(JOBS) --output-on-failure --no-tests=error

# What CI runs: the check, then every test again in the sanitized build and
# in the Windows build, whose checks run under Wine, each on a display of its own.
test: check sanitized-build windows
	cd $(SANITIZED) && GDK_BACKEND=x11 $(XVFB) ctest -j$(JOBS) --output-on-failure --no-tests=error
	cd $(WINDOWS_BUILD) && ctest -j$(JOBS) --output-on-failure --no-tests=error

# Configuring again finds Google Benchmark in a tree made before it was installed.
bench: bench-deps configure
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j$(JOBS) --target benchmarks
	python3 bench/run-all.py $(BUILD)
	python3 bench/page-account.py $(BUILD)
	python3 bench/wine-startup.py $(BUILD)

art: art-deps configure
	cmake --build $(BUILD) -j$(JOBS) --target artgen
	$(HEADLESS) $(BUILD)/tools/artgen/artgen art data/icons/hicolor

banks: configure
	cmake --build $(BUILD) -j$(JOBS) --target bankgen
	$(BUILD)/tools/bankgen/bankgen puzzles

install: configure
	cmake --build $(BUILD) -j$(JOBS) --target gridmoor
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	cp $(BUILD)/install_manifest.txt $(INSTALLED)

# Give the same DESTDIR as to `make install`.
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(INSTALLED) -P cmake/Uninstall.cmake

package: package-deps
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DGRIDMOOR_TESTS=OFF
	cmake --build $(PACKAGE_BUILD) -j$(JOBS) --target gridmoor
	cd $(PACKAGE_BUILD) && cpack -G DEB

format: lint-deps
	clang-format -i $(FORMAT_SOURCES)

# Fails when `make format` would change any file.
format-check: lint-deps
	clang-format --dry-run --Werror $(FORMAT_SOURCES)

# pipefail: a finding fails the target through the filter that drops
# clang-tidy's count of the toolkit's suppressed warnings.
lint: SHELL := /bin/bash
lint: .SHELLFLAGS := -o pipefail -c
lint: lint-deps
	cmake -S . -B $(LINTED) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	printf '%s\n' $(LINT_SOURCES) | xargs -P$(JOBS) -n1 clang-tidy -p $(LINTED) --quiet 2>&1 | \
	  sed '/ warnings generated\.$$/d'

windows-deps:
	@scripts/install-deps windows

windows-configure: windows-deps
	@prefix=$$(scripts/build-wxmsw) && \
	  cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	    -DGRIDMOOR_WX_PREFIX="$$prefix" -DCMAKE_BUILD_TYPE=Release -DGRIDMOOR_TESTS=ON >/dev/null

# gridmoor.exe, gridmoor-1.0-setup.exe and gridmoor-1.0-windows.zip in build-windows/.
windows: windows-configure
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)
	cmake --build $(WINDOWS_BUILD) --target windows-installer windows-zip

clean:
	rm -rf $(BUILD) $(SANITIZED) $(PACKAGE_BUILD) $(LINTED) $(WINDOWS_BUILD)
