# Every outside library is a Debian package found here; nothing is downloaded.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The HTTP library is built with TLS over OpenSSL; the web-request component's HTTP module
# configures its certificate checks through OpenSSL directly.
find_package(OpenSSL 1.1.1 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(vorn_deps INTERFACE)
# SDL2, SDL2_ttf and SDL2_mixer are opened while the program runs, when a window opens, a text
# is first drawn or a window plays sound (engine/platform/SharedLibrary): only their headers are
# used here, so a headless run loads none of them nor the display and sound libraries under them.
target_include_directories(vorn_deps INTERFACE ${BULLET_INCLUDE_DIRS}
  $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES> ${SDL2_TTF_INCLUDE_DIRS} ${SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(vorn_deps INTERFACE
  Threads::Threads ZLIB::ZLIB PNG::PNG nlohmann_json::nlohmann_json fmt::fmt glm::glm
  box2d::box2d ${BULLET_LIBRARIES} ${CMAKE_DL_LIBS})
# The HTTP library with TLS over OpenSSL: linked by the engine's HTTP module (loaded with the
# first web request) and by the tests that run loopback servers, not by the layers.
add_library(vorn_http_deps INTERFACE)
target_link_libraries(vorn_http_deps INTERFACE fmt::fmt PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
target_compile_definitions(vorn_deps INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY)
