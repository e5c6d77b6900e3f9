# lexorn_strict_strings(target)
# Every conversion between bytes and text in target names its encoding: no
# implicit one from or to a char array or QByteArray.
function(lexorn_strict_strings target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()

# Public headers are included as <PREFIX/name.h> both in the tree and after
# install: forwarding headers in the build tree point at the sources.
function(lexorn_public_headers target prefix)
    set(forward_root "${PROJECT_BINARY_DIR}/include")
    foreach(header IN LISTS ARGN)
        get_filename_component(abs "${header}" ABSOLUTE)
        get_filename_component(name "${header}" NAME)
        set(forward "${forward_root}/${prefix}/${name}")
        if(NOT EXISTS "${forward}")
            file(WRITE "${forward}" "#include \"${abs}\"\n")
        endif()
        install(FILES "${abs}" DESTINATION "${LEXORN_INSTALL_INCLUDEDIR}/${prefix}" COMPONENT dev)
    endforeach()
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${forward_root}>"
        "$<INSTALL_INTERFACE:${LEXORN_INSTALL_INCLUDEDIR}>")
endfunction()

# lexorn_add_library(target OUTPUT_NAME name EXPORT_NAME name
#                    [PUBLIC_HEADERS header...] [QT module...] [QT_PRIVATE module...]
#                    [SOURCES source...])
# A shared library of Lexorn's, Lexorn::<EXPORT_NAME> in the build and once
# installed, with the project's version, and its symbols hidden (the
# project's visibility preset) unless exported.
# With PUBLIC_HEADERS it gets <target>/<target lower case>_export.h with the
# export macro, and its headers are included as <target/name.h>. It links
# the Qt modules of QT publicly, those of QT_PRIVATE privately: the one place
# that names Qt's major version for the libraries applications link.
function(lexorn_add_library target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME;EXPORT_NAME" "PUBLIC_HEADERS;QT;QT_PRIVATE;SOURCES" ${ARGN})
    add_library(${target} SHARED ${ARG_PUBLIC_HEADERS} ${ARG_SOURCES})
    add_library(Lexorn::${ARG_EXPORT_NAME} ALIAS ${target})
    if(ARG_PUBLIC_HEADERS)
        string(TOLOWER "${target}" base)
        set(export_header "${PROJECT_BINARY_DIR}/include/${target}/${base}_export.h")
        generate_export_header(${target} BASE_NAME ${target} EXPORT_FILE_NAME "${export_header}")
        install(FILES "${export_header}" DESTINATION "${LEXORN_INSTALL_INCLUDEDIR}/${target}" COMPONENT dev)
        lexorn_public_headers(${target} ${target} ${ARG_PUBLIC_HEADERS})
    endif()
    foreach(module IN LISTS ARG_QT)
        target_link_libraries(${target} PUBLIC ${LEXORN_QT}::${module})
    endforeach()
    foreach(module IN LISTS ARG_QT_PRIVATE)
        target_link_libraries(${target} PRIVATE ${LEXORN_QT}::${module})
    endforeach()
    target_compile_definitions(${target} PRIVATE QT_USE_QSTRINGBUILDER)
    lexorn_strict_strings(${target})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${ARG_OUTPUT_NAME}
        EXPORT_NAME ${ARG_EXPORT_NAME}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    install(TARGETS ${target} EXPORT LexornTargets
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT runtime NAMELINK_COMPONENT dev
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT dev
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT runtime)
endfunction()

# lexorn_add_backend_library(target source...)
# Code some backend plug-ins share, and the tests and benchmarks of it: a
# static library, compiled to be linked into a plug-in, whose users include
# its headers from its folder.
function(lexorn_add_backend_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    lexorn_strict_strings(${target})
endfunction()

# A spelling backend: a Qt plug-in in LEXORN_BACKEND_FOLDER below the plug-in root.
function(lexorn_add_backend target)
    cmake_parse_arguments(ARG "NO_INSTALL" "OUTPUT_DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_OUTPUT_DIRECTORY)
        set(ARG_OUTPUT_DIRECTORY "${LEXORN_BUILD_BACKEND_DIR}")
    endif()
    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE Lexorn::Core ${ARG_LIBRARIES})
    lexorn_strict_strings(${target})
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY "${ARG_OUTPUT_DIRECTORY}")
    if(NOT ARG_NO_INSTALL)
        set(destination "${LEXORN_INSTALL_PLUGINDIR}/${LEXORN_BACKEND_FOLDER}")
        lexorn_set_install_rpath(${target} "${destination}")
        install(TARGETS ${target} LIBRARY DESTINATION "${destination}" COMPONENT backends)
    endif()
endfunction()
