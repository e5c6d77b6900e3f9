cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(moved "${WORK_DIR}/moved/elsewhere")

# run(EXPECT status COMMAND ...) runs a command and fails unless it exits
# with status (0 without EXPECT); its output is left in last_output.
function(run)
    cmake_parse_arguments(ARG "" "EXPECT;WORKING_DIRECTORY" "COMMAND" ${ARGN})
    if(NOT ARG_COMMAND)
        set(ARG_COMMAND ${ARG_UNPARSED_ARGUMENTS})
    endif()
    if(NOT DEFINED ARG_EXPECT)
        set(ARG_EXPECT 0)
    endif()
    if(NOT ARG_WORKING_DIRECTORY)
        set(ARG_WORKING_DIRECTORY "${WORK_DIR}")
    endif()
    execute_process(COMMAND ${ARG_COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output
                    WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}")
    if(NOT result STREQUAL ARG_EXPECT)
        message(FATAL_ERROR "Failed (${result}, expected ${ARG_EXPECT}): ${ARG_COMMAND}\n${output}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

function(expect_output what)
    string(FIND "${last_output}" "${what}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Expected \"${what}\" in the output:\n${last_output}")
    endif()
endfunction()

# Runs the example program; a backend must answer, since without one every
# word counts as correct.
function(check_example program)
    if(BACKENDS)
        run(EXPECT 1 COMMAND "${program}" recieve)
        expect_output("recieve: did you mean")
    else()
        run("${program}")
    endif()
endfunction()

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
foreach(installed
        ${INCLUDEDIR}/LexornCore/speller.h
        ${INCLUDEDIR}/LexornCore/lexorncore_export.h
        ${INCLUDEDIR}/LexornWidgets/highlighter.h
        ${INCLUDEDIR}/LexornWidgets/spellcheckdecorator.h
        ${INCLUDEDIR}/LexornWidgets/lexornwidgets_export.h
        ${PKGCONFIGDIR}/${NAME}-core.pc
        ${PKGCONFIGDIR}/${NAME}-widgets.pc
        ${PKGCONFIGDIR}/${NAME}-trigrams.pc
        ${MANDIR}/man1/${NAME}.1
        ${DATADIR}/bash-completion/completions/${NAME})
    if(NOT EXISTS "${prefix}/${installed}")
        message(FATAL_ERROR "Not installed: ${installed}")
    endif()
endforeach()
file(GLOB_RECURSE private_headers "${prefix}/include/*_p.h")
if(private_headers)
    message(FATAL_ERROR "Private headers installed: ${private_headers}")
endif()

# Everything below uses the install only after it has been moved, and only
# what it finds relative to itself: no library path, no plug-in path, and a
# home of its own for the settings.
get_filename_component(moved_parent "${moved}" DIRECTORY)
file(MAKE_DIRECTORY "${moved_parent}")
file(RENAME "${prefix}" "${moved}")
foreach(variable LD_LIBRARY_PATH QT_PLUGIN_PATH QML2_IMPORT_PATH QML_IMPORT_PATH PKG_CONFIG_PATH
                 XDG_CONFIG_HOME XDG_DATA_HOME DICPATH)
    unset(ENV{${variable}})
endforeach()
set(ENV{HOME} "${WORK_DIR}/home")
file(MAKE_DIRECTORY "$ENV{HOME}")

set(ENV{QT_DEBUG_PLUGINS} 1)
run("${moved}/bin/${NAME}" list)
unset(ENV{QT_DEBUG_PLUGINS})
foreach(backend IN LISTS BACKENDS)
    string(TOLOWER "${backend}" file)
    expect_output("\n  ${backend}\n")
    set(library "\"${moved}/${PLUGINDIR}/${BACKEND_FOLDER}/lexorn_${file}.so\"")
    # Qt's plug-in log puts the path after the words in Qt 5, before them in Qt 6.
    if(QT_MAJOR EQUAL 6)
        expect_output("${library} loaded library")
    else()
        expect_output("loaded library ${library}")
    endif()
endforeach()

# The manual page names every command and option the tool's own help gives.
file(STRINGS "${moved}/${MANDIR}/man1/${NAME}.1" man_lines)
set(man_text)
set(man_commands)
foreach(line IN LISTS man_lines)
    string(REGEX REPLACE "\\\\f[BIRP]" "" line "${line}")
    string(REPLACE "\\-" "-" line "${line}")
    string(APPEND man_text "${line}\n")
    if(line MATCHES "^(\\.B[IR]? )?([a-z][a-z-]*)( |$)")
        list(APPEND man_commands "${CMAKE_MATCH_2}")
    endif()
endforeach()
run("${moved}/bin/${NAME}" --help)
string(REGEX MATCHALL "\n  [a-z][a-z-]* " help_commands "${last_output}")
if(NOT help_commands)
    message(FATAL_ERROR "No commands in lexorn --help:\n${last_output}")
endif()
foreach(command IN LISTS help_commands)
    string(STRIP "${command}" command)
    if(NOT command IN_LIST man_commands)
        message(FATAL_ERROR "The manual page does not describe the command ${command}")
    endif()
    run("${moved}/bin/${NAME}" ${command} --help)
    string(REGEX MATCHALL "--[a-z][a-z-]*" options "${last_output}")
    foreach(option IN LISTS options)
        string(FIND "${man_text}" "${option}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "The manual page does not describe ${option} of lexorn ${command}")
        endif()
    endforeach()
endforeach()

# A cross build builds the examples with the same toolchain, and runs only
# what the CMake package builds.
if(TOOLCHAIN_FILE)
    set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}")
endif()
run("${CMAKE_COMMAND}" -S "${EXAMPLE_DIR}" -B "${WORK_DIR}/example" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${moved}" "-DLEXORN_PACKAGE=${PACKAGE}" ${toolchain})
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/example")
check_example("${WORK_DIR}/example/checkwords")
# A widgets application asks for the package's Widgets component.
run("${CMAKE_COMMAND}" -S "${WIDGETS_PROGRAM_DIR}" -B "${WORK_DIR}/widgets" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${moved}" "-DLEXORN_PACKAGE=${PACKAGE}" ${toolchain})
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/widgets")
if(TOOLCHAIN_FILE)
    return()
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
run("${WORK_DIR}/widgets/decoratededit")
unset(ENV{QT_QPA_PLATFORM})

# The README's qmake and Meson use, through the pkg-config files.
set(ENV{PKG_CONFIG_PATH} "${moved}/${PKGCONFIGDIR}")
run(pkg-config --modversion ${NAME}-core ${NAME}-widgets ${NAME}-trigrams)
run(pkg-config --variable=prefix ${NAME}-core)
get_filename_component(pc_prefix "${last_output}" REALPATH)
string(STRIP "${pc_prefix}" pc_prefix)
if(NOT pc_prefix STREQUAL moved)
    get_filename_component(pc_prefix "${pc_prefix}" REALPATH)
    if(NOT pc_prefix STREQUAL moved)
        message(FATAL_ERROR "${NAME}-core.pc names the prefix ${pc_prefix}, not ${moved}")
    endif()
endif()

# pkg-config gives no run path, so these applications are told where the
# library is, as their packager would.
set(ENV{LD_LIBRARY_PATH} "${moved}/${LIBDIR}")
if(QMAKE AND MAKE)
    set(qmake_dir "${WORK_DIR}/qmake")
    file(MAKE_DIRECTORY "${qmake_dir}")
    file(WRITE "${qmake_dir}/checkwords.pro" "QT = core
CONFIG += c++17 link_pkgconfig
PKGCONFIG += ${NAME}-core
SOURCES += ${EXAMPLE_DIR}/main.cpp
")
    run(COMMAND "${QMAKE}" checkwords.pro WORKING_DIRECTORY "${qmake_dir}")
    run(COMMAND "${MAKE}" WORKING_DIRECTORY "${qmake_dir}")
    check_example("${qmake_dir}/checkwords")

    set(qmake_widgets_dir "${WORK_DIR}/qmake-widgets")
    file(MAKE_DIRECTORY "${qmake_widgets_dir}")
    file(WRITE "${qmake_widgets_dir}/decoratededit.pro" "QT = widgets
CONFIG += c++17 link_pkgconfig
PKGCONFIG += ${NAME}-widgets ${NAME}-trigrams
SOURCES += ${WIDGETS_PROGRAM_DIR}/main.cpp
")
    run(COMMAND "${QMAKE}" decoratededit.pro WORKING_DIRECTORY "${qmake_widgets_dir}")
    run(COMMAND "${MAKE}" WORKING_DIRECTORY "${qmake_widgets_dir}")
    set(ENV{QT_QPA_PLATFORM} offscreen)
    run("${qmake_widgets_dir}/decoratededit")
    unset(ENV{QT_QPA_PLATFORM})
endif()

if(MESON)
    set(meson_source "${WORK_DIR}/meson-source")
    file(MAKE_DIRECTORY "${meson_source}")
    file(COPY "${EXAMPLE_DIR}/main.cpp" DESTINATION "${meson_source}")
    file(WRITE "${meson_source}/meson.build" "project('checkwords', 'cpp', default_options: ['cpp_std=c++17'])
executable('checkwords', 'main.cpp',
  dependencies: [dependency('qt${QT_MAJOR}', modules: ['Core']), dependency('${NAME}-core')])
")
    run("${MESON}" setup "${WORK_DIR}/meson" "${meson_source}")
    run("${MESON}" compile -C "${WORK_DIR}/meson")
    check_example("${WORK_DIR}/meson/checkwords")
endif()
unset(ENV{LD_LIBRARY_PATH})

if(QMLTESTRUNNER AND BACKENDS)
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(ENV{QT_QUICK_BACKEND} software)
    run("${QMLTESTRUNNER}" -import "${moved}/${QMLDIR}" -input "${QML_TEST}")
endif()
