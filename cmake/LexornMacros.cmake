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
        install(FILES "${abs}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${prefix}" COMPONENT dev)
    endforeach()
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${forward_root}>"
        "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
endfunction()

# A spelling backend: a Qt plug-in in tavik5/lexorn/ below the plug-in root.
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
        set(destination "${LEXORN_INSTALL_PLUGINDIR}/tavik5/lexorn")
        lexorn_set_install_rpath(${target} "${destination}")
        install(TARGETS ${target} LIBRARY DESTINATION "${destination}" COMPONENT backends)
    endif()
endfunction()
