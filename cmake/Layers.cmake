# How a folder of sources becomes a target.

set(TALVO_BATCH_SIZE 8)

# Makes the files of `folder` includable as "<name>/...", for `target` and whatever links to it.
function(talvo_publish_folder target name folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# Compiles `ARGN`, sources named relative to the `folder` published as `name`, into `target`.
# A batch never spans folders, so file-local names need only be unique within their folder.
function(talvo_add_sources target name folder)
    if(NOT TALVO_BATCH_SOURCES)
        list(TRANSFORM ARGN PREPEND ${folder}/)
        target_sources(${target} PRIVATE ${ARGN})
        return()
    endif()

    set(batches "")
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH topic)
        string(MAKE_C_IDENTIFIER "${name}_${topic}" topic)
        math(EXPR index "(0${count_${topic}}) / ${TALVO_BATCH_SIZE}")
        math(EXPR count_${topic} "0${count_${topic}} + 1")
        string(APPEND text_${topic}_${index} "#include \"${name}/${source}\"\n")
        list(APPEND batches ${topic}_${index})
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        set(path ${PROJECT_BINARY_DIR}/batches/${target}/${batch}.cpp)
        file(CONFIGURE OUTPUT ${path} CONTENT "${text_${batch}}" @ONLY)
        target_sources(${target} PRIVATE ${path})
    endforeach()
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Compiles every source below `folder`, but for a program's main.cpp and the sources of a CMake project of their own
# (a sub-folder with a CMakeLists.txt), into `target`.
function(talvo_add_folder target name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    file(GLOB_RECURSE projects CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*/CMakeLists.txt)
    foreach(project IN LISTS projects)
        cmake_path(GET project PARENT_PATH own)
        list(FILTER sources EXCLUDE REGEX "^${own}/")
    endforeach()
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/batches/empty.cpp CONTENT "")
        target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/batches/empty.cpp)
    endif()
    talvo_publish_folder(${target} ${name} ${folder})
    talvo_add_sources(${target} ${name} ${folder} ${sources})
endfunction()

# One layer of the house: a shared library made of `folder` and linked to `ARGN`. Its name carries the major version,
# so that a program and an add-in that load it by different paths share one copy.
function(talvo_layer name folder)
    add_library(${name} SHARED)
    talvo_add_folder(${name} ${name} ${PROJECT_SOURCE_DIR}/${folder})
    target_link_libraries(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                             TALVO_SOURCE_FOLDER ${folder})
endfunction()
