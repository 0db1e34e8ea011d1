# The Debian packages each command needs; sourced by tools/run and tools/test.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev librsvg2-bin fonts-liberation2 fonts-dancingscript)
# What the program needs at run time beyond its libraries: the platform plugin
# that lets it run natively on a Wayland desktop.
RUN_PACKAGES=(qt6-wayland)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" libgtest-dev libbenchmark-dev locales clang libclang-rt-14-dev
  xvfb xauth dbus at-spi2-core)
