#!/usr/bin/env bash
# The sanitizer configuration: builds everything with clang, AddressSanitizer
# (leak detection on) and UndefinedBehaviorSanitizer into build-sanitize/,
# runs every test, then each fuzz target for a bounded time.
#   tools/sanitize.sh [seconds per fuzz target, default 60]
#
# Why clang 19 and not Debian's default clang 14: up to LLVM 16 the sanitizer
# runtime took a dynamic TLS block (the thread-local storage of a library
# loaded with dlopen, such as libjpeg under a Qt image format plugin) that
# starts 16 bytes into a page for a block with a header of glibc 2.19, and
# read its bounds from the two words before it. Since glibc 2.25 those blocks
# come from malloc and have no such header, so whenever one lands there (one
# heap layout in 128) LeakSanitizer scans a bogus range and dies with
# "Tracer caught signal 11". Which test hits it depends only on the heap
# layout, which any change of the loaded plugins moves: installing Qt's SVG
# plugin made a window test hit it on every run. LLVM 17 asks the allocator
# for the block's bounds instead. dynamic_tls_test keeps 256 threads' blocks
# alive at the leak check, so a runtime with the old guess fails every time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/tools/install-deps.sh"
cd "$root"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:suppressions=$root/tools/sanitizers/ubsan.supp"
symbolizer=/usr/lib/llvm-19/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
cmake --preset sanitize >/dev/null
cmake --build build-sanitize -j "$(nproc)"
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)" --timeout 600)
bash "$root/tools/fuzz.sh" "$root/build-sanitize" "$seconds"
