# The README's two commands, over CMake.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build (plain and sanitized), run every test; the core
#               is also built alone without Qt, so a stray Qt include in it fails
#   make bench  build the benchmarks in Release, run each beside its floor, end with the table
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
SAN_BUILD ?= build-asan
CORE_BUILD ?= build-core
BENCH_BUILD ?= build-bench
CMAKE_FLAGS ?=

.PHONY: run test bench deps build build-asan build-core build-bench clean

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
	cmake --build $(CORE_BUILD) -j $(JOBS) --target quorvel_core

run: build
	./$(BUILD)/bin/quorvel

test: build build-asan build-core
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

build-bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target quorvel_bench

# BENCH_FLAGS passes Google Benchmark's flags, e.g. BENCH_FLAGS=--benchmark_filter=save
bench: build-bench
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/quorvel_bench $(BENCH_FLAGS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(CORE_BUILD) $(BENCH_BUILD)
