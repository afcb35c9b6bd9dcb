# The two commands of the quick start: `make run` and `make test`.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
WEB_BUILD ?= build-web
WEB_PORT ?= 8017
# 0.0.0.0 serves the page to the network too (a phone on the same Wi-Fi); never the default.
WEB_HOST ?= 127.0.0.1
FUZZ_SECONDS ?= 600
CLANG := -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
JOBS ?= $(shell nproc)
# The suites, each of which `make test-<suite>` builds for and runs alone.
SUITES := linux desktops package windows sanitize fuzz wasm web web-firefox web-webkit
RUNTIME_DIR := $(abspath $(BUILD))/xdg-runtime
XVFB := $(abspath scripts/with-xvfb)
# A test that hangs fails after this many seconds, whatever its own limit says; a folder
# that holds no test fails too. With JUNIT_DIR set (scripts/test-suites sets it), the
# results are also written there, as JUnit, one file per check target.
CTEST = ctest --output-on-failure --no-tests=error --timeout 90 -j $(JOBS) \
	$(if $(JUNIT_DIR),--output-junit $(JUNIT_DIR)/$@.xml)
# The sub-makes of CMake's builds say nothing of the folders they enter.
MAKEFLAGS += --no-print-directory
# Debian's emcc finds its JavaScript modules there, whichever node runs it.
export NODE_PATH := /usr/share/nodejs
# libjpeg-turbo's source, fetched once for the builds that compile it.
JPEG_SOURCE := $(abspath build-sources)/libjpeg-turbo

.PHONY: all deps deps-run deps-web deps-deb configure build program windows windows-package sanitize \
	fuzz-build wasm web web-serve web-package package run test $(addprefix test-,$(SUITES)) \
	$(addprefix check-,$(SUITES)) fuzz bench screenshot format clean

all: build

# What the program needs, and what everything else needs.
deps-run:
	@scripts/install-deps run
deps-web:
	@scripts/install-deps web
deps-deb:
	@scripts/install-deps deb
deps:
	@scripts/install-deps test

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPARVELO_TESTS=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone, from what it needs (a build folder set up for the tests stays so).
program: deps-run
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target parvelo

# The Windows program, cross-built: $(WINDOWS_BUILD)/parvelo.exe.
windows: deps
	@JPEG_SOURCE=$(JPEG_SOURCE) scripts/jpeg-from-source $(WINDOWS_BUILD)/jpeg windows
	@cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release -DPARVELO_TESTS=ON \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DJPEG_INCLUDE_DIR=$(abspath $(WINDOWS_BUILD))/jpeg/prefix/include \
		-DJPEG_LIBRARY=$(abspath $(WINDOWS_BUILD))/jpeg/prefix/lib/libjpeg.a >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# Every Linux suite again, built by clang with AddressSanitizer and UBSan.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CLANG) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPARVELO_SANITIZE=ON -DPARVELO_TESTS=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# The libFuzzer harnesses, over a libjpeg built from source with the same sanitizers.
fuzz-build: deps
	@JPEG_SOURCE=$(JPEG_SOURCE) scripts/jpeg-from-source $(FUZZ_BUILD)/jpeg fuzz
	@cmake -S . -B $(FUZZ_BUILD) $(CLANG) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARVELO_FUZZ=ON \
		-DJPEG_INCLUDE_DIR=$(abspath $(FUZZ_BUILD))/jpeg/prefix/include \
		-DJPEG_LIBRARY=$(abspath $(FUZZ_BUILD))/jpeg/prefix/lib/libjpeg.a >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The toolkit-free core built for WebAssembly with Debian's Emscripten: the web page in
# $(WEB_BUILD)/site/, and, for the tests, the core's suites, which run under node.
WEB_CONFIGURE = emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
		-DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node)
web: deps-web
	@$(WEB_CONFIGURE) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS) --target site
	@echo "The page: $(WEB_BUILD)/site/ (make web-serve shows it)"
wasm: deps
	@$(WEB_CONFIGURE) -DPARVELO_TESTS=ON >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# The page on this machine, at the address it prints.
web-serve: web
	@scripts/web-serve $(WEB_BUILD)/site $(WEB_PORT) $(WEB_HOST)

# The page as a zip for any web server, with nginx, Apache and static-host configurations:
# $(WEB_BUILD)/parvelo-<version>-web.zip.
web-package: web
	@cmake --build $(WEB_BUILD) --target web_package
	@ls $(WEB_BUILD)/parvelo-*-web.zip

