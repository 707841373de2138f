# cmake -DREPORTS=dir -DMODE=clear|check -P reports.cmake
# clear: empties the folder the sanitizers write their reports to.
# check: prints every report written since and fails if there is one.
if(MODE STREQUAL "clear")
    file(REMOVE_RECURSE "${REPORTS}")
    file(MAKE_DIRECTORY "${REPORTS}")
    return()
endif()
file(GLOB reports "${REPORTS}/*")
foreach(report ${reports})
    file(READ "${report}" text)
    message("== ${report}\n${text}")
endforeach()
list(LENGTH reports count)
if(count GREATER 0)
    message(FATAL_ERROR "${count} sanitizer report(s), above")
endif()
