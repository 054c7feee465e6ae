# A thin front for the presets of CMakePresets.json. Each target first installs the system packages that it lacks.

JOBS ?= $(shell nproc)
CLASS ?= Bicycle
FUZZ_SECONDS ?= 600
SOURCES = $(shell find platform QAVPLMDictionary tests examples benchmarks -name '*.h' -o -name '*.cpp')

# $(call build,preset,targets,options)
build = cmake --preset $(1) $(3) >/dev/null && cmake --build build/$(1) --parallel $(JOBS) $(if $(2),--target $(2))
run_tests = ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: test clang demo demo-cache demo-check bench sanitize fuzz package-test format check-format tidy clean

# Builds everything and runs all tests.
test: needs-build needs-test
	$(call build,release,,-DBUILD_TESTING=ON -DQAV_BUILD_BENCHMARKS=OFF)
	$(call run_tests,release)

# Builds everything, benchmarks included, with clang, and runs all tests: clang 14, the oldest that the README names,
# refuses some code that g++ takes.
clang: needs-build needs-test needs-bench
	$(call build,clang)
	$(call run_tests,clang)

# Prints a class of the example model: `make demo CLASS=Drawing`.
demo: needs-build
	@$(call build,release,show_class,-DBUILD_TESTING=OFF)
	@QAVDictionaryPath=$(CURDIR)/examples/installation build/release/bin/show_class $(CLASS)

# Starts twice on an empty cache directory: cold, from the example's server stream, then warm, loading on demand.
demo-cache: needs-build
	@$(call build,release,start_from_cache,-DBUILD_TESTING=OFF)
	@rm -rf build/demo-cache && mkdir build/demo-cache
	@for start in cold warm; do QAVDictionaryPath=$(CURDIR)/examples/installation \
	  build/release/bin/start_from_cache examples/installation/server.stream build/demo-cache || exit; done

# Checks a draft package that has mistakes in it, and leaves the reports in build/demo-check. Exit code 1 says "faulty".
demo-check: needs-build
	@$(call build,release,check_package,-DBUILD_TESTING=OFF)
	@mkdir -p build/demo-check
	@QAVDictionaryPath=$(CURDIR)/examples/installation \
	  build/release/bin/check_package examples/drafts Accessories build/demo-check 2>build/demo-check/NYXDicCheckMetadata.log; \
	  test $$? = 1

# Measures speed and memory; see docs/performance.md. BENCH_FLAGS goes to Google Benchmark.
bench: needs-build needs-bench
	$(call build,release,benchmarks,-DBUILD_TESTING=OFF -DQAV_BUILD_BENCHMARKS=ON)
	build/release/bin/benchmarks --benchmark_counters_tabular=true $(BENCH_FLAGS)

# All tests again under AddressSanitizer, with leak detection, and UndefinedBehaviorSanitizer. This build compiles
# each file on its own, so that a file that leans on the includes of another in the same unity batch fails here.
sanitize: needs-build needs-test
	$(call build,sanitizers)
	$(call run_tests,sanitizers)

# Runs all fuzz targets side by side, for FUZZ_SECONDS each.
fuzz: needs-build needs-fuzz
	$(call build,fuzzing)
	tests/fuzz/run build/fuzzing $(FUZZ_SECONDS)

# Installs the library below build/, then builds and runs an outside project against it, and the examples alone.
package-test: needs-build
	$(call build,release,QAVPLMDictionary,-DBUILD_TESTING=OFF)
	rm -rf build/installed build/consumer build/examples
	cmake --install build/release --prefix build/installed >/dev/null
	@test "$$(ls build/installed/include)" = QAVPLMDictionary || \
	  { echo "Headers were installed outside include/QAVPLMDictionary" >&2; exit 1; }
	cmake -S tests/consumer -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed >/dev/null
	cmake --build build/consumer
	cd tests/consumer && QAVDictionaryPath=$(CURDIR)/examples/installation $(CURDIR)/build/consumer/consumer
	cmake -S examples -B build/examples -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed >/dev/null
	cmake --build build/examples
	QAVDictionaryPath=$(CURDIR)/examples/installation build/examples/show_class >/dev/null

format: needs-lint
	@clang-format -i $(SOURCES)

check-format: needs-lint
	@clang-format --dry-run --Werror $(SOURCES)

tidy: needs-build needs-test needs-lint
	cmake --preset lint >/dev/null
	run-clang-tidy -p build/lint -j $(JOBS) -quiet '$(CURDIR)/(platform|QAVPLMDictionary)/'

clean:
	rm -rf build

needs-%:
	@tools/install-packages $*
