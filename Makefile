# make run   installs what is missing, builds and opens the program on the sample reach, from a
#            copy in build/sample/ made when it is missing (opening writes files beside it)
# make test  the same, then the whole suite headless (sanitizers on); the benchmarks are built
#            too, not run, so that a change that breaks one shows
# make bench builds and runs the benchmarks (optimised build); the window's open of a 1000 x 1000
#            case writes that case into the temporary folder the first time
# make desktop-entry  builds, then lists the program in the desktop's menus and ties *.geo files
#            to it, under ${XDG_DATA_HOME:-~/.local/share} (see README.md)
# make fuzz  builds the readers' libFuzzer targets with clang and runs each FUZZ_SECONDS (30);
#            FUZZ_FAMILIES="bed series" runs only those (see tests/fuzz/README.md)

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
FUZZ_DIR := build/fuzz
SAMPLE_DIR := build/sample
FUZZ_SECONDS ?= 30
FUZZ_FAMILIES ?=
CMAKE_COMMON := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: all deps fuzz-deps build build-test run test bench fuzz desktop-entry clean

all: build

deps:
	@scripts/install-deps

fuzz-deps:
	@scripts/install-deps --fuzz

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DQOVA_SANITIZE=ON -DQOVA_BUILD_BENCH=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1"

build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target qova_gui

build-test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)

run: build
	@test -f $(SAMPLE_DIR)/meander.geo || \
	  { mkdir -p $(SAMPLE_DIR) && cp -R examples/meander/. $(SAMPLE_DIR)/; }
	$(RELEASE_DIR)/src/qova_gui $(SAMPLE_DIR)/meander.geo

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target qova_bench qova_ui_bench qova_render_bench \
	  qova_window_bench
	$(RELEASE_DIR)/bench/qova_bench
	$(RELEASE_DIR)/bench/qova_ui_bench
	LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
	  $(RELEASE_DIR)/bench/qova_render_bench
	LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
	  $(RELEASE_DIR)/bench/qova_window_bench

desktop-entry: build
	scripts/desktop-entry $(CURDIR)/$(RELEASE_DIR)/src/qova_gui

$(FUZZ_DIR)/build.ninja: | fuzz-deps
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_COMMON) -DCMAKE_CXX_COMPILER=clang++ -DQOVA_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"

fuzz: fuzz-deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/fuzz $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_FAMILIES)

clean:
	rm -rf build
