# lexorn_add_write_through(target)
# Compiles Lexorn::WriteThrough into target as private code of its own: how
# the user's files are written through the symbolic links that name them.
set(LEXORN_WRITE_THROUGH_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(lexorn_add_write_through target)
    target_sources(${target} PRIVATE
        "${LEXORN_WRITE_THROUGH_SOURCE_DIR}/writethrough.cpp"
        "${LEXORN_WRITE_THROUGH_SOURCE_DIR}/writethrough_p.h")
    target_include_directories(${target} PRIVATE "${LEXORN_WRITE_THROUGH_SOURCE_DIR}")
endfunction()
