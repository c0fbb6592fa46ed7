# The two commands of the README: `make run` and `make test`. Each one does the
# whole set-up on a fresh Debian 12 machine first.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

PACKAGES := build-essential cmake pkg-config git \
            qt6-base-dev qt6-svg-dev libgl-dev libdouble-conversion-dev nlohmann-json3-dev libfontconfig-dev \
            libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
            fonts-texgyre fonts-dejavu-core fonts-wqy-microhei nodejs \
            librsvg2-bin xvfb xauth dbus at-spi2-core python3-pyatspi \
            clang-format-14

# What `make package` and its checks need beyond the build.
PACKAGE_TOOLS := dpkg-dev file desktop-file-utils appstream groff-base lintian

PREFIX ?= /usr/local

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# The fuzz targets: a clang build of its own, each target run FUZZ_SECONDS.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300

.PHONY: run run-cli test build deps configure bench fuzz clean install package package-deps package-check format format-check

# Starts the app; without a display quilvane says so and the command-line
# example runs instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  $(BUILD_DIR)/src/main/quilvane; \
	else \
	  $(BUILD_DIR)/src/main/quilvane || $(MAKE) --no-print-directory run-cli; \
	fi

run-cli:
	@echo "quilvane-cli solve 0=3 1=4"
	@$(BUILD_DIR)/src/cli/quilvane-cli solve 0=3 1=4
	@echo
	@$(BUILD_DIR)/src/cli/quilvane-cli --help || true

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUILVANE_FUZZ=ON -DQUILVANE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) --target quilvane_fuzz -j $(JOBS)
	bash fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

# The C++ sources as .clang-format lays them out. One version of clang-format,
# so that every machine formats alike.
CLANG_FORMAT ?= clang-format-14
FORMAT_FILES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)

# Fails, naming each place, when a file is not laid out as .clang-format says.
format-check: deps
	@$(CLANG_FORMAT) --dry-run -Werror $(FORMAT_FILES) && echo "format-check: $(words $(FORMAT_FILES)) files laid out as .clang-format says"

format: deps
	$(CLANG_FORMAT) -i $(FORMAT_FILES)

# Installs the programs and their desktop files under PREFIX (and DESTDIR).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, in $(BUILD_DIR)/package/.
package: build package-deps
	cd $(BUILD_DIR) && cpack -G DEB

# The package's files and control fields, and an installed quilvane-cli.
package-check: package
	bash packaging/check-package $(BUILD_DIR)

package-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGE_TOOLS)"

# Installs only what is missing, so a set-up machine is not touched.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR)
