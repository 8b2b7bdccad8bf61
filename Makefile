# The README's two commands, over CMake.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build (plain and sanitized), run every test; the core
#               is also built alone without Qt, so a stray Qt include in it fails
#   make bench  build the benchmarks in Release, run each beside its floor, end with the table
#   make screenshot  draw the README's picture of the window into docs/screenshot.png
#   make package  build the Debian package quorvel_VERSION_ARCH.deb into the project folder
#   make format rewrite the C++ sources with the committed .clang-format; `make test` fails on a
#               source file that differs from it
#   make fuzz   build the fuzz targets (clang, ASan, UBSan) and run each FUZZ_SECONDS seconds,
#               FUZZ_PARALLEL at a time (FUZZ_RUNS=N: until N executions, within that time);
#               `make test` runs each over its seed corpus only
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
SAN_BUILD ?= build-asan
CORE_BUILD ?= build-core
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= $(JOBS)
FUZZ_RUNS ?= 0
BENCH_BUILD ?= build-bench
CMAKE_FLAGS ?=

.PHONY: run test bench package fuzz format format-check deps build build-asan build-core build-fuzz build-bench screenshot clean

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)

build-core: deps
	cmake -S . -B $(CORE_BUILD) -DQUORVEL_GUI=OFF -DQUORVEL_BENCH=OFF
	cmake --build $(CORE_BUILD) -j $(JOBS) --target quorvel_core_libraries

build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DQUORVEL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/quorvel

format: deps
	bash scripts/format

format-check: deps
	bash scripts/format --check

test: format-check build build-asan build-core build-fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz: build-fuzz
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_RUNS)

build-bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target quorvel_bench

# BENCH_FLAGS passes Google Benchmark's flags, each word quoted for the shell, e.g.
# BENCH_FLAGS='--benchmark_filter=whole-window|checks'
bench: build-bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/quorvel_bench $(foreach flag,$(BENCH_FLAGS),'$(flag)')

screenshot: build
	cmake --build $(BUILD) -j $(JOBS) --target quorvel_screenshot
	./$(BUILD)/bin/quorvel_screenshot docs/screenshot.png

# CPack stages and packs inside the build folder; the .deb lands here, where apt can install it.
package: build
	rm -f quorvel_*.deb $(BUILD)/quorvel_*.deb
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/quorvel_*.deb .

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(CORE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) quorvel_*.deb
