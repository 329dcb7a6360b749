# The few kinds of target the project has. Each takes its sources from folders, so a new file needs no edit here.

add_custom_target(check_includes
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-includes.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the direction of includes")

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# luminar_sources(<variable> <folder>...): every .cpp below the folders.
function(luminar_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# luminar_library(<name> FOLDERS <folder>... [EXCEPT <folder>...] [PUBLIC <library>...] [PRIVATE <library>...] [OPTIMISED])
# OPTIMISED libraries are built with -O2 in every preset.
function(luminar_library name)
    cmake_parse_arguments(ARG "OPTIMISED" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
    luminar_sources(sources ${ARG_FOLDERS})
    foreach(folder ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "/${folder}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    add_dependencies(${name} check_includes)
    if(ARG_OPTIMISED)
        target_compile_options(${name} PRIVATE -O2)
    endif()
endfunction()

# luminar_program(<name> FOLDERS <folder>... LINK <library>...)
function(luminar_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    luminar_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()

# luminar_needs_assets(<target>): the target reads the baked assets when it runs.
function(luminar_needs_assets target)
    if(EXISTS ${PROJECT_SOURCE_DIR}/tools/bake/CMakeLists.txt)
        add_dependencies(${target} assets)
    endif()
endfunction()

# luminar_precompile_headers(<target> [<header>...]): the outside headers that nearly every source file reaches.
function(luminar_precompile_headers target)
    if(NOT TARGET ${target})
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
        <unordered_map> <variant> <vector> <boost/describe/enum.hpp> <boost/describe/enum_to_string.hpp> <fmt/core.h>
        <glm/glm.hpp> ${ARGN})
endfunction()
