# The two commands a newcomer needs: `make play` and `make test`.
BUILD      ?= build/release
TEST_BUILD ?= build/test
CLANG_BUILD ?= build/clang
JOBS       ?= $(shell nproc)
FUZZ_BUILD ?= build/fuzz
# Seconds each fuzz target runs in `make fuzz`; `make test` runs each for 60.
FUZZ_SECONDS ?= 300
# The browser build: compiled in WEB_BUILD, the page's files in build/web.
WEB_BUILD  ?= build/emscripten
WEB_OUT    := $(CURDIR)/build/web
# The browser build's own files as a compile database for clang-tidy.
WEB_TIDY   ?= build/web-tidy
export NODE_PATH := /usr/share/nodejs

.PHONY: play test deps build build-test bench bench-peer fuzz soak clean web web-configure web-deps serve test-web

deps:
	@tools/install-deps

# Only what the game needs: the tests, benchmarks and tools build in `make test` and `make bench`.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target dreadhouse

play: build
	@$(BUILD)/app/dreadhouse $(ARGS)

# The builds `make test` makes stop at a compiler warning.
build-test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDREADHOUSE_SANITIZE=ON -DDREADHOUSE_WERROR=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

.PHONY: build-clang tidy format format-check
# The whole tree built with clang as well (the phone and browser toolchains are clang's): no
# sanitizers, and its tests are not run (the GCC build's are).
build-clang: deps
	@cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DDREADHOUSE_WERROR=ON >/dev/null
	@cmake --build $(CLANG_BUILD) -j $(JOBS)

# clang-tidy's bug-prone and performance checks (.clang-tidy) over every C++ file of ours the clang build compiles,
# then over the files only the browser build compiles (its configured compile database, turned into clang's by
# tools/web-tidy-db).
tidy: build-clang web-configure
	@run-clang-tidy -p $(CLANG_BUILD) -j $(JOBS) -quiet '$(CURDIR)/(engine|game|platform|app|tools|tests|bench)/'
	@tools/web-tidy-db $(WEB_BUILD) $(WEB_TIDY)
	@run-clang-tidy -p $(WEB_TIDY) -j $(JOBS) -quiet '$(CURDIR)/.*/web/'

# Formats every C++ file in git with .clang-format; format-check names each file it would change (with
# its first change) and fails if there is one.
format: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 -n 1 -P $(JOBS) clang-format --dry-run --Werror --ferror-limit=1

test: build-test build-clang web
	@$(MAKE) --no-print-directory format-check
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory tidy
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60
	@$(MAKE) --no-print-directory test-web

# The fuzz targets (tests/fuzz), built with clang's libFuzzer and sanitizers, each run FUZZ_SECONDS.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DDREADHOUSE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@tools/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

web-deps:
	@tools/install-web-deps build/web-src tests/web

web-configure: web-deps
	@emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DDREADHOUSE_WEB_OUT=$(WEB_OUT) >/dev/null

web: web-configure
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on 127.0.0.1 (PORT, default 8080) with the headers its threads need.
serve: web
	@node tools/webserve/serve.mjs $(WEB_OUT) $(or $(PORT),8080)

# The page in headless chromium as an 844x390 touch phone.
test-web: web
	@node --test tests/web/

# An hour of game time played headless under the sanitizers (tools/soak); once a release, not in CI.
soak: build-test
	@tools/soak $(TEST_BUILD)/app/sim/dreadhouse-sim 60

bench: build
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/*/bench_*; do $$b || exit 1; done

# Our benchmark beside Godot 3 (Debian's godot3, installed the first time) drawing the same house, path,
# lights and 3-D pixel count, ROUNDS rounds (default 3) interleaved: bench/peer/run. Not part of make test.
bench-peer: build
	@cmake --build $(BUILD) -j $(JOBS) --target peer-export
	@bench/peer/run $(BUILD) $(or $(ROUNDS),3)

clean:
	rm -rf build
