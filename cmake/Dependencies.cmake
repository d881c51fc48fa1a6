find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(Protobuf REQUIRED)
find_package(nlohmann_json REQUIRED)
if(THICKET_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()

# Compiles a .proto file into the target, whose sources include it as "<name>.pb.h".
function(thicket_compile_schema target schema)
    cmake_path(GET schema STEM name)
    cmake_path(GET schema PARENT_PATH folder)
    set(generated ${CMAKE_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${generated})
    add_custom_command(
        OUTPUT ${generated}/${name}.pb.cc ${generated}/${name}.pb.h
        COMMAND protobuf::protoc --cpp_out=${generated} --proto_path=${folder} ${schema}
        DEPENDS ${schema})
    target_sources(${target} PRIVATE ${generated}/${name}.pb.cc)
    target_include_directories(${target} SYSTEM PRIVATE ${generated})
    set_source_files_properties(${generated}/${name}.pb.cc PROPERTIES COMPILE_OPTIONS -w)
endfunction()
