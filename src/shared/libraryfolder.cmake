# lexorn_add_library_folder(target)
# Compiles Lexorn::libraryFolder() into target as private code of its own:
# the folder target's file is in at run time, the base of paths into its
# install.
set(LEXORN_LIBRARY_FOLDER_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(lexorn_add_library_folder target)
    target_sources(${target} PRIVATE
        "${LEXORN_LIBRARY_FOLDER_SOURCE_DIR}/libraryfolder.cpp"
        "${LEXORN_LIBRARY_FOLDER_SOURCE_DIR}/libraryfolder_p.h")
    target_include_directories(${target} PRIVATE "${LEXORN_LIBRARY_FOLDER_SOURCE_DIR}")
    if(NOT WIN32)
        target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
    endif()
endfunction()
