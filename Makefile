# The two set-up commands of the README:
#   make run   builds the server and runs it on the example configuration
#   make test  builds everything with the sanitizers and runs every test
BUILD ?= build
JOBS ?= 2

.PHONY: deps build test run bench bench-log-page tls-scan fuzz soak format clean package package-test

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_TESTS=OFF
	cmake --build $(BUILD)/release -j $(JOBS)

test: deps
	cmake -S . -B $(BUILD)/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVANT_SANITIZE=ON
	cmake --build $(BUILD)/test -j $(JOBS)
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS)

run: build
	bash scripts/run-example.sh $(BUILD)/release

# Our server against vsftpd, pure-ftpd and pyftpdlib (unpacked from Debian's
# packages into $(BUILD)/peers): one table of medians (BENCH_ARGS, e.g.
# "--rounds 1 --size-mib 256 --only files_1,list"). Not part of the test command.
bench: build
	bash bench/install.sh $(BUILD)/peers
	python3 bench/bench.py --build $(BUILD) $(BENCH_ARGS)

# testssl.sh against the implicit TLS port of a freshly configured server:
# protocols, cipher categories, forward secrecy and known vulnerabilities.
# Not part of the test command (it takes minutes).
tls-scan: build
	bash scripts/tls-scan.sh $(BUILD)/release/src/app/brevant-ftpd

# What the window's log page costs: logins per second with the log page
# shown against the window hidden, on a virtual display (BENCH_ARGS, e.g.
# "--rounds 5 --logins 1000"). Not part of the test command.
bench-log-page: build
	xvfb-run -a -s "-screen 0 1024x768x24" python3 bench/log_page.py --build $(BUILD) $(BENCH_ARGS)

# Builds the fuzz targets with clang and runs each (FUZZ_SECONDS, default 600).
fuzz:
	bash scripts/fuzz.sh

# Many clients for a long time against the sanitizer build (SOAK_CLIENTS,
# default 50; SOAK_SECONDS, default 600). Not part of the test command.
soak: deps
	cmake -S . -B $(BUILD)/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVANT_SANITIZE=ON
	cmake --build $(BUILD)/test -j $(JOBS) --target brevant-ftp-server
	BREVANT_SERVER=$(BUILD)/test/src/app/brevant-ftp-server python3 tests/soak/soak.py

# The Debian packages brevant-ftpd and brevant-ftp-server in
# $(BUILD)/package, checked with lintian and systemd-analyze.
package:
	bash scripts/install-deps.sh --package
	bash scripts/package.sh $(BUILD)/package

# As root: installs the packages into this machine, serves a login through
# the service's way of starting, upgrades over itself and purges, leaving
# the machine as it was.
package-test: package
	bash scripts/package-test.sh $(BUILD)/package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
