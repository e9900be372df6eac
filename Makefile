# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# The naming check (scripts/check-naming, docs/style.md) fails on a name that breaks a rule;
# NAMING=report only prints such names.
NAMING ?= fatal

.PHONY: deps test-deps package-deps configure program build run test check-format check-naming sanitize bench \
  fuzz-build fuzz desktop package install clean

# What building and running need; the tests' tools (browsers, fuzzers, linters) only for `make test`.
deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps test

package-deps:
	@scripts/install-deps package

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The program alone, with Lessons/, SampleFiles/ and Help/ beside it.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target orvane

# Everything: the tests and the benchmarks too.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: program
	@scripts/run-orvane $(BUILD)/bin/orvane

# The fuzz targets built with clang and run once over their seeds, so that they cannot rot; then every
# test, the names, and every test again under the sanitizers. (The preview's fuzzer leaves leak checks
# off: Qt's font caches live as long as the process, and Qt's PDF module keeps a few bytes of every
# document it has loaded.)
test: test-deps check-format build fuzz-build
	@$(BUILD)-fuzz/fuzz/fuzz_lesson_file -runs=0 $(BUILD)-fuzz/corpus
	@$(BUILD)-fuzz/fuzz/fuzz_lesson_package -runs=0 $(BUILD)-fuzz/package-corpus
	@ASAN_OPTIONS=detect_leaks=0 $(BUILD)-fuzz/fuzz/fuzz_preview -runs=0 $(BUILD)-fuzz/preview-corpus
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory check-naming sanitize

check-format: test-deps
	@scripts/check-format

# Needs a built $(BUILD) (`make build`): clang-tidy reads how each file is compiled there.
check-naming: test-deps
	@ORVANE_NAMING=$(NAMING) scripts/check-naming $(BUILD)

# Every test but those labelled unsanitized, built in $(BUILD)-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer (tests/sanitizers/).
sanitize: test-deps
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@tests/sanitizers/run-tests $(BUILD)-asan $(JOBS)

bench: test-deps
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target orvane_bench
	@$(BUILD)-bench/bench/orvane_bench
	@bench/startup-on-screen $(BUILD)-bench
	@bench/previews-after-start $(BUILD)-bench
	@bench/flipping-pdfs $(BUILD)-bench

fuzz-build: test-deps
	@cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_lesson_file fuzz_preview fuzz_lesson_package
	@mkdir -p $(BUILD)-fuzz/corpus $(BUILD)-fuzz/preview-corpus $(BUILD)-fuzz/package-corpus
	@fuzz/make-seeds $(BUILD)-fuzz/corpus
	@fuzz/make-package-seeds $(BUILD)-fuzz/package-corpus
	@fuzz/make-preview-seeds $(BUILD)-fuzz/preview-corpus

fuzz: fuzz-build
	@$(BUILD)-fuzz/fuzz/fuzz_lesson_file $(BUILD)-fuzz/corpus -max_len=245000 -max_total_time=$${FUZZ_SECONDS:-60}
	@$(BUILD)-fuzz/fuzz/fuzz_lesson_package $(BUILD)-fuzz/package-corpus -max_len=65536 -max_total_time=$${FUZZ_SECONDS:-60}
	@ASAN_OPTIONS=detect_leaks=0 $(BUILD)-fuzz/fuzz/fuzz_preview $(BUILD)-fuzz/preview-corpus -max_len=65536 -timeout=10 \
	  -max_total_time=$${FUZZ_SECONDS:-60}

desktop: build
	@scripts/install-desktop-entry

# The Debian package, in $(BUILD)-package/package/; `make install` installs it with apt. Its build
# folder holds only the program and what the package installs (no tests, no benchmarks), and a
# warning is not an error there: a newer compiler's new warning must not stop a school's build.
package: package-deps
	@cmake -S . -B $(BUILD)-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=OFF -DORVANE_TESTS=OFF \
	  -DORVANE_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-package -j $(JOBS)
	@cd $(BUILD)-package && cpack >/dev/null
	@ls $(BUILD)-package/package/*.deb

install: package
	@sudo=""; [ "$$(id -u)" -ne 0 ] && sudo="sudo"; \
	  $$sudo apt-get install -y --reinstall "$$(ls -t $(abspath $(BUILD))-package/package/orvane_*.deb | head -n 1)"

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-asan $(BUILD)-package
