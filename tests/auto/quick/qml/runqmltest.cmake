# Runs the QML test runner on one QML file with every per-user folder in a fresh
# home, whose stored settings choose the test backend's "en_US".
foreach(required QMLTESTRUNNER INPUT IMPORT HOME)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "runqmltest.cmake: -D${required}= is required")
    endif()
endforeach()

file(REMOVE_RECURSE "${HOME}")
file(WRITE "${HOME}/config/Orvel/Lexorn.conf" "[General]\ndefaultLanguage=en_US\n")
set(ENV{HOME} "${HOME}")
set(ENV{XDG_CONFIG_HOME} "${HOME}/config")
set(ENV{XDG_DATA_HOME} "${HOME}/data")
set(ENV{XDG_CACHE_HOME} "${HOME}/cache")
set(ENV{XDG_RUNTIME_DIR} "${HOME}/runtime")
file(MAKE_DIRECTORY "${HOME}/runtime")
file(CHMOD "${HOME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
unset(ENV{DICPATH})

execute_process(COMMAND "${QMLTESTRUNNER}" -input "${INPUT}" -import "${IMPORT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "QML tests failed: ${result}")
endif()
