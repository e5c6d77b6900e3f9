# Configures this source tree afresh: with the packages that only tests and
# benchmarks use hidden from CMake and pkg-config, which must succeed and say
# in one line what is left out, and with the tests and benchmarks switched
# off.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/pkgconfig")

function(configure name)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/${name}" -G "${GENERATOR}" ${ARGN}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Configuring ${name} failed (${result}):\n${output}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

function(expect_line line)
    string(FIND "${last_output}" "-- ${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Expected the line \"-- ${line}\" in:\n${last_output}")
    endif()
endfunction()

# pkg-config sees every module of the system but libexttextcat.
execute_process(COMMAND pkg-config --variable=pc_path pkg-config OUTPUT_VARIABLE pc_path OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE ":" ";" pc_path "${pc_path}")
foreach(folder IN LISTS pc_path)
    file(GLOB modules "${folder}/*.pc")
    foreach(module IN LISTS modules)
        get_filename_component(name "${module}" NAME)
        if(NOT name MATCHES "^libexttextcat" AND NOT EXISTS "${WORK_DIR}/pkgconfig/${name}")
            file(CREATE_LINK "${module}" "${WORK_DIR}/pkgconfig/${name}" SYMBOLIC)
        endif()
    endforeach()
endforeach()
set(ENV{PKG_CONFIG_LIBDIR} "${WORK_DIR}/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

configure(without-optional -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
expect_line("Google Benchmark not found (Debian: libbenchmark-dev): the benchmarks are not built")
if(EXISTS "${WORK_DIR}/without-optional/bench/identification")
    message(FATAL_ERROR "The identification benchmark was configured without libexttextcat")
endif()

configure(without-textcat)
expect_line("Identification benchmark skipped: needs the Hunspell backend and libexttextcat-dev")

configure(switched-off -DLEXORN_BUILD_TESTS=OFF -DLEXORN_BUILD_BENCHMARKS=OFF)
foreach(folder tests bench)
    if(EXISTS "${WORK_DIR}/switched-off/${folder}")
        message(FATAL_ERROR "${folder} configured although switched off")
    endif()
endforeach()
