#!/usr/bin/env bash
# The sanitizer configuration: builds everything with clang, AddressSanitizer
# (leak detection on) and UndefinedBehaviorSanitizer into build-sanitize/,
# runs every test, then each fuzz target for a bounded time.
#   tools/sanitize.sh [seconds per fuzz target, default 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/tools/install-deps.sh"
cd "$root"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:suppressions=$root/tools/sanitizers/ubsan.supp"
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
cmake --preset sanitize >/dev/null
cmake --build build-sanitize -j "$(nproc)"
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)" --timeout 600)
bash "$root/tools/fuzz.sh" "$root/build-sanitize" "$seconds"
