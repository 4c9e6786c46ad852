# vorn_layer(name [lower layers...]): one static library made of every .cpp under the
# folder of the same name, so a new source file needs no edit of any CMake file. Sources in a
# folder named "loadable" are left out: they are shared modules loaded while the program runs, and
# so are the games' "*Descriptor.cpp" files (see game_descriptors in the top CMakeLists.txt).
function(vorn_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/loadable/")
  # A game's descriptor is linked as an object of its own (game_descriptors), never from a library.
  list(FILTER sources EXCLUDE REGEX "/games/.*Descriptor\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# The whole game, for the program and the tests.
function(vorn_link_all target)
  target_link_libraries(${target} PRIVATE games progression reward_service)
  target_compile_definitions(${target} PRIVATE VORN_SOURCE_DATA_DIR="${VORN_SOURCE_DATA_DIR}"
    VORN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(TARGET layercheck)
    target_compile_definitions(${target} PRIVATE VORN_LAYERCHECK="$<TARGET_FILE:layercheck>")
    add_dependencies(${target} layercheck)
  endif()
  # The binary tables written by tools/tablec.
  if(TARGET vorn_tables)
    target_compile_definitions(${target} PRIVATE VORN_BUILD_DATA_DIR="${VORN_BUILD_DATA_DIR}"
      VORN_TABLEC="$<TARGET_FILE:tablec>")
    add_dependencies(${target} vorn_tables)
  endif()
endfunction()
