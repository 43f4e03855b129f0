# Thin fronts on the CMake presets; see CMakePresets.json.
PRESET ?= release
BUILD := build/$(PRESET)
# More options for the shell, as in: make run ARGS="--size 1136x640"
ARGS ?=

.PHONY: all run test bench format setup configure

all: configure
	cmake --build --preset $(PRESET)

run: configure
	cmake --build --preset $(PRESET) --target desktop_shell sample-server
ifneq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	$(BUILD)/run-sample $(ARGS)
else
	$(BUILD)/run-sample --headless --fixed-step --frames 90 --screenshot $(BUILD)/screenshot.png $(ARGS)
	@echo "There is no display, so the sample ran headless. Its last frame is in $(abspath $(BUILD))/screenshot.png"
endif

test: all
	ctest --preset $(PRESET)

bench: configure
	cmake --build --preset $(PRESET) --target bench

format: setup
	tools/format.sh

setup:
	@tools/setup.sh

configure: setup
	cmake --preset $(PRESET)
