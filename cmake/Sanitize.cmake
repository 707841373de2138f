# VUNO_SANITIZE builds everything with AddressSanitizer (with its leak check)
# and UndefinedBehaviorSanitizer. Every finding stops the process with a
# non-zero status, so a test that meets one fails. Needs clang: GCC has no
# check for float-to-int casts that overflow.
option(VUNO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NOT VUNO_SANITIZE)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VUNO_SANITIZE needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

set(VUNO_SANITIZE_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${VUNO_SANITIZE_FLAGS})
add_link_options(${VUNO_SANITIZE_FLAGS})

# Qt is not built with frame pointers: without the slow unwinder a leak's
# stack ends at the first Qt frame, too short to tell Qt's own leaks (listed in
# lsan.supp) from ours.
#
# Reports go to files, one per process, so that a finding in a child process
# (the emulator, the reset tool run by a test) is seen as well: the
# sanitizer.reports test, which runs after all the others, fails if any exist.
set(VUNO_SANITIZER_REPORTS "${CMAKE_BINARY_DIR}/sanitizer-reports")
set(VUNO_SANITIZE_TEST_ENV
    "ASAN_OPTIONS=log_path=${VUNO_SANITIZER_REPORTS}/report:log_exe_name=1:detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=0"
    "UBSAN_OPTIONS=log_path=${VUNO_SANITIZER_REPORTS}/report:log_exe_name=1:print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitize/lsan.supp:print_suppressions=0")
# Listing a test binary's cases (VunoTest.cmake) starts it too: findings go to
# the build's output instead, and leaks are not checked for a run that only
# prints names.
set(VUNO_SANITIZE_LIST_ENV
    "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
