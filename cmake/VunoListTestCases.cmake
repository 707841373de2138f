# Run after a test binary is built (cmake -DPARAMETERS=<file> -P this file;
# the file comes from vuno_register_cases in VunoTest.cmake). Asks the binary
# for its cases with -datatags and writes one CTest entry per case to
# ${cases_file}: "prefix.function" for a function without data rows, and
# "prefix.function.row" for each row. Any failure stops the build, and the old
# list is removed first so that it cannot stand in for the new binary.
include("${PARAMETERS}")
file(REMOVE "${cases_file}")

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${list_environment} ${executable} -datatags
    WORKING_DIRECTORY "${working_directory}"
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 120)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${executable} -datatags failed (${status}):\n${listing}${errors}")
endif()

# Each line reads "<class> <function>" or "<class> <function> <row>"; a row
# name may hold blanks.
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.+))?$")
        message(FATAL_ERROR "${executable} -datatags: unexpected line \"${line}\"")
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(row "${CMAKE_MATCH_3}")
    if(row MATCHES "__global__")
        message(FATAL_ERROR "${executable}: global data rows are not supported here")
    endif()
    if(row STREQUAL "")
        set(name "${prefix}.${function}")
        set(argument "${function}")
    else()
        set(name "${prefix}.${function}.${row}")
        set(argument "${function}:${row}")
    endif()
    string(APPEND content
        "add_test([==[${name}]==] [==[${executable}]==] [==[${argument}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES\n"
        "    ENVIRONMENT [==[${environment}]==]\n"
        "    WORKING_DIRECTORY [==[${working_directory}]==]")
    if(fixtures)
        string(APPEND content "\n    FIXTURES_REQUIRED [==[${fixtures}]==]")
    endif()
    string(APPEND content ")\n")
endforeach()
if(content STREQUAL "")
    message(FATAL_ERROR "${executable} -datatags listed no test function")
endif()
file(WRITE "${cases_file}" "${content}")
