# Third-party libraries, all from the packages in packages.txt.

find_package(Boost 1.74 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(tl-expected REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Network OpenGLWidgets Svg UiTools Widgets)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(gsf REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(sqlite3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(hunspell REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(libpq REQUIRED IMPORTED_TARGET libpq)
pkg_check_modules(assimp REQUIRED IMPORTED_TARGET assimp)
pkg_check_modules(libcurl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(odbc REQUIRED IMPORTED_TARGET odbc)

# The geometry kernel that reads STEP files, and the parts of it that the reader and the mesher need.
find_package(OpenCASCADE REQUIRED)
set(talvo_step_libraries TKSTEP TKXSBase TKMesh TKTopAlgo TKBRep TKGeomBase TKG3d TKG2d TKMath TKernel)

add_library(TalvoQt INTERFACE)
target_link_libraries(TalvoQt INTERFACE Qt6::Network Qt6::OpenGLWidgets Qt6::Svg Qt6::UiTools Qt6::Widgets)
target_compile_definitions(TalvoQt INTERFACE QT_NO_KEYWORDS)

# The sun's position, and local time in the zones of the time-zone database.
find_package(date REQUIRED)
find_library(NOVA_LIBRARY nova REQUIRED)
add_library(TalvoSun INTERFACE)
target_link_libraries(TalvoSun INTERFACE date::date-tz ${NOVA_LIBRARY})
