# How tests are built and registered with CTest: vuno_add_test() for every
# QtTest binary, vuno_test_environment() for the few tests that are not one
# (installation checks, the fuzz target, the sanitizer report check).

# Tests run headless; Qt Quick renders with the software backend.
# Programs that keep settings keep them in the build tree, never in the home
# folder of whoever runs the tests. No session bus: a window started by a
# test must neither hand over to the desktop's own instance nor to another
# test's (tests that need one start their own).
set(VUNO_TEST_ENV "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config"
    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vuno-test-session-bus")
if(VUNO_SANITIZE)
    list(APPEND VUNO_TEST_ENV ${VUNO_SANITIZE_TEST_ENV})
endif()
# Unit tests must never reach a real Bluetooth stack on a developer machine.
set(VUNO_NO_BLUETOOTH_ENV "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/vuno-test-bus")

# vuno_test_environment(TESTS names... [ENVIRONMENT vars...]) gives tests the
# common environment and, in a sanitizer build, the check of the reports that
# their processes leave (tests/sanitize).
function(vuno_test_environment)
    cmake_parse_arguments(ARG "" "" "TESTS;ENVIRONMENT" ${ARGN})
    set_tests_properties(${ARG_TESTS} PROPERTIES ENVIRONMENT "${VUNO_TEST_ENV};${ARG_ENVIRONMENT}")
    if(VUNO_SANITIZE)
        set_tests_properties(${ARG_TESTS} PROPERTIES FIXTURES_REQUIRED sanitizer)
    endif()
endfunction()

# vuno_add_test(<target> SOURCES files... [LIBRARIES libs...] [ENVIRONMENT vars...]
#               [NAME entry] [PROCESS_PER_CASE])
#
# Builds the QtTest binary <target> and registers it with CTest as the entry
# NAME (default: <target>), one process running every test function.
#
# PROCESS_PER_CASE: every test function, and every data row of a function that
# has rows, runs as a process of its own, CTest entry NAME.function[.row].
# Use it for tests whose cases each start their own emulated world: a process
# reaches one system bus (QDBusConnection::systemBus() is made once), so a
# fresh world needs a fresh process, and CTest then runs the cases side by
# side. The cases are not listed here: after every build the binary itself
# lists them (-datatags), so a new function or row is registered without
# touching CMake. A binary that cannot list its cases fails the build (Qt
# Quick Test binaries cannot: they run whole).
function(vuno_add_test target)
    cmake_parse_arguments(ARG "PROCESS_PER_CASE" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    if(NOT ARG_NAME)
        set(ARG_NAME ${target})
    endif()
    qt_add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    if(ARG_PROCESS_PER_CASE)
        vuno_register_cases(${target} ${ARG_NAME} "${VUNO_TEST_ENV};${ARG_ENVIRONMENT}")
    else()
        add_test(NAME ${ARG_NAME} COMMAND ${target})
        vuno_test_environment(TESTS ${ARG_NAME} ENVIRONMENT ${ARG_ENVIRONMENT})
    endif()
endfunction()

# Registers the cases of <target> the way gtest_discover_tests does: a
# post-build step writes them as a CTest file, and a small include file,
# written now, reads that file when CTest runs. Before the first build, or
# after a failed listing, a failing entry <target>_NOT_BUILT stands in for them,
# so that a binary is never silently left out.
function(vuno_register_cases target prefix environment)
    set(cases_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    set(parameters_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_list_parameters.cmake")
    set(fixtures "")
    if(VUNO_SANITIZE)
        set(fixtures sanitizer)
    endif()
    # Listing starts the binary like a test, but must never reach a real bus
    # and, in a sanitizer build, must not fail on what Qt leaves at exit.
    set(list_environment ${environment} ${VUNO_NO_BLUETOOTH_ENV} ${VUNO_SANITIZE_LIST_ENV})
    file(GENERATE OUTPUT "${parameters_file}" CONTENT
"set(executable [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${prefix}]==])
set(list_environment [==[${list_environment}]==])
set(environment [==[${environment}]==])
set(fixtures [==[${fixtures}]==])
set(working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(cases_file [==[${cases_file}]==])
")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DPARAMETERS=${parameters_file}
                -P ${PROJECT_SOURCE_DIR}/cmake/VunoListTestCases.cmake
        BYPRODUCTS ${cases_file}
        VERBATIM)
    file(WRITE "${include_file}"
"if(EXISTS [==[${cases_file}]==])
    include([==[${cases_file}]==])
else()
    add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
