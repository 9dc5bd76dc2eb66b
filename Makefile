# make run   installs what is missing, builds, installs into build/stage and starts the launcher
# make test  installs what is missing, builds and runs every test (PRESET=asan for sanitizers)
PRESET ?= debug
BUILD  := build/$(PRESET)
STAGE  := build/stage

.PHONY: all deps build test run install-stage bench fuzz format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake --preset $(PRESET)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

install-stage:
	@$(MAKE) --no-print-directory build PRESET=release
	cmake --install build/release --prefix $(STAGE)

run: install-stage
	cd $(STAGE) && ./portik

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
