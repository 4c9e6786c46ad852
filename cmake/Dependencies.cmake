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
# The HTTP library is built with TLS over OpenSSL; the web-request component configures its
# certificate checks through OpenSSL directly.
find_package(OpenSSL 1.1.1 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(vorn_deps INTERFACE)
target_include_directories(vorn_deps INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(vorn_deps INTERFACE
  Threads::Threads ZLIB::ZLIB PNG::PNG nlohmann_json::nlohmann_json fmt::fmt glm::glm
  box2d::box2d ${BULLET_LIBRARIES} SDL2::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER
  PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(vorn_deps INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY)
