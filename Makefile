# The two commands a newcomer needs: `make play` and `make test`.
BUILD      ?= build/release
TEST_BUILD ?= build/test
JOBS       ?= $(shell nproc)
FUZZ_BUILD ?= build/fuzz
# Seconds each fuzz target runs in `make fuzz`; `make test` runs each for 60.
FUZZ_SECONDS ?= 300

.PHONY: play test deps build build-test bench fuzz clean

deps:
	@tools/install-deps

# Only what the game needs: the tests, benchmarks and tools build in `make test` and `make bench`.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target dreadhouse

play: build
	@$(BUILD)/app/dreadhouse $(ARGS)

build-test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDREADHOUSE_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

test: build-test
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

# The fuzz targets (tests/fuzz), built with clang's libFuzzer and sanitizers, each run FUZZ_SECONDS.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DDREADHOUSE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@tools/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf build
