# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_DIR ?= build-test
RELEASE_DIR ?= build-release

.PHONY: run build test release deps clean bench

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORAVEL_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/moravel $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORAVEL_SANITIZE=ON -DMORAVEL_TESTS=ON -DMORAVEL_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The Release configuration of the program and its tests, hardened, with
# warnings as errors (optimisation brings warnings of its own), and the
# tests run on that code too (a minute).
release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORAVEL_TESTS=ON -DMORAVEL_WERROR=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	bash scripts/install-bench-deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORAVEL_TESTS=OFF -DMORAVEL_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bash scripts/run-benchmarks build-bench/bench

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(RELEASE_DIR) build-bench
