# No contraction of a * b + c: seeded boards must play out the same in every build.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
add_link_options(-fuse-ld=lld-16)

if(THICKET_SANITIZE)
    add_compile_options(-fsanitize=${THICKET_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${THICKET_SANITIZE})
endif()

if(THICKET_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every .cpp file in and below the given folders, but for the programs' main.cpp.
function(thicket_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# With THICKET_LINT on, clang-tidy reads each file of the game and its tools as it compiles, and a finding fails the
# compile. Ninja then lints a file again only when it or a header that it includes changes. A hash of the rules and of
# the linter is part of the command, so that a change of .clang-tidy or of cmake/lint lints everything again.
option(THICKET_LINT "Run clang-tidy over src and tools as they compile" OFF)
if(THICKET_LINT)
    find_program(THICKET_CLANG_TIDY clang-tidy-16 REQUIRED)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/.clang-tidy
                                                                   ${CMAKE_SOURCE_DIR}/cmake/lint)
    file(READ ${CMAKE_SOURCE_DIR}/.clang-tidy lint_rules)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/lint linter)
    string(SHA256 lint_rules "${lint_rules}${linter}")
    set(THICKET_LINT_COMMAND ${CMAKE_SOURCE_DIR}/cmake/lint ${lint_rules} ${THICKET_CLANG_TIDY})
    # Once every folder is read: the targets made in the top folder and in tools, whatever they are called.
    cmake_language(DEFER CALL thicket_lint_targets ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools)
endif()

function(thicket_lint_targets)
    foreach(folder ${ARGN})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            if(NOT type STREQUAL "UTILITY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
                set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${THICKET_LINT_COMMAND}")
            endif()
        endforeach()
    endforeach()
endfunction()
