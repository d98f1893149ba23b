BUILD_DIR ?= build
BUILD_TYPE ?= Release

.PHONY: deps configure build run test bench clean

deps:
	@sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/app/casing_check

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

bench: build
	$(BUILD_DIR)/bench/calc_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/form1_bench
	$(BUILD_DIR)/bench/report_bench

clean:
	rm -rf $(BUILD_DIR)
