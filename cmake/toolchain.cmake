set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Setup structs are filled in by name and in part, which is what the missing-initializer warning objects to.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Vectors start at zero, which makes their copies look costly to the compiler.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-Wno-range-loop-construct)
# A seed must give the same level on every machine, so no multiply is fused with an add.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds -Wno-maybe-uninitialized
        -fpch-preprocess)
endif()

set(ORVANE_SANITIZE "" CACHE STRING "What to pass to -fsanitize=")
if(ORVANE_SANITIZE)
    add_compile_options(-fsanitize=${ORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile ${PROJECT_SOURCE_DIR})
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment on pages of its own: this version of the linker may start the read-only part after relocation a
    # few bytes before its segment, which fails to load when the segment begins a page.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
