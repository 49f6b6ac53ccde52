# The package that `cmake --install` makes: the program, the layers' libraries with their headers, and the CMake files
# through which an add-in finds them with `find_package(Talvo)`.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TALVO_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/talvo)
set(TALVO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Talvo)

# Installed libraries find one another, and the program finds them, beside themselves.
set_target_properties(${TALVO_PUBLIC_LAYERS} TalvoHost PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(talvo PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

# The headers of a layer, but for those that need the toolkit, which no public header reaches.
function(talvo_install_headers layer folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
         ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.inc ${PROJECT_SOURCE_DIR}/${folder}/*.def)
    foreach(header IN LISTS headers)
        file(STRINGS ${PROJECT_SOURCE_DIR}/${folder}/${header} toolkit REGEX "^#include <Q")
        if(toolkit)
            continue()
        endif()
        cmake_path(GET header PARENT_PATH below)
        install(FILES ${PROJECT_SOURCE_DIR}/${folder}/${header} DESTINATION ${TALVO_INSTALL_INCLUDEDIR}/${layer}/${below})
    endforeach()
    target_include_directories(${layer} PUBLIC $<INSTALL_INTERFACE:${TALVO_INSTALL_INCLUDEDIR}>)
endfunction()

foreach(layer IN LISTS TALVO_PUBLIC_LAYERS)
    get_target_property(folder ${layer} TALVO_SOURCE_FOLDER)
    talvo_install_headers(${layer} ${folder})
endforeach()

install(TARGETS ${TALVO_PUBLIC_LAYERS} EXPORT TalvoTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${TALVO_INSTALL_INCLUDEDIR})
install(TARGETS TalvoHost LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS talvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT TalvoTargets NAMESPACE Talvo:: DESTINATION ${TALVO_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TalvoConfig.cmake.in ${PROJECT_BINARY_DIR}/TalvoConfig.cmake
                              INSTALL_DESTINATION ${TALVO_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TalvoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TalvoConfig.cmake ${PROJECT_BINARY_DIR}/TalvoConfigVersion.cmake
        DESTINATION ${TALVO_INSTALL_CMAKEDIR})

# What the program reads at run time: ../share/talvo, seen from its libraries.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talvo/resources)
install(FILES ${TALVO_SHARE_DIR}/house.tlx DESTINATION ${CMAKE_INSTALL_DATADIR}/talvo)
install(FILES ${TALVO_SHARE_DIR}/MaterialUpgrade.txt ${TALVO_SHARE_DIR}/UMRemoveComments.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/talvo)
install(DIRECTORY ${TALVO_SHARE_DIR}/templates/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talvo/templates)
file(GLOB dictionaries ${TALVO_SHARE_DIR}/*.dct ${TALVO_SHARE_DIR}/*.dic)
install(FILES ${dictionaries} DESTINATION ${CMAKE_INSTALL_DATADIR}/talvo)
