# The README's commands. Each installs missing Debian packages first.
BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 10
JOBS ?= $(shell nproc)
# The benchmarks are built with the tests, so that a change that breaks one shows at once.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAV_WERROR=ON -DZAV_BENCH=ON

.PHONY: demo test test-asan bench fuzz deps build clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	ninja -C $(BUILD) -j $(JOBS)

# The main job: the host plays the built-in demo on the sample drawing.
demo: build
	./$(BUILD)/bin/zavprint

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, with clang.
test-asan: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAV_WERROR=ON -DZAV_SANITIZE=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	ninja -C $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	ninja -C $(BUILD) -j $(JOBS)
	for b in $(BUILD)/bin/bench_*; do $$b; done

# Every fuzz target (clang, libFuzzer), each run FUZZ_SECONDS on a copy of its corpus.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAV_WERROR=ON -DZAV_FUZZ=ON \
	  -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++
	ninja -C $(FUZZ_BUILD) -j $(JOBS)
	./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
