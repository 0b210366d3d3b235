# What all our targets share: warnings, the linker, and how sources and headers are found.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these two falsely inside std::string and std::optional once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_link_options(-fuse-ld=mold)

# Players build the game themselves, so compile time counts; but -O2 over -O1 costs a fresh build
# about a tenth more and takes about a sixth off the game's own work in a frame.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
if(GLAMLET_SANITIZERS)
  add_compile_options(-fsanitize=${GLAMLET_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${GLAMLET_SANITIZERS})
endif()

# Gives `target` every source file under the given folders of the current directory.
function(glamlet_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Lets `target` include from the given folders of src/ and from no other, so that an include that
# points the wrong way does not compile.
function(glamlet_sees_only target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${view})
  foreach(layer IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${view}/${layer} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
  target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Precompiles the library headers that nearly every file needs, and any further ones given.
function(glamlet_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp> <nlohmann/json.hpp> ${ARGN})
endfunction()

# With GLAMLET_JOIN_FOLDERS, compiles the sources in each folder of `target` as one file. Most of a
# small file's time goes into the same library templates, so this halves a fresh build. The price:
# two files in one folder cannot give the same name to private things.
function(glamlet_join_folders target)
  if(NOT GLAMLET_JOIN_FOLDERS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC 12 takes a joined source for a header and warns of its private types, and it raises the
  # others falsely inside std::string when it inlines across the files.
  target_compile_options(${target} PRIVATE
    -Wno-subobject-linkage -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder FILENAME group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()
