# The sanitizers' settings for our runs, sourced by test.sh and fuzz/run.sh: any finding stops
# the program with an error, leaks included (but for fontconfig's one-time cache, which is not
# ours: lsan.supp). Settings already in the environment win.
sanitizer_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$sanitizer_tools/lsan.supp:print_suppressions=0}
unset sanitizer_tools
