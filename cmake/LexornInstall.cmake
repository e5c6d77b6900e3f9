# Helpers for an install that works wherever its prefix is moved.

# lexorn_relative_install_path(variable from to)
# The path from the install folder from to the install folder to (each
# relative to the prefix, or absolute); "." when they are the same.
function(lexorn_relative_install_path variable from to)
    foreach(folder IN ITEMS from to)
        if(IS_ABSOLUTE "${${folder}}")
            set(${folder}_full "${${folder}}")
        else()
            set(${folder}_full "${CMAKE_INSTALL_PREFIX}/${${folder}}")
        endif()
    endforeach()
    file(RELATIVE_PATH relative "${from_full}" "${to_full}")
    string(REGEX REPLACE "/+$" "" relative "${relative}")
    if(relative STREQUAL "")
        set(relative ".")
    endif()
    set(${variable} "${relative}" PARENT_SCOPE)
endfunction()

# lexorn_set_install_rpath(target destination)
# The installed target, in destination, finds Lexorn's libraries through a
# run path relative to itself, so neither LD_LIBRARY_PATH nor the prefix
# chosen at build time matters.
function(lexorn_set_install_rpath target destination)
    if(APPLE)
        set(origin "@loader_path")
    else()
        set(origin "$ORIGIN")
    endif()
    lexorn_relative_install_path(to_libdir "${destination}" "${CMAKE_INSTALL_LIBDIR}")
    if(to_libdir STREQUAL ".")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${origin}")
    else()
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${origin}/${to_libdir}")
    endif()
endfunction()
