# Writes OUTPUT, the source of CodeHash(): one hash for each folder of the bake and of the engine.
foreach(parent tools/bake src/engine)
  get_filename_component(prefix ${parent} NAME)
  file(GLOB folders RELATIVE ${ROOT}/${parent} ${ROOT}/${parent}/*)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${ROOT}/${parent}/${folder}/*.h ${ROOT}/${parent}/${folder}/*.cpp)
    set(hash "")
    foreach(file IN LISTS files)
      file(SHA256 ${file} file_hash)
      string(SHA256 hash "${hash}${file_hash}")
    endforeach()
    if(files)
      string(APPEND cases "  if (folder == \"${prefix}/${folder}\") return \"${hash}\";\n")
    endif()
  endforeach()
endforeach()

file(WRITE ${OUTPUT} "#include <string_view>
namespace glamlet {
std::string_view CodeHash(std::string_view folder) {
${cases}  return {};
}
}
")
