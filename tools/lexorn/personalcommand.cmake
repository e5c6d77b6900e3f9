# The personal command manages the lists of Lexorn's own backends: the shared
# Hunspell-format store, and Aspell's through its library when it is there.
target_sources(lexorn PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/personalcommand.cpp ${CMAKE_CURRENT_LIST_DIR}/personalcommand.h)
target_link_libraries(lexorn PRIVATE lexorn_hunspellformat)
if(TARGET lexorn_aspellpersonal)
    target_sources(lexorn PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/aspellpersonallist.cpp ${CMAKE_CURRENT_LIST_DIR}/aspellpersonallist.h)
    target_link_libraries(lexorn PRIVATE lexorn_aspellpersonal)
    target_compile_definitions(lexorn PRIVATE LEXORN_TOOL_HAVE_ASPELL)
endif()
