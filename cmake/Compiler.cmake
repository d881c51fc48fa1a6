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
