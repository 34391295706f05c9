# make run  : install what is missing, build, start the program
# make test : install what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core \
           poppler-utils libbenchmark-dev libgl1-mesa-dev
# Only `make bench` needs these: the start-up benchmark runs its probes on an X server of its own.
BENCH_PACKAGES = xvfb

.PHONY: run test build deps bench-deps bench

# Installs the packages of $(1) that are missing.
install-missing = missing=""; for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

deps:
	@$(call install-missing,$(PACKAGES))

bench-deps:
	@$(call install-missing,$(BENCH_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./labrivo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every benchmark program (regular executable files only), each even when one before
# failed; the target fails when any of them did.
bench: build bench-deps
	@cd $(BUILD) || exit 1; status=0; \
	for b in bench/bench_*; do \
	    if [ -f "$$b" ] && [ -x "$$b" ]; then "./$$b" || { echo "$$b FAILED"; status=1; }; fi; \
	done; \
	exit $$status
