# What an install holds besides the libraries' own files: pkg-config files
# for qmake and Meson users, the tool's manual page and shell completion; and
# the Debian packages cpack -G DEB makes of it, one per install component:
#   runtime  the shared libraries and their translation catalogs
#   dev      headers, CMake package, pkg-config files
#   backends the spelling backend plug-ins
#   qml      the QML module
#   tool     the lexorn command with its manual page and bash completion

# The prefix is found from the .pc file's own folder, so a moved install
# still describes itself.
function(lexorn_install_pkgconfig name)
    cmake_parse_arguments(pc "" "NAME;DESCRIPTION;REQUIRES;LIBS" "" ${ARGN})
    lexorn_relative_install_path(pc_prefix_from_pcdir "${LEXORN_INSTALL_PKGCONFIGDIR}" ".")
    set(pc_file "${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/lexorn.pc.in" "${pc_file}" @ONLY)
    install(FILES "${pc_file}" DESTINATION "${LEXORN_INSTALL_PKGCONFIGDIR}" COMPONENT dev)
endfunction()

set(pc_lexorn "lexorn${LEXORN_NAME_MAJOR}")
lexorn_install_pkgconfig(${pc_lexorn}-core
    NAME "Lexorn Core"
    DESCRIPTION "Spell checking through plug-in backends, settings and language identification for Qt ${LEXORN_QT_MAJOR_VERSION}"
    REQUIRES "${LEXORN_QT}Core >= ${LEXORN_QT_MIN_VERSION}"
    LIBS "-l${pc_lexorn}core")
# Nothing in the library is called by name: without --no-as-needed the
# linker would drop it and the models with it.
lexorn_install_pkgconfig(${pc_lexorn}-trigrams
    NAME "Lexorn Trigrams"
    DESCRIPTION "Trigram models for Lexorn's language identification, as a Qt resource"
    REQUIRES "${pc_lexorn}-core = ${PROJECT_VERSION}"
    LIBS "-Wl,--push-state,--no-as-needed -l${pc_lexorn}trigrams -Wl,--pop-state")
lexorn_install_pkgconfig(${pc_lexorn}-widgets
    NAME "Lexorn Widgets"
    DESCRIPTION "As-you-type spell checking, spell-check dialog and configuration widgets for Qt ${LEXORN_QT_MAJOR_VERSION}"
    REQUIRES "${pc_lexorn}-core = ${PROJECT_VERSION} ${LEXORN_QT}Widgets >= ${LEXORN_QT_MIN_VERSION} ${LEXORN_QT}Gui >= ${LEXORN_QT_MIN_VERSION}"
    LIBS "-l${pc_lexorn}ui")

if(TARGET lexorn)
    # SOURCE_DATE_EPOCH, when set, fixes the date for reproducible packages.
    string(TIMESTAMP LEXORN_MAN_DATE "%Y-%m-%d" UTC)
    set(tool_name "lexorn${LEXORN_NAME_MAJOR}")
    configure_file("${PROJECT_SOURCE_DIR}/docs/man/lexorn.1.in" "${PROJECT_BINARY_DIR}/docs/man/${tool_name}.1" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/docs/man/${tool_name}.1"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT tool)
    install(FILES "${PROJECT_SOURCE_DIR}/docs/completion/lexorn.bash"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME ${tool_name} COMPONENT tool)
endif()

set(CPACK_PACKAGE_NAME lexorn${LEXORN_NAME_MAJOR})
set(CPACK_PACKAGE_VENDOR "Orvel")
set(CPACK_PACKAGE_CONTACT "Lexorn developers <lexorn@orvel.invalid>" CACHE STRING
    "Maintainer named in the Debian packages")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# Dependencies on other Debian packages come from the binaries themselves;
# those between Lexorn's own packages from the component graph below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${PROJECT_BINARY_DIR}/src/core;${PROJECT_BINARY_DIR}/src/widgets;${PROJECT_BINARY_DIR}/src/trigrams")

set(lexorn_soversion ${PROJECT_VERSION_MAJOR})
if(LEXORN_NAME_MAJOR)
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "liblexorn${LEXORN_NAME_MAJOR}-${lexorn_soversion}")
    set(CPACK_DEBIAN_QML_PACKAGE_NAME "qml${LEXORN_NAME_MAJOR}-module-orvel-lexorn")
    set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev (>= ${LEXORN_QT_MIN_VERSION})")
    set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "qml6-module-qtquick")
else()
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "liblexorn${lexorn_soversion}")
    set(CPACK_DEBIAN_QML_PACKAGE_NAME "qml-module-orvel-lexorn")
    set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qtbase5-dev (>= 5.15)")
    set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "qml-module-qtquick2")
endif()
set(CPACK_DEBIAN_DEV_PACKAGE_NAME "liblexorn${LEXORN_NAME_MAJOR}-dev")
set(CPACK_DEBIAN_BACKENDS_PACKAGE_NAME "lexorn${LEXORN_NAME_MAJOR}-backends")
set(CPACK_DEBIAN_TOOL_PACKAGE_NAME "lexorn${LEXORN_NAME_MAJOR}")

set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_QML_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION text)
# Packages built against the runtime library learn its dependency line.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")
# Without a backend nothing gets checked; the tool and library still run.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_BACKENDS_PACKAGE_NAME}")
set(CPACK_DEBIAN_TOOL_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_BACKENDS_PACKAGE_NAME}")
set(CPACK_DEBIAN_BACKENDS_PACKAGE_SUGGESTS "hunspell-en-us, aspell-en")

set(CPACK_COMPONENTS_ALL runtime dev backends qml tool)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "Lexorn spell-checking libraries for Qt ${LEXORN_QT_MAJOR_VERSION} applications")
set(CPACK_COMPONENT_DEV_DESCRIPTION "Lexorn development files: headers, CMake package and pkg-config files")
set(CPACK_COMPONENT_BACKENDS_DESCRIPTION "Lexorn spelling backends: the plug-ins over Hunspell, Nuspell and Aspell")
set(CPACK_COMPONENT_QML_DESCRIPTION "Lexorn QML module orvel.lexorn: as-you-type checking and settings")
set(CPACK_COMPONENT_TOOL_DESCRIPTION "lexorn: spell-check files, words and identify languages from the command line")
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_BACKENDS_DEPENDS runtime)
set(CPACK_COMPONENT_QML_DEPENDS runtime)
set(CPACK_COMPONENT_TOOL_DEPENDS runtime)

include(CPack)
