# lexorn_add_asyoutype_checking(target [NAMESPACE ns])
# Compiles what both as-you-type highlighters share (the language cache, the
# text regions, the pacing of passes, the block pass and the judgement of a
# word for the context menus) into target, as private code of its own, in the
# namespace ns (the global namespace without NAMESPACE).
set(LEXORN_SHARED_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(lexorn_add_asyoutype_checking target)
    cmake_parse_arguments(ARG "" "NAMESPACE" "" ${ARGN})
    target_sources(${target} PRIVATE
        "${LEXORN_SHARED_SOURCE_DIR}/asyoutypechecker.cpp"
        "${LEXORN_SHARED_SOURCE_DIR}/asyoutypechecker_p.h"
        "${LEXORN_SHARED_SOURCE_DIR}/formatpacing.cpp"
        "${LEXORN_SHARED_SOURCE_DIR}/formatpacing_p.h"
        "${LEXORN_SHARED_SOURCE_DIR}/judgedword.cpp"
        "${LEXORN_SHARED_SOURCE_DIR}/judgedword_p.h"
        "${LEXORN_SHARED_SOURCE_DIR}/languagecache_p.h"
        "${LEXORN_SHARED_SOURCE_DIR}/textregion.cpp"
        "${LEXORN_SHARED_SOURCE_DIR}/textregion_p.h")
    target_include_directories(${target} PRIVATE "${LEXORN_SHARED_SOURCE_DIR}")
    target_link_libraries(${target} PRIVATE Lexorn::Core Qt::Gui)
    if(ARG_NAMESPACE)
        target_compile_definitions(${target} PRIVATE LEXORN_ASYOUTYPE_NAMESPACE=${ARG_NAMESPACE})
    endif()
endfunction()
