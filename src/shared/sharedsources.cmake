# lexorn_use_shared_sources(target piece...)
# Compiles the pieces of src/shared that target uses into it, as private code
# of its own: the library, the backends and the tool (none of which can
# link another's private code) then follow one policy written once. A piece
# is a header piece_p.h and, unless the header holds all of it, a source
# piece.cpp:
#   byteordermark     the UTF-8 byte order mark text files may start with
#   controlcharacter  what no word holds, and no name is printed with
#   homefolder        the user's home folder, without which no word list is
#                     written
#   libraryfolder     the folder target's file is in at run time, the base
#                     of paths into its install
#   lockfilecheck     what is made sure of before a lock beside a user's
#                     file is waited for or taken over
#   writethrough      how the user's files are written through the symbolic
#                     links that name them
set(LEXORN_SHARED_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(lexorn_use_shared_sources target)
    foreach(piece IN LISTS ARGN)
        set(header "${LEXORN_SHARED_SOURCE_DIR}/${piece}_p.h")
        if(NOT EXISTS "${header}")
            message(FATAL_ERROR "lexorn_use_shared_sources(${target}): no piece ${piece} in src/shared")
        endif()
        target_sources(${target} PRIVATE "${header}")
        if(EXISTS "${LEXORN_SHARED_SOURCE_DIR}/${piece}.cpp")
            target_sources(${target} PRIVATE "${LEXORN_SHARED_SOURCE_DIR}/${piece}.cpp")
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE "${LEXORN_SHARED_SOURCE_DIR}")
    # libraryfolder asks the dynamic linker where the code is.
    if("libraryfolder" IN_LIST ARGN AND NOT WIN32)
        target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
    endif()
endfunction()
