BUILD_DIR ?= build
BUILD_TYPE ?= Release
SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = fuzz_numbers fuzz_settings fuzz_calculation fuzz_sheet_xml fuzz_export \
	fuzz_folder fuzz_paste fuzz_well_file fuzz_command_line fuzz_catalogue_csv \
	fuzz_design

.PHONY: deps configure build run test bench package clean build-sanitize test-sanitize fuzz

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
	$(BUILD_DIR)/bench/export_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/form1_bench
	$(BUILD_DIR)/bench/settings_bench
	$(BUILD_DIR)/bench/report_bench

package: build
	cmake --build $(BUILD_DIR) --target package

# ASan and UBSan over the whole suite with leak detection, then every fuzz corpus once.
build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE= -DSANITIZE=ON \
	    -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(SANITIZE_DIR)

# QT_NO_GLIB: clang 14's leak checker crashes at exit while scanning the thread-local blocks
# glib's event loop leaves behind; Qt's own event loop runs the same code without them.
test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen QT_NO_GLIB=1 \
	    ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure

# Each fuzz target for FUZZ_SECONDS, one after the other; a crash in one does not keep
# the others from running, and fails the whole. New inputs go to a work folder in the
# build; the committed seeds in fuzz/corpus/ are only read.
fuzz: build-sanitize
	@failed=""; for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(SANITIZE_DIR)/fuzz/work/$$t; \
	    echo "== $$t for $(FUZZ_SECONDS) s"; \
	    $(SANITIZE_DIR)/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(SANITIZE_DIR)/fuzz/$$t- \
	        $(SANITIZE_DIR)/fuzz/work/$$t fuzz/corpus/$$t || failed="$$failed $$t"; \
	done; \
	if [ -n "$$failed" ]; then echo "crashed:$$failed (see $(SANITIZE_DIR)/fuzz/)"; exit 1; fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