# The Windows installer and portable zip, beside parvelo.exe.
windows-package: windows
	@ls $(WINDOWS_BUILD)/parvelo-*-setup.exe $(WINDOWS_BUILD)/parvelo-*-windows.zip

# The Debian package: $(BUILD)/parvelo_<version>_amd64.deb, from the program alone.
package: program deps-deb
	@cd $(BUILD) && cpack >/dev/null && ls parvelo_*_amd64.deb

run: program
	@scripts/run-window $(BUILD)/app/parvelo

# Every suite, each even when one before it failed, and then one table of them all
# (scripts/test-suites): everything is built first, then the fuzz smoke runs beside the
# suites, which take turns.
test: deps
	@scripts/test-suites

# One suite alone: what it needs built, then its check.
test-linux test-desktops test-package: build
test-windows: windows
test-sanitize: sanitize
test-fuzz: fuzz-build
test-wasm: build wasm
test-web test-web-firefox test-web-webkit: wasm
$(addprefix test-,$(SUITES)): test-%:
	@$(MAKE) --no-print-directory check-$*

# The Linux suites, headless (the window on real desktops is the desktops' suite), and
# whether the sources are formatted.
check-linux:
	@scripts/check-format
	@mkdir -p -m 700 $(RUNTIME_DIR)
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(RUNTIME_DIR) \
		$(XVFB) $(CTEST) -E '^Desktop\.'

# The window on weston, Xwayland and openbox; and on weston, closed 50 times, each time
# ending within a second.
check-desktops:
	@mkdir -p -m 700 $(RUNTIME_DIR)
	@cd $(BUILD) && XDG_RUNTIME_DIR=$(RUNTIME_DIR) $(CTEST) -R '^Desktop\.'
	@XDG_RUNTIME_DIR=$(RUNTIME_DIR) scripts/check-wayland-close $(BUILD)/app/parvelo 50

check-sanitize:
	@mkdir -p -m 700 $(RUNTIME_DIR)
	@cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(RUNTIME_DIR) \
		ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(abspath tests/lsan.supp):print_suppressions=0 \
		$(XVFB) $(CTEST)

check-package:
	@cd $(BUILD) && cpack >/dev/null
	@scripts/check-package $(BUILD)

check-windows:
	@PRIVATE_DISPLAY=1 scripts/with-wine $(WINDOWS_BUILD) $(CTEST) --test-dir $(WINDOWS_BUILD)

# The core's suites under node, and its digits beside the native build's on fresh cases.
check-wasm:
	@cd $(WEB_BUILD) && $(CTEST)
	@scripts/check-digits $(BUILD) $(WEB_BUILD) 100000

# The page in headless Chromium: both layouts, offline, accessibility, installability.
check-web:
	@scripts/check-web $(WEB_BUILD) chromium

# The same suite in Firefox ESR; the shared cases in WebKitGTK.
check-web-firefox:
	@scripts/check-web $(WEB_BUILD) firefox
check-web-webkit:
	@scripts/check-web $(WEB_BUILD) webkit

# A short run of every fuzzer, two at a time beside the suites (which pass with both cores
# loaded); `make fuzz` runs them for FUZZ_SECONDS each.
check-fuzz:
	@JOBS=2 scripts/fuzz-run $(FUZZ_BUILD) 15

fuzz: fuzz-build
	@scripts/fuzz-run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Every bench, each even when one before it failed, and then one table of their figures,
# baselines and goals (scripts/bench-all).
bench: build windows wasm
	@scripts/install-deps bench
	@scripts/web-modules $(WEB_BUILD)
	@BUILD=$(BUILD) WINDOWS_BUILD=$(WINDOWS_BUILD) WEB_BUILD=$(WEB_BUILD) scripts/bench-all

screenshot: build windows wasm
	@scripts/screenshot docs/window.png --example --ticks 60
	@scripts/screenshot --windows docs/window-windows.png --example --ticks 60
	@scripts/web-modules $(WEB_BUILD)
	@node $(WEB_BUILD)/tests/parvelo_front_end_cases.js >$(WEB_BUILD)/front_end_cases.json
	@node scripts/web-screenshot.mjs $(WEB_BUILD) docs/web-desktop.png docs/web-phone.png

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(WINDOWS_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) build-sources \
		build-coverage build-logs
	@echo "removed the build folders: $(BUILD) $(WINDOWS_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)" \
		"$(WEB_BUILD) build-sources build-coverage build-logs"
