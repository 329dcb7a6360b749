# How everything is compiled and linked.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 frees the temporaries of a co_await expression twice. Use a preset (clang 19).")
endif()

option(LUMINAR_DEVELOPER_TOOLS "Show the developer tools in the game" OFF)
set(LUMINAR_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(LUMINAR_SHARE_DIR ${PROJECT_BINARY_DIR}/share/luminar)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Screens add overloads of Init and Show to the virtual ones of their bases.
    add_compile_options(-Wno-overloaded-virtual "SHELL:-Xclang -fno-pch-timestamp")
    # The stable sorts of libstdc++ 12 call a function that it has deprecated itself.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(LUMINAR_SANITIZERS)
    add_compile_options(-fsanitize=${LUMINAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LUMINAR_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
